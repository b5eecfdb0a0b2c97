#pragma once
// The Tags menu as data: one row per submenu, item and separator, in menu order. A row's depth
// places it: depth 0 rows are the submenus of "Tags", and every row belongs to the nearest
// submenu row above it with a smaller depth.
#include <span>

enum class TagsMenuKind {
    Submenu,
    Separator,
    Insert,       // text / closeText through InsertTagPair
    ShowModal,    // text names the window
    ShowModeless, // text names the window
    InsertDate,
    InsertTime,
    InsertCredit,
};

struct TagsMenuRow {
    int depth;
    TagsMenuKind kind;
    const char *name;
    const char *caption;
    const char *text = "";
    const char *closeText = "";
};

std::span<const TagsMenuRow> TagsMenuTable();

// Where the credit line's link points.
inline constexpr char kCreditDownloadUrl[] = "https://quorvane.example.org/download/";
