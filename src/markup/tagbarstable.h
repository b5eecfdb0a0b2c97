#pragma once
// The seven tag toolbars as data: one table per bar, buttons in layout order (separators and
// fixed gaps count as buttons, as the bar numbers them). Where a bar does exactly what a Tags
// menu item does it names that item; where it differs it carries its own texts or window.
#include <span>

enum class TagBarKind {
    Separator,
    Gap,            // width in twips
    MenuItem,       // does what the Tags menu item named by text does
    Insert,         // text / closeText through InsertTagPair
    ShowModal,      // text names the window
    ShowModeless,   // text names the window
    Paragraph,      // "<P>" and the paragraph end option
    ListItem,       // "<LI>" and the list item end option
    CenterDivision, // "<CENTER>" with the centring option, else a centred division
    Date,           // the current date, as the Tags menu inserts it
    Time,           // the current time, as the Tags menu inserts it
    Credit,         // the credit with the logo, after offering to copy the logo
    Idle,           // an icon that does nothing
};

struct TagBarButton {
    TagBarKind kind;
    const char *tooltip = "";
    const char *label = ""; // what the drawn icon reads
    const char *text = "";
    const char *closeText = "";
    int width = 0;
};

struct TagBarTable {
    const char *name; // the toolbar's objectName
    bool focusEditor; // a click gives the editor the focus, after a modal dialog has closed
    std::span<const TagBarButton> buttons;
};

// The bars in tab order: Toolbar3 to Toolbar8, then Toolbar10.
std::span<const TagBarTable> TagBarTables();
