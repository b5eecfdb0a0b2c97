/*
 * Holds the two child programs the benchmark drives. RunEditorChild starts the editor as the
 * program does, and RunBareChild opens a plain QPlainTextEdit set up from its arguments. Each
 * waits for its editor viewport's first paint, then answers READY with the OpenGL renderer name
 * and starts serving questions from stdin. The editor child also answers DONE whenever the browser
 * view finishes loading, which is how a "preview" question gets its answer.
 */
#include "desktopchild.h"

#include "benchwindow.h"
#include "childanswers.h"

#include "app/Main_Window.h"
#include "app/editingarea.h"
#include "app/programstart.h"
#include "core/commands.h"
#include "editor/richtextbox.h"
#include "platform/browserview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>
#include <QTimer>

namespace
{

// The text's length, the caret and whether the editor has the keyboard.
QByteArray State(int length, int caret, const QWidget &editor)
{
    // The editor counts as focused only when its window is active as well, since keys from outside
    // go to the active window.
    const bool focused = editor.hasFocus() && editor.window()->isActiveWindow();
    return QByteArray("STATE ") + QByteArray::number(length) + ' ' + QByteArray::number(caret) +
           (focused ? " 1" : " 0");
}

// The OpenGL the toolkit gets on this desktop ("llvmpipe" is Mesa drawing in software), or "none".
QByteArray OpenGlRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // A failure in either step gives "none"; the local context and surface go away on return.
    if (!context.create() || !context.makeCurrent(&surface))
        return "none";
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    return name ? QByteArray(name) : QByteArray("unknown");
}

// Calls `ready` at the first idle moment after the widget was painted.
void WhenPainted(QWidget &widget, std::function<void()> ready)
{
    // The filter is a child of the widget, so it is deleted with the widget, and the timers
    // parented to it stop then.
    auto *painted = new FirstPaint;
    painted->setParent(&widget);
    widget.installEventFilter(painted);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [painted, ready = std::move(ready), poll] {
        if (painted->seen)
            ready();
        else
            QTimer::singleShot(10, painted, *poll);
    };
    // A zero delay makes the first check run after the events already queued.
    QTimer::singleShot(0, painted, *poll);
}

} // namespace

int RunEditorChild(int argc, char **argv)
{
    PrepareApplication();
    QApplication app(argc, argv);
    SetUpApplication();
    Main_Window window;
    StartMainWindow(window);
    RichTextBox &editor = *window.RichTextBox1;
    QAction *preview = window.Cmds().ActionsOf(QStringLiteral("internalpreview")).value(0);
    QObject::connect(window.Area().WebBrowser1, &BrowserView::LoadFinished, &window, [] { Answer("DONE"); });

    WhenPainted(*editor.viewport(), [&] {
        // The recolour a user asks for after opening a page.
        window.Cmds().Run(QStringLiteral("colorall"));
        Answer("READY " + OpenGlRenderer());
        ServeQuestions(&window, [&](const QByteArray &question) {
            if (question == "state") {
                Answer(State(editor.Length(), editor.SelStart(), editor));
            } else if (question == "caret top" || question == "caret middle") {
                editor.SetSelStart(question == "caret top" ? 0 : MiddleOfMiddleLine(editor));
                Answer("DONE");
            } else if (question == "geometry") {
                Answer(QByteArray("GEOMETRY ") + QByteArray::number(editor.width()) + ' ' +
                       QByteArray::number(editor.height()) + ' ' + QByteArray::number(int(editor.lineWrapMode())) +
                       ' ' + editor.font().toString().toUtf8());
            } else if (question == "preview") {
                // No answer is given here; the LoadFinished connection answers DONE once the page
                // has loaded.
                preview->trigger(); // answered when the page has loaded
            } else if (question == "editor") {
                preview->trigger();
                // Handles the events the switch back caused before answering, so the next question
                // finds the editor.
                QApplication::processEvents();
                Answer("DONE");
            } else {
                Answer("UNKNOWN " + question);
            }
        });
    });
    return QApplication::exec();
}

int RunBareChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The arguments are the mode flag, page, width, height, wrap mode and font, seven with the
    // program name; fewer gives exit code 2.
    if (args.size() < 7)
        return 2;
    QFile page(args[2]);
    if (!page.open(QIODevice::ReadOnly))
        return 1;
    QPlainTextEdit editor;
    QFont font;
    font.fromString(args[6]);
    editor.setFont(font);
    editor.setLineWrapMode(QPlainTextEdit::LineWrapMode(args[5].toInt()));
    editor.setPlainText(QString::fromUtf8(page.readAll()));
    editor.resize(args[3].toInt(), args[4].toInt());
    editor.show();
    editor.activateWindow();
    editor.setFocus();
    WhenPainted(*editor.viewport(), [&] {
        Answer("READY " + OpenGlRenderer());
        ServeQuestions(&editor, [&](const QByteArray &question) {
            if (question == "state")
                Answer(State(editor.document()->characterCount() - 1, editor.textCursor().position(), editor));
            else
                Answer("UNKNOWN " + question);
        });
    });
    return QApplication::exec();
}
