/*
 * Runs the editor as a child process that does one random user action after another and answers
 * the benchmark's questions about its progress and heap. RunSessionChild builds the main window
 * with services that leave each dialog by its default button, answer message boxes through
 * AnswerYes, cancel every common dialog and start no program. Session chains its actions through
 * single-shot timers: each Next schedules the following one after kPauseMs. A preview is the one
 * exception: its next action waits for the browser's LoadFinished and a further pause before
 * EndPreview leaves it.
 */
#include "sessionchild.h"

#include "benchwindow.h"
#include "childanswers.h"
#include "measure.h"

#include "app/Main_Window.h"
#include "app/editingarea.h"
#include "app/mainviews.h"
#include "app/programstart.h"
#include "core/commands.h"
#include "core/documenttable.h"
#include "editor/richtextbox.h"
#include "platform/browserview.h"
#include "platform/commondialogs.h"
#include "platform/formwindow.h"
#include "platform/launcher.h"
#include "platform/windowregistry.h"
#include "wizards/find_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <random>

namespace
{

// A dialog is shown, painted, and left by its default button, as a user who accepts what it offers.
class DefaultButtonRunner final : public ModalRunner
{
public:
    // processEvents lets the dialog paint before the click, and 1 is returned whether or not a
    // default button was clicked. A dialog without an enabled default button stays open until
    // CloseToolWindows closes it after the action.
    int Run(FormWindow &window) override
    {
        window.show();
        QApplication::processEvents();
        if (QPushButton *ok = window.DefaultButton(); ok && ok->isEnabled())
            ok->click();
        return 1;
    }
};

// Each common dialog reports a cancel: false for the printer, nullopt for colour, font and file.
class CancelDialogs final : public CommonDialogs
{
public:
    bool ChoosePrinter(QPrinter &, QWidget *) override { return false; }
    std::optional<QColor> ChooseColor(const QColor &, QWidget *) override { return std::nullopt; }
    std::optional<FontChoice> ChooseFont(const FontChoice &, QWidget *) override { return std::nullopt; }
    std::optional<QString> ChooseOpenFile(const QString &, QWidget *) override { return std::nullopt; }
};

// Reports that no program could be started, so nothing outside the editor runs.
class NoLauncher final : public Launcher
{
public:
    bool Start(const QString &, const QStringList &) override { return false; }
};

// Words typed and used for Replace All. kPauseMs is the wait in ms between one action and the
// next.
constexpr const char16_t *kWords[] = {u"river", u"garden", u"morning", u"station", u"library", u"window"};
constexpr int kPauseMs = 200;

class Session : public QObject
{
public:
    // A finished load schedules EndPreview only while previewing_ is set; loads at any other time
    // are ignored.
    explicit Session(Main_Window &window) : window_(window), editor_(*window.RichTextBox1)
    {
        connect(window_.Area().WebBrowser1, &BrowserView::LoadFinished, this, [this] {
            if (previewing_)
                QTimer::singleShot(kPauseMs, this, [this] { EndPreview(); });
        });
    }

    void Start()
    {
        QTimer::singleShot(kPauseMs, this, [this] { Next(); });
    }
    int Count() const { return count_; }
    // Characters and runs the page's undo and redo levels below their tops hold.
    QByteArray UndoKept() const
    {
        // Sums the current document's undo and redo levels, characters first, then runs, separated
        // by a space.
        const Document &doc = window_.State().DocumentTable.current();
        return QByteArray::number(doc.undo.CharactersBelowTop() + doc.redo.CharactersBelowTop()) + ' ' +
               QByteArray::number(doc.undo.RunsBelowTop() + doc.redo.RunsBelowTop());
    }

private:
    // Uniform in 0 to n-1 from the seeded generator, so the draws repeat from run to run.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QString Word() { return QString::fromUtf16(kWords[Below(int(std::size(kWords)))]); }
    void Run(const char *command) { window_.Cmds().Run(QString::fromUtf8(command)); }

    void Next()
    {
        ++count_;
        // The bands give each action its share out of 100: typing 30, a tag bar button 15, the
        // Tags menu 10, undo and redo 10, colouring 5, hiding tags 4, Replace All 5, preview 4,
        // scrolling 12 and moving the caret 5. Redo, menu undo and toolbar undo each take a third
        // of their band.
        const int roll = Below(100);
        if (roll < 30)
            Type();
        else if (roll < 45)
            TagBarButton();
        else if (roll < 55)
            TagsMenuItem();
        else if (roll < 65)
            Run(Below(3) == 0 ? "redo" : (Below(2) == 0 ? "undo" : "toolbarundo"));
        else if (roll < 70)
            Run("colorall");
        else if (roll < 74) {
            // Toggled twice with events processed between, so the tags end as they were after both
            // the hide and the show have run.
            Run("hidetags");
            QApplication::processEvents();
            Run("hidetags");
        } else if (roll < 79)
            ReplaceAll();
        else if (roll < 83) {
            StartPreview();
            return; // the next action comes once the preview has been left
        } else if (roll < 95)
            Scroll();
        else
            editor_.SetSelStart(Below(std::max(1, editor_.Length())));
        // Closes what the action left open before the next action is scheduled.
        CloseToolWindows();
        QTimer::singleShot(kPauseMs, this, [this] { Next(); });
    }

