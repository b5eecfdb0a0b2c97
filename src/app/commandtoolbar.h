#pragma once
// The command toolbar's 30 positions as data: buttons, check buttons, separators and fixed gaps.
// Each button runs a named command or opens a named window.
#include "app/mainmenus.h"

#include <span>

enum class ToolbarRowKind { Button, Check, Separator, Placeholder };

struct CommandToolbarRow {
    ToolbarRowKind kind;
    const char *tooltip;
    const char *command; // command name, or "" when it opens a window
    const char *window;
    MenuShow show;
    const char *icon;  // freedesktop icon name
    const char *label; // drawn fallback label
    int width;         // placeholders: width in twips
};

std::span<const CommandToolbarRow> CommandToolbarRows();
