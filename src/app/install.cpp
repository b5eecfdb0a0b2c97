#include "app/install.h"

#include "app/FloatPreviewer.h"
#include "app/about_quorvane.h"
#include "app/autosavetimer.h"
#include "app/dlgNew.h"
#include "app/frmTipWizard.h"
#include "app/open_dialog.h"
#include "app/options_dialog.h"
#include "app/project_open_dialog.h"
#include "app/project_saveas_dialog.h"
#include "app/saveas_dialog.h"
#include "app/start_up.h"
#include "app/view_pages_window.h"
#include "core/installer.h"

void InstallShellWindows(const Installer &in, AutosaveTimer &autosave)
{
    const WindowEntry windows[] = {
        Entry<start_up>(),
        Entry<frmTipWizard>(),
        Entry<view_pages_window>(),
        Entry<open_dialog>(),
        Entry<saveas_dialog>(),
        Entry<project_open_dialog>(),
        Entry<project_saveas_dialog>(),
        Entry<dlgNew>(),
        Entry<about_quorvane>(),
        Entry<FloatPreviewer>(),
        // The options dialog switches autosave on and off but never changes its period: switching
        // on again restores the period set at start-up, and does nothing when autosave was off then.
        {options_dialog::kName,
         [&autosave](AppContext &ctx, QWidget *owner) -> FormWindow * {
             return new options_dialog(
                 ctx, [&autosave](bool on) { autosave.Switch(on); }, owner);
         }},
    };
    RegisterWindows(in, windows);
}