    void Type()
    {
        // Each character is sent as its upper-case key code with the character as text, then a
        // space; one time in four a Return follows.
        for (QChar c : Word() + u' ')
            SendKey(editor_, Qt::Key(c.toUpper().unicode()), QString(c));
        if (Below(4) == 0)
            SendKey(editor_, Qt::Key_Return, QStringLiteral("\r"));
    }

    void Scroll()
    {
        static constexpr Qt::Key kKeys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home};
        const Qt::Key key = kKeys[Below(4)];
        // Home and End take Ctrl half the time; PageUp and PageDown never do. The key is sent 1 to
        // 10 times.
        const bool whole = (key == Qt::Key_End || key == Qt::Key_Home) && Below(2) == 0;
        for (int i = Below(10) + 1; i > 0; --i)
            SendKey(editor_, key, QString(), whole ? Qt::ControlModifier : Qt::NoModifier);
    }

    // Chooses uniformly among the enabled actions that are not separators, or returns null when
    // there are none.
    template <class List> QAction *Pick(const List &actions)
    {
        QList<QAction *> usable;
        for (QAction *a : actions)
            if (a->isEnabled() && !a->isSeparator())
                usable.append(a);
        return usable.isEmpty() ? nullptr : usable[Below(int(usable.size()))];
    }

    void TagBarButton()
    {
        // Tag bars are numbered from 1, and clicking the tab shows that bar before one of its
        // buttons is triggered.
        const int tab = Below(MainViews::kTagBarCount) + 1;
        window_.Views().TabClicked(tab);
        if (QAction *button = Pick(window_.Views().TagBar(tab)->actions()))
            button->trigger();
    }

    void TagsMenuItem()
    {
        QMenu *menu = window_.Menu(QStringLiteral("inserttags"));
        // Walks down random submenus until it meets an item without a submenu, and triggers that
        // item. A menu with no usable item ends the walk with no action.
        for (QAction *item = Pick(menu->actions()); item; item = Pick(menu->actions())) {
            if (!item->menu()) {
                item->trigger();
                return;
            }
            menu = item->menu();
        }
    }

    void ReplaceAll()
    {
        window_.MenuItem(QStringLiteral("find"))->trigger();
        auto *find = window_.Windows().Loaded<find_dialog>();
        // When the find window did not load, the action does nothing; the two random words may be
        // equal.
        if (!find)
            return;
        find->Text1->setText(Word());
        find->Text2->setText(Word());
        find->Command3->click();
    }

    void StartPreview()
    {
        // The same command opens and leaves the preview. The flag is set first so that the
        // LoadFinished handler sees it.
        previewing_ = true;
        Run("internalpreview");
    }

    void EndPreview()
    {
        // Cleared before the command, so a load that leaving causes does not schedule another
        // EndPreview.
        previewing_ = false;
        Run("internalpreview");
        CloseToolWindows();
        QTimer::singleShot(kPauseMs, this, [this] { Next(); });
    }

    // Tool windows an action opened are closed with their close box, as a user clears the screen.
    void CloseToolWindows()
    {
        // Only visible FormWindow top levels other than the main window are closed. Focus then
        // returns to the editor so that the typed keys reach it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &window_ && w->isVisible() && qobject_cast<FormWindow *>(w))
                w->close();
        editor_.SetFocus();
    }

    Main_Window &window_;
    RichTextBox &editor_;
    std::mt19937 random_{2718};
    int count_ = 0;
    bool previewing_ = false;
};

} // namespace

int RunSessionChild(int argc, char **argv)
{
    PrepareApplication();
    QApplication app(argc, argv);
    SetUpApplication();
    AnswerYes messages;
    DefaultButtonRunner runner;
    CancelDialogs dialogs;
    NoLauncher launcher;
    PlatformServices services;
    services.messages = &messages;
    services.modalRunner = &runner;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    // Ending the program does nothing, so a Shutdown inside the window cannot stop the session.
    services.endProgram = [] {};
    Main_Window window(services);
    StartMainWindow(window);
    // The whole text is coloured once before the first action.
    window.Cmds().Run(QStringLiteral("colorall"));
    Session session(window);
    // heap is answered in MB with one decimal, then the undo characters and runs, e.g. "HEAP 52.3
    // 1200 40"; any other question is echoed after UNKNOWN.
    ServeQuestions(&window, [&](const QByteArray &question) {
        if (question == "count")
            Answer("COUNT " + QByteArray::number(session.Count()));
        else if (question == "heap")
            Answer("HEAP " + QByteArray::number(double(HeapInUse()) / (1024.0 * 1024.0), 'f', 1) + ' ' +
                   session.UndoKept());
        else
            Answer("UNKNOWN " + question);
    });
    // READY goes out before Start schedules the first action a pause later.
    Answer("READY");
    session.Start();
    return QApplication::exec();
}
