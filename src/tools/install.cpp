/*
 * Registers the tool windows with the installer. All of them use their standard factories except
 * the style-sheet window, whose factory also hands over a StyleTable shared by every window it
 * makes.
 */
#include "tools/install.h"

#include "core/installer.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_Importer.h"
#include "tools/JS_float_list.h"
#include "tools/ScriptBuilder.h"
#include "tools/char_tag.h"
#include "tools/color_picker.h"
#include "tools/color_tag.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"
#include "tools/frmStyleName.h"
#include "tools/frmStyleSheets.h"
#include "tools/script_dialog.h"

#include <memory>

void InstallTools(const Installer &in)
{
    // The saved styles live as long as the main window's windows can be made.
    auto styles = std::make_shared<StyleTable>();
    // Each entry pairs a window name with a factory. RegisterWindows receives the whole array at
    // once.
    const WindowEntry windows[] = {
        Entry<color_picker>(),
        Entry<color_tag>(),
        Entry<char_tag>(),
        Entry<HTML_float_list>(),
        Entry<JS_float_list>(),
        Entry<customised_tags>(),
        Entry<custom_tags_add>(),
        Entry<ScriptBuilder>(),
        Entry<JS_Importer>(),
        Entry<script_dialog>(),
        Entry<frmStyleName>(),
        {frmStyleSheets::kName,
         [styles](AppContext &ctx, QWidget *owner) -> FormWindow * { return new frmStyleSheets(ctx, *styles, owner); }},
    };
    RegisterWindows(in, windows);
}
