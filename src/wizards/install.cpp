/*
 * Registers the wizard windows, the homepage wizard among them, with the installer through one
 * table of entries.
 */
#include "wizards/install.h"

#include "core/installer.h"
#include "wizards/HTML_validation.h"
#include "wizards/TOC_dialog.h"
#include "wizards/find_dialog.h"
#include "wizards/frmCreateTemplate.h"
#include "wizards/frmMediaWiz.h"
#include "wizards/frmTemplateWiz.h"
#include "wizards/homepage_wizard.h"

void InstallWizards(const Installer &in)
{
    const WindowEntry windows[] = {
        Entry<find_dialog>(),     Entry<frmCreateTemplate>(), Entry<frmTemplateWiz>(),  Entry<TOC_dialog>(),
        Entry<homepage_wizard>(), Entry<frmMediaWiz>(),       Entry<HTML_validation>(),
    };
    RegisterWindows(in, windows);
}
