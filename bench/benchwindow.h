#pragma once
// The editor's main window as the benchmark drives it: real services, but every message box
// answered Yes without showing, shown offscreen at a fixed size.
#include "app/Main_Window.h"
#include "platform/messageservice.h"

#include <QList>
#include <functional>
#include <memory>

class AnswerYes final : public MessageService
{
public:
    MsgAnswer Show(const QString &, MsgButtons buttons, MsgIcon, const QString &) override
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

// Opens the file through the program's own open path as a new document and recolours it, then
// lets the window repaint; false when the file cannot be opened.
bool OpenAndColor(Main_Window &window, const QString &path);

// The position in the middle of the page's middle line.
int MiddleOfMiddleLine(const RichTextBox &editor);

// A key pressed and released on the widget, through its key handlers.
void SendKey(QWidget &to, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Notes the first paint of the widget it watches.
class FirstPaint : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

struct BenchWindow {
    BenchWindow();
    void OpenAndColor(const QString &path) { ::OpenAndColor(*window, path); }
    // Lets the window process what the last command posted, the repaint included.
    static void Settle();

    AnswerYes messages;
    std::unique_ptr<Main_Window> window;
};

// Milliseconds of one call, the repaint it causes included.
double TimeMs(const std::function<void()> &work);
// That many samples of work, each after prepare (when given) and its repaint.
QList<double> Repeat(int times, const std::function<void()> &prepare, const std::function<void()> &work);
