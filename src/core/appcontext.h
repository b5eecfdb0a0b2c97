#pragma once
// What every window and service of the program reaches: the shared data, the main window's
// editor, the document operations, messages, windows, clock and random numbers. Owned by the
// main window; passed by reference to the windows it creates.
#include <QString>
#include <functional>

struct SharedState;
class RichTextBox;
class Documents;
class MessageService;
class WindowRegistry;
class Clock;
class RandomSource;
class CommonDialogs;
class Launcher;
class QWidget;

struct AppContext {
    SharedState &state;
    RichTextBox &RichTextBox1;
    Documents &docs;
    MessageService &messages;
    WindowRegistry &windows;
    Clock &clock;
    RandomSource &random;
    CommonDialogs &dialogs;
    Launcher &launcher;                              // starts outside programs
    QWidget *mainWindow;                             // owner of the tool windows
    std::function<void(const QString &)> statusText; // first panel of the status bar
    bool realBrowser = true;                         // see BrowserView
};
