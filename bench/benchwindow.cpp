/*
 * Drives the real main window inside the benchmark process. The constructor builds the window with
 * AnswerYes as its message service, shows it at a fixed size and settles it. Settle is the step
 * every timing relies on: TimeMs calls it after the work so the repaint is inside the figure,
 * while Repeat settles after prepare so that preparation's repaint stays outside it.
 */
#include "benchwindow.h"

#include "app/documentio.h"
#include "editor/richtextbox.h"
#include "markup/colorall.h"
#include "platform/datafiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

BenchWindow::BenchWindow()
{
    PlatformServices services;
    services.messages = &messages;
    // Ending the program does nothing here, so the process keeps running whatever a command asks.
    services.endProgram = [] {};
    window = std::make_unique<Main_Window>(services);
    window->Load();
    window->resize(1000, 700);
    window->show();
    window->activateWindow();
    window->RichTextBox1->SetFocus();
    Settle();
}

bool OpenAndColor(Main_Window &window, const QString &path)
{
    if (OpenFileAsNewDocument(window.Context(), path, FileTitleOf(path)) != OpenResult::Opened)
        return false;
    ColorAllTags(window.Context());
    BenchWindow::Settle();
    return true;
}

int MiddleOfMiddleLine(const RichTextBox &editor)
{
    const QString text = editor.Text();
    const qsizetype lines = text.count(u'\n') + 1;
    qsizetype start = 0;
    for (qsizetype line = 0; line < lines / 2; ++line)
        start = text.indexOf(u'\n', start) + 1;
    qsizetype end = text.indexOf(u'\n', start);
    // The last line has no newline after it, so its end is the text's end.
    if (end < 0)
        end = text.size();
    return int(start + (end - start) / 2);
}

void SendKey(QWidget &to, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&to, &release);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    // Once a Paint arrives this stays true, and the event is passed on unchanged so painting
    // proceeds.
    seen = seen || event->type() == QEvent::Paint;
    return QObject::eventFilter(watched, event);
}

void BenchWindow::Settle()
{
    // Posted events are delivered first; processEvents then handles what they caused, such as the
    // paint.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

double TimeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    BenchWindow::Settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

QList<double> Repeat(int times, const std::function<void()> &prepare, const std::function<void()> &work)
{
    QList<double> samples;
    for (int i = 0; i < times; ++i) {
        if (prepare) {
            prepare();
            BenchWindow::Settle();
        }
        samples.append(TimeMs(work));
    }
    return samples;
}
