#pragma once
// How each part of the program puts its windows and commands into the main window: one table of
// {window name, factory} per folder, registered through the narrow Installer, never through the
// main window itself.
#include "core/appcontext.h"

#include <QWidget>
#include <functional>
#include <span>

class Commands;
class FormWindow;
class WindowRegistry;

struct Installer {
    AppContext &ctx;
    WindowRegistry &windows;
    Commands &commands;
    QWidget *owner; // the main window: owner of the tool windows
};

using WindowFactory = std::function<FormWindow *(AppContext &ctx, QWidget *owner)>;

struct WindowEntry {
    const char *name;
    WindowFactory make;
};

// The row of a window class that carries its name as kName and is built from (context, owner).
template <class W> WindowEntry Entry()
{
    return {W::kName, [](AppContext &ctx, QWidget *owner) -> FormWindow * { return new W(ctx, owner); }};
}

void RegisterWindows(const Installer &in, std::span<const WindowEntry> entries);
