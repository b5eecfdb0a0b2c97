/*
 * Holds the command toolbar's layout as one constant table in toolbar order and hands it out as a
 * read-only span. Each button or check button either names a command (with window empty) or names
 * a registered window by its kName together with how to show it. Separators carry no data, and a
 * placeholder's width is its only data.
 */
#include "app/commandtoolbar.h"

#include "app/dlgNew.h"
#include "app/open_dialog.h"
#include "app/project_open_dialog.h"
#include "wizards/find_dialog.h"

namespace
{
using K = ToolbarRowKind;
using S = MenuShow;
// Rows that open a window leave command empty and give Modal, except Find, which alone is
// Modeless; command rows use MenuShow::None. The four placeholders are 300, 300, 300 and 500 twips
// wide, and every other row keeps width 0.
constexpr CommandToolbarRow kRows[] = {
    {K::Button, "New document", "", dlgNew::kName, S::Modal, "document-new", "New", 0},
    {K::Button, "Open document", "", open_dialog::kName, S::Modal, "document-open", "Open", 0},
    {K::Button, "Save document", "save", "", S::None, "document-save", "Save", 0},
    {K::Separator, "", "", "", S::None, "", "", 0},
    {K::Button, "Open project", "", project_open_dialog::kName, S::Modal, "folder-open", "OPrj", 0},
    {K::Button, "Save project", "saveprojectas", "", S::None, "document-save-as", "SPrj", 0},
    {K::Separator, "", "", "", S::None, "", "", 0},
    {K::Button, "Find or replace a word", "", find_dialog::kName, S::Modeless, "edit-find-replace", "Find", 0},
    {K::Separator, "", "", "", S::None, "", "", 0},
    {K::Button, "Print current page", "print", "", S::None, "document-print", "Print", 0},
    {K::Separator, "", "", "", S::None, "", "", 0},
    {K::Button, "Cut selected text to clipboard", "cut", "", S::None, "edit-cut", "Cut", 0},
    {K::Button, "Copy selected text to clipboard", "copy", "", S::None, "edit-copy", "Copy", 0},
    {K::Button, "Paste selected text from clipboard", "pastetext", "", S::None, "edit-paste", "Paste", 0},
    {K::Separator, "", "", "", S::None, "", "", 0},
    {K::Button, "Undo last change", "toolbarundo", "", S::None, "edit-undo", "Undo", 0},
    {K::Button, "Redo last change", "redo", "", S::None, "edit-redo", "Redo", 0},
    {K::Placeholder, "", "", "", S::None, "", "", 300},
    {K::Check, "Hide HTML tags", "hidetags", "", S::None, "view-hidden", "Hide", 0},
    {K::Button, "Recolor HTML Tags", "colorall", "", S::None, "view-refresh", "Color", 0},
    {K::Check, "View current document with internal browser (MSIE)", "internalpreview", "", S::None,
     "document-print-preview", "View", 0},
    {K::Placeholder, "", "", "", S::None, "", "", 300},
    {K::Button, "List of web browsers", "changebrowser", "", S::None, "applications-internet", "Brws", 0},
    {K::Button, "View current document with external browser", "externalpreview", "", S::None, "web-browser", "Ext", 0},
    {K::Placeholder, "", "", "", S::None, "", "", 300},
    {K::Button, "Previous page", "previouspage", "", S::None, "go-previous", "Prev", 0},
    {K::Button, "View all pages", "viewpages", "", S::None, "view-list-details", "Pages", 0},
    {K::Button, "Next page", "nextpage", "", S::None, "go-next", "Next", 0},
    {K::Placeholder, "", "", "", S::None, "", "", 500},
    {K::Check, "Help topics", "htmlreference", "", S::None, "help-contents", "Help", 0},
};
} // namespace

std::span<const CommandToolbarRow> CommandToolbarRows()
{
    // The array has static storage, so the span over all its rows stays valid for the whole run.
    return kRows;
}
