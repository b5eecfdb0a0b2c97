#pragma once
// The main window's menu bar as data: each row is an item of a top-level menu, a separator, or a
// toggle. An item either opens a window by name (through the window registry) or runs the command
// of its name that the main window or a later piece registers; an item with neither is disabled.
#include <span>

enum class MenuRowKind { Item, Separator, Check };
enum class MenuShow { None, Modal, Modeless };

struct MainMenuRow {
    const char *menu; // top-level menu name
    MenuRowKind kind;
    const char *name; // item name, also the QAction's objectName
    const char *caption;
    const char *shortcut; // "" for none
    const char *window;   // window the item opens, "" when it runs a command
    MenuShow show;
};

struct MainMenuTitle {
    const char *name;
    const char *caption;
};

std::span<const MainMenuTitle> MainMenuTitles();
std::span<const MainMenuRow> MainMenuRows();
