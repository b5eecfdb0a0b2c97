#pragma once
// Handing the keyboard to a window, as the program does when a dialog or tool window closes and
// when the editor takes the keyboard from a tool window.
class QWidget;

// Gives the window the keyboard and brings it forward. Where no window manager keeps the windows it
// owns above it, they come up above it again, and it is not raised over them.
void GiveKeyboardTo(QWidget &window);
