/*
 * Holds the main menu bar as two constant tables: the top-level menus by name and caption, and the
 * rows that fill them, each row naming its menu by the same name. A row carries either a window's
 * kName with Modal or Modeless showing, or an empty window with S::None. In the second case its
 * name is the command it runs, such as save and print, which the file commands register, or
 * commandtoolbar, htmltoolbar and htmlreference, which MainViews registers. Separators have empty
 * names and captions. Check rows are the toggles whose checked state MainViews reads or sets.
 */
#include "app/mainmenus.h"

#include "app/about_quorvane.h"
#include "app/dlgNew.h"
#include "app/frmTipWizard.h"
#include "app/open_dialog.h"
#include "app/options_dialog.h"
#include "app/project_open_dialog.h"
#include "app/saveas_dialog.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_Importer.h"
#include "tools/JS_float_list.h"
#include "tools/ScriptBuilder.h"
#include "tools/customised_tags.h"
#include "web/bookmark_predialog.h"
#include "web/frmWebExplorer.h"
#include "wizards/HTML_validation.h"
#include "wizards/TOC_dialog.h"
#include "wizards/find_dialog.h"
#include "wizards/frmCreateTemplate.h"
#include "wizards/frmMediaWiz.h"
#include "wizards/frmTemplateWiz.h"
#include "wizards/homepage_wizard.h"

namespace
{
using K = MenuRowKind;
using S = MenuShow;

// In Qt an & in a caption marks the next letter as the menu's keyboard mnemonic, so only File and
// Edit have one here. These six names are the ones rows use in their menu field, and MainViews
// enables and disables the top menus through the same names.
constexpr MainMenuTitle kTitles[] = {
    {"file", "&File"},      {"edit", "&Edit"},  {"view", "View"},
    {"inserttags", "Tags"}, {"tools", "Tools"}, {"help4", "Help"},
};

// The Tags menu is filled by the markup engine from its own table.
constexpr MainMenuRow kRows[] = {
    {"file", K::Item, "new", "New Document", "Ctrl+N", dlgNew::kName, S::Modal},
    {"file", K::Item, "open", "Open Document", "Ctrl+O", open_dialog::kName, S::Modal},
    {"file", K::Item, "save", "Save Document", "Ctrl+S", "", S::None},
    {"file", K::Item, "saveas", "Save Document As...", "", saveas_dialog::kName, S::Modal},
    {"file", K::Item, "createtemplate", "Create Template From Document", "", frmCreateTemplate::kName, S::Modal},
    {"file", K::Separator, "", "", "", "", S::None},
    {"file", K::Item, "deletepage", "Close Current Document", "Ctrl+D", "", S::None},
    {"file", K::Separator, "", "", "", "", S::None},
    {"file", K::Item, "openproject", "Open Project", "Ctrl+J", project_open_dialog::kName, S::Modal},
    {"file", K::Item, "saveprojectas", "Save Project As...", "Ctrl+K", "", S::None},
    {"file", K::Separator, "", "", "", "", S::None},
    {"file", K::Item, "print", "Print", "Ctrl+P", "", S::None},
    {"file", K::Separator, "", "", "", "", S::None},
    {"file", K::Item, "changebrowser", "Web Browsers", "Ctrl+W", "", S::None},
    {"file", K::Item, "upload", "Upload Web Page (requires Web Publishing Wizard)", "", "", S::None},
    {"file", K::Separator, "", "", "", "", S::None},
    {"file", K::Item, "exit", "Exit", "Ctrl+Q", "", S::None},

    {"edit", K::Item, "undo", "Undo", "Ctrl+U", "", S::None},
    {"edit", K::Separator, "", "", "", "", S::None},
    {"edit", K::Item, "cut", "Cut (Ctrl+X)", "", "", S::None},
    {"edit", K::Item, "copy", "Copy (Ctrl+C)", "", "", S::None},
    {"edit", K::Item, "append", "Copy Special", "", "", S::None},
    {"edit", K::Item, "paste", "Paste (Ctrl+V)", "", "", S::None},
    {"edit", K::Separator, "", "", "", "", S::None},
    {"edit", K::Item, "find", "Find/Replace", "Ctrl+F", find_dialog::kName, S::Modeless},

    {"view", K::Item, "webexplorer", "Link View", "", frmWebExplorer::kName, S::Modeless},
    {"view", K::Separator, "", "", "", "", S::None},
    {"view", K::Check, "commandtoolbar", "Command Toobar", "", "", S::None},
    {"view", K::Check, "htmltoolbar", "HTML Toolbar", "", "", S::None},
    {"view", K::Separator, "", "", "", "", S::None},
    {"view", K::Item, "selectall", "Select All", "", "", S::None},
    {"view", K::Item, "view_options", "Options...", "", options_dialog::kName, S::Modal},

    {"tools", K::Item, "quicktags", "Quick Tags", "", HTML_float_list::kName, S::Modeless},
    {"tools", K::Item, "customtags", "Custom Tags", "", customised_tags::kName, S::Modeless},
    {"tools", K::Item, "javascript", "Javascript Code", "", JS_float_list::kName, S::Modeless},
    {"tools", K::Separator, "", "", "", "", S::None},
    {"tools", K::Item, "htmlvalidation", "HTML Compliance Test", "", HTML_validation::kName, S::Modeless},
    {"tools", K::Item, "html2extended", "Convert HTML to Extended Characters", "", "", S::None},
    {"tools", K::Item, "extended2html", "Convert Extended Characters to HTML", "", "", S::None},
    {"tools", K::Item, "convertcr", "Convert Carriage Returns To <BR>", "", "", S::None},
    {"tools", K::Item, "striphtml", "Strip All HTML Tags", "", "", S::None},
    {"tools", K::Item, "convert2uppercase", "Convert Selected Text To Uppercase", "", "", S::None},
    {"tools", K::Item, "convert2lowercase", "Convert Selected Text To Lowercase", "", "", S::None},
    {"tools", K::Item, "homewizard", "Classical Homepage Wizard", "", homepage_wizard::kName, S::Modal},
    {"tools", K::Item, "templatewizard", "Quorvane Template Importer", "", frmTemplateWiz::kName, S::Modal},
    {"tools", K::Item, "multimediawizard", "Multimedia Wizard", "", frmMediaWiz::kName, S::Modal},
    {"tools", K::Item, "JSBuilder", "JavaScript Builder", "", ScriptBuilder::kName, S::Modal},
    {"tools", K::Item, "JS_Builder", "JavaScript Importer", "", JS_Importer::kName, S::Modal},
    {"tools", K::Item, "toc", "Table Of Contents", "", TOC_dialog::kName, S::Modal},
    {"tools", K::Item, "bookmark", "Import Links From Bookmarks And Favorites", "", bookmark_predialog::kName,
     S::Modeless},

    {"help4", K::Item, "helptopics", "Help Topics", "", "", S::None},
    {"help4", K::Check, "htmlreference", "HTML Reference", "", "", S::None},
    {"help4", K::Item, "tip_wizard", "Tip Wizard", "", frmTipWizard::kName, S::Modeless},
    {"help4", K::Item, "about", "About Quorvane Pro", "", about_quorvane::kName, S::Modal},
};
} // namespace

// Returns a span over a static array, which stays valid for the whole run, so callers may keep it.
std::span<const MainMenuTitle> MainMenuTitles()
{
    return kTitles;
}
// Rows come back in table order, which keeps each menu's rows together under its name. Shortcuts
// are key-sequence text. Cut, copy and paste show their keys only in the caption and leave the
// shortcut field empty.
std::span<const MainMenuRow> MainMenuRows()
{
    return kRows;
}
