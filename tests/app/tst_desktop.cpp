// The program's windows on a real desktop, an X server with the openbox window manager that
// scripts/run-on-desktop.sh starts for this class: a window manager decides which window is active
// and which stays above which, and the offscreen platform makes every shown window active at once.
// Tool windows take the keyboard when they are shown and close with Esc; the tip window comes up
// above the maximised main window with the focus; pasting a bookmark or locating a tag hands the
// keyboard to the editor; the first internal preview keeps the main window's native window and its
// state; the windows that show pages draw without OpenGL; a dialog opened from a tool window gives
// the keyboard back to that tool window, or to the main window where the tool window's rule says so
// (Quick Tags' link dialog). Without a window manager (a class of its own), the program gives the
// keyboard itself: to the main window at start-up and when a tool window or a dialog whose opener
// has gone closes; and a dialog shown again comes up on top.
#include "app/FloatPreviewer.h"
#include "app/Main_Window.h"
#include "app/about_quorvane.h"
#include "app/editingarea.h"
#include "app/frmTipWizard.h"
#include "app/open_dialog.h"
#include "app/programstart.h"
#include "app/project_saveas_dialog.h"
#include "app/saveas_dialog.h"
#include "core/commands.h"
#include "core/optionsrecord.h"
#include "core/windownames.h"
#include "editor/richtextbox.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/windowregistry.h"
#include "support/bytes.h"
#include "support/keyboard.h"
#include "support/listentries.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"
#include "tools/char_tag.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"
#include "tools/frmStyleSheets.h"
#include "web/bookmark_dialog.h"
#include "web/bookmark_predialog.h"
#include "web/browser_dialog.h"
#include "web/frmWebExplorer.h"
#include "web/open_bookmark.h"
#include "wizards/HTML_validation.h"
#include "wizards/find_dialog.h"
#include "wizards/frmCreateTemplate.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QOpenGLContext>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <cstring>

namespace
{

// A property of the root window (windowId 0) or of a window, as the window manager sees it.
QString XProperty(WId windowId, const char *property)
{
    QProcess xprop;
    QStringList args;
    if (windowId != 0)
        args << QStringLiteral("-id") << QString::number(windowId);
    else
        args << QStringLiteral("-root");
    xprop.start(QStringLiteral("xprop"), args << QString::fromLatin1(property));
    if (!xprop.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

// The client windows from the bottom of the stack to its top.
QList<WId> Stacking()
{
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-f]+"));
    for (const QRegularExpressionMatch &m : hex.globalMatch(XProperty(0, "_NET_CLIENT_LIST_STACKING")))
        ids << m.captured().toULongLong(nullptr, 16);
    return ids;
}

// Whether the window manager keeps the first window above the second.
bool Above(WId upper, WId lower)
{
    const QList<WId> stack = Stacking();
    return stack.contains(lower) && stack.indexOf(upper) > stack.indexOf(lower);
}

// Without a window manager: the top-level windows as the X server stacks them, bottom to top.
QList<WId> ServerStacking()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!xwininfo.waitForFinished(10000))
        return {};
    QList<WId> ids;
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "), QRegularExpression::MultilineOption);
    // xwininfo lists them from the top down.
    for (const QRegularExpressionMatch &m : child.globalMatch(QString::fromLocal8Bit(xwininfo.readAllStandardOutput())))
        ids.prepend(m.captured(1).toULongLong(nullptr, 16));
    return ids;
}

bool IsMaximized(WId windowId)
{
    const QString state = XProperty(windowId, "_NET_WM_STATE");
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// The window that has the keyboard as the X server sees it: the window of the last focus change
// that came to it (not only to the pointer over it). Read from the core protocol's focus events:
// type 9 is FocusIn and 10 FocusOut, the detail is byte 1, the window bytes 4 to 7.
class KeyboardWindow : public QAbstractNativeEventFilter
{
public:
    KeyboardWindow() { qApp->installNativeEventFilter(this); }
    ~KeyboardWindow() override { qApp->removeNativeEventFilter(this); }
    WId Window() const { return window_; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *bytes = static_cast<const unsigned char *>(message);
        const int kind = bytes[0] & 0x7f;
        const int detail = bytes[1];
        constexpr int kFocusIn = 9, kFocusOut = 10, kInferior = 2, kPointer = 5;
        if ((kind != kFocusIn && kind != kFocusOut) || detail == kPointer || detail == kInferior)
            return false;
        quint32 window = 0;
        std::memcpy(&window, bytes + 4, sizeof window);
        if (kind == kFocusIn)
            window_ = window;
        else if (window_ == window)
            window_ = 0;
        return false;
    }

private:
    WId window_ = 0;
};

// The view draws the page, whose background is pure green, as the user would see it.
bool ShowsGreenPage(BrowserView &view)
{
    return QTest::qWaitFor(
        [&] {
            const QImage image = view.grab().toImage();
            return image.pixelColor(image.rect().center()) == QColor(0, 255, 0);
        },
        60000);
}

void StartOptions(int showTips)
{
    OptionsRecord options;
    options.show_tips = std::int16_t(showTips);
    WriteBytes(DataFilePath(kOptionsFileName), EncodeOptions(options));
}

} // namespace

// Each test function in a temporary current directory of its own, with a main window that the
// test starts, and the X server's keyboard window watched.
class DesktopTestBase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<TempCwd> cwd_;
    std::unique_ptr<MainFixture> f_;
    std::unique_ptr<KeyboardWindow> keyboard_;

    // The program's start: the main window loads and comes up maximised.
    Main_Window &Start(bool realBrowser = false)
    {
        f_->realBrowser = realBrowser;
        Main_Window &main = f_->Create();
        StartMainWindow(main);
        return main;
    }

private slots:
    void init()
    {
        cwd_ = std::make_unique<TempCwd>();
        keyboard_ = std::make_unique<KeyboardWindow>();
        f_ = std::make_unique<MainFixture>();
        StartOptions(0);
    }
    void cleanup()
    {
        f_.reset();
        keyboard_.reset();
        cwd_.reset();
    }
};

class TstDesktop : public DesktopTestBase
{
    Q_OBJECT

    // The window is active, for the program and for the X server (the program alone may believe
    // so before the server has moved the keyboard, and the next step would then race it).
    bool BecomesActive(QWidget *window)
    {
        return QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == window && keyboard_->Window() == window->winId(); }, 10000);
    }

    // The dialog takes the keyboard as it comes up, and the key closes it.
    bool CloseByKey(FormWindow &dialog, Qt::Key key)
    {
        if (!BecomesActive(&dialog))
            return false;
        QTest::keyClick(QApplication::focusWidget(), key);
        return !dialog.isVisible();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a desktop: CTest runs this class through scripts/run-on-desktop.sh");
    }

    void toolWindowTakesTheKeyboardAndClosesOnEsc_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("Find: the search box") << WindowName<find_dialog>() << "Text1";
        QTest::newRow("Quick Tags") << WindowName<HTML_float_list>() << "Text1";
        QTest::newRow("Custom Tags") << WindowName<customised_tags>() << "Text1";
        QTest::newRow("JavaScript") << WindowName<JS_float_list>() << "List1";
        QTest::newRow("compliance test: Start Test") << WindowName<HTML_validation>() << "Command1";
        QTest::newRow("Style Sheets") << WindowName<frmStyleSheets>() << "Combo1";
        QTest::newRow("Special Characters: the tabs") << WindowName<char_tag>() << "TabStrip1";
        QTest::newRow("Link View") << WindowName<frmWebExplorer>() << "TreeView1";
        QTest::newRow("bookmark list") << WindowName<bookmark_dialog>() << "List1";
        QTest::newRow("bookmark import") << WindowName<bookmark_predialog>() << "Option1";
        QTest::newRow("tip window: Next Tip") << WindowName<frmTipWizard>() << "Command1";
        QTest::newRow("floating preview: nothing to type in") << WindowName<FloatPreviewer>() << "";
        // clang-format on
    }
    void toolWindowTakesTheKeyboardAndClosesOnEsc()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        Main_Window &main = Start();
        QVERIFY(BecomesActive(&main));
        WindowRegistry &windows = main.Windows();
        for (const char *showing : {"first showing", "showing after Esc"}) {
            const QPointer<FormWindow> shown = windows.ShowModeless(window);
            QVERIFY(shown);
            QVERIFY2(BecomesActive(shown), showing);
            QVERIFY2(FocusControl() == focus, showing);
            // Back to the editor, then the window asked for again: it comes forward as it was.
            main.RichTextBox1->SetFocus();
            QVERIFY2(BecomesActive(&main), showing);
            QCOMPARE(windows.ShowModeless(window), shown.data());
            QVERIFY2(BecomesActive(shown), showing);
            QVERIFY2(FocusControl() == focus, showing);
            // Esc closes it, and the keyboard goes back to the editor.
            QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : shown.data();
            QTest::keyClick(keys, Qt::Key_Escape);
            QVERIFY2(!shown || !shown->isVisible(), showing);
            QVERIFY2(BecomesActive(&main), showing);
            QCOMPARE(QApplication::focusWidget(), main.RichTextBox1);
        }
    }

    void tipWindowComesUpAboveTheMaximisedMainWindow()
    {
        StartOptions(1);
        Main_Window &main = Start();
        auto *tip = main.Windows().Loaded<frmTipWizard>();
        QVERIFY(tip && tip->isVisible());
        QCOMPARE(tip->windowHandle()->transientParent(), main.windowHandle());
        QTRY_VERIFY(IsMaximized(main.winId()));
        QCOMPARE(XProperty(tip->winId(), "WM_TRANSIENT_FOR"),
                 QStringLiteral("WM_TRANSIENT_FOR(WINDOW): window id # 0x%1").arg(main.winId(), 0, 16));
        // The tip may have the keyboard for a moment before the main window is on the screen: the
        // state that counts is the one after the main window has come up.
        QTRY_VERIFY(main.windowHandle()->isExposed());
        QTRY_VERIFY(Above(tip->winId(), main.winId()));
        QVERIFY(BecomesActive(tip));
        QCOMPARE(FocusControl(), QStringLiteral("Command1"));
        // Owned by the main window, the tip stays above it when the main window is raised. The
        // window manager names the window after the raise, so the name shows it has seen it.
        main.raise();
        main.setWindowTitle(QStringLiteral("raised"));
        QTRY_VERIFY(XProperty(main.winId(), "_NET_WM_VISIBLE_NAME").contains(QLatin1String("\"raised\"")));
        QVERIFY(Above(tip->winId(), main.winId()));
    }

    void listActionHandsTheKeyboardToTheEditor_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected"); // the editor's text, its selection in brackets
        const QString pasted = QStringLiteral("<A HREF=\"b.htm\">Second</A>");
        const QString located = QStringLiteral("<BLINK>a[<BLINK>]b<BLINK>c");
        // clang-format off
        QTest::newRow("bookmark list: Paste Link In Editor") << WindowName<bookmark_dialog>() << "button" << pasted;
        QTest::newRow("bookmark list: double click") << WindowName<bookmark_dialog>() << "double click" << pasted;
        QTest::newRow("bookmark list: Enter") << WindowName<bookmark_dialog>() << "enter" << pasted;
        QTest::newRow("compliance: Locate Tag") << WindowName<HTML_validation>() << "button" << located;
        QTest::newRow("compliance: double click") << WindowName<HTML_validation>() << "double click" << located;
        QTest::newRow("compliance: Enter") << WindowName<HTML_validation>() << "enter" << located;
        // clang-format on
    }
    // Pasting a bookmark and locating a tag hand the keyboard to the editor; the tool window stays.
    void listActionHandsTheKeyboardToTheEditor()
    {
        QFETCH(QString, tool);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        WriteBytes(QStringLiteral("links.htm"), "<DL><DT><A HREF=\"a.htm\">First</A><DT><A HREF=\"b.htm\">Second</A>");
        WriteBytes(QStringLiteral("bookmark.qv"), DataFilePath(QStringLiteral("links.htm")).toUtf8());
        Main_Window &main = Start();
        QVERIFY(BecomesActive(&main));
        QListWidget *list = nullptr;
        QPushButton *button = nullptr;
        if (tool == WindowName<bookmark_dialog>()) {
            main.Windows().ShowModeless<bookmark_predialog>()->Command1->click();
            auto *links = main.Windows().Loaded<bookmark_dialog>();
            QVERIFY(links);
            list = links->List1;
            button = links->Command2;
        } else {
            main.RichTextBox1->SetText(QStringLiteral("<BLINK>a<BLINK>b<BLINK>c"));
            auto *test = main.Windows().ShowModeless<HTML_validation>();
            test->Command1->click();
            list = test->List1;
            button = test->Command2;
        }
        QVERIFY(BecomesActive(list->window()));
        list->setFocus();
        list->setCurrentRow(1);
        if (how == QLatin1String("button")) {
            button->click();
        } else if (how == QLatin1String("double click")) {
            DoubleClickEntry(list, list->item(1));
        } else {
            QTest::keyClick(list, Qt::Key_Return);
        }
        RichTextBox &editor = *main.RichTextBox1;
        QString shown = editor.Text();
        if (editor.SelLength() > 0) {
            shown.insert(editor.SelStart() + editor.SelLength(), u']');
            shown.insert(editor.SelStart(), u'[');
        }
        QCOMPARE(shown, expected);
        QVERIFY(BecomesActive(&main));
        QCOMPARE(QApplication::focusWidget(), main.RichTextBox1);
        QVERIFY(list->isVisible());
    }

    void dialogOfAToolWindowHandsTheKeyboardOn_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("opener"); // the tool window's control that opens the dialog by Enter
        QTest::addColumn<int>("row");        // the list's entry the opener frames, or -1
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");       // what closes the dialog
        QTest::addColumn<bool>("toEditor"); // the keys go to the page, else back to the opener
        // clang-format off
        QTest::newRow("Quick Tags, Link: OK by Enter") << WindowName<HTML_float_list>() << "List1" << 54 << QString::fromLatin1(window_name::link_tag) << int(Qt::Key_Return) << true;
        QTest::newRow("Quick Tags, Link: Esc") << WindowName<HTML_float_list>() << "List1" << 54 << QString::fromLatin1(window_name::link_tag) << int(Qt::Key_Escape) << true;
        QTest::newRow("Custom Tags, Add: Save Changes by Enter") << WindowName<customised_tags>() << "Command1" << -1 << WindowName<custom_tags_add>() << int(Qt::Key_Return) << false;
        QTest::newRow("Custom Tags, Edit: Esc") << WindowName<customised_tags>() << "Command3" << -1 << WindowName<custom_tags_add>() << int(Qt::Key_Escape) << false;
        QTest::newRow("bookmark list, Open New Bookmark File: Esc") << WindowName<bookmark_dialog>() << "Command1" << -1 << WindowName<open_bookmark>() << int(Qt::Key_Escape) << false;
        // clang-format on
    }
    // Where a tool window's own rule says who takes the keyboard after its dialog (Quick Tags: the
    // main window), that window takes it; otherwise the keyboard goes back to the tool window, on
    // the control that opened the dialog, not to the main window that owns them both.
    void dialogOfAToolWindowHandsTheKeyboardOn()
    {
        QFETCH(QString, tool);
        QFETCH(QString, opener);
        QFETCH(int, row);
        QFETCH(QString, dialog);
        QFETCH(int, key);
        QFETCH(bool, toEditor);
        WriteBytes(QStringLiteral("links.htm"), "<DL><DT><A HREF=\"a.htm\">First</A>");
        WriteBytes(QStringLiteral("bookmark.qv"), DataFilePath(QStringLiteral("links.htm")).toUtf8());
        Main_Window &main = Start();
        QVERIFY(BecomesActive(&main));
        if (tool == WindowName<bookmark_dialog>())
            main.Windows().ShowModeless<bookmark_predialog>()->Command1->click();
        else
            main.Windows().ShowModeless(tool);
        FormWindow *toolWindow = main.Windows().Loaded(tool);
        QVERIFY(toolWindow);
        QVERIFY(BecomesActive(toolWindow));
        bool closed = false;
        f_->runner.On(dialog, [&](FormWindow &shown) {
            // The link dialog's OK inserts only with every field filled.
            for (QLineEdit *field : shown.findChildren<QLineEdit *>())
                field->setText(QStringLiteral("x"));
            closed = CloseByKey(shown, Qt::Key(key));
            return 0;
        });
        auto *control = toolWindow->findChild<QWidget *>(opener);
        control->setFocus();
        if (auto *list = qobject_cast<QListWidget *>(control))
            list->setCurrentRow(row);
        QTest::keyClick(control, Qt::Key_Return);
        QVERIFY(closed);
        if (toEditor) {
            QVERIFY(BecomesActive(&main));
            QCOMPARE(QApplication::focusWidget(), main.RichTextBox1);
            QVERIFY(toolWindow->isVisible());
        } else {
            QVERIFY(BecomesActive(toolWindow));
            QCOMPARE(FocusControl(), opener);
        }
    }

    void dialogTakesTheKeyboardWhereTheUserTypesFirst_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("Save Project As: the file name") << WindowName<project_saveas_dialog>() << "Text1";
        QTest::newRow("Create Template: the template name") << WindowName<frmCreateTemplate>() << "Text1";
        QTest::newRow("Save As: the file name") << WindowName<saveas_dialog>() << "Text1";
        QTest::newRow("Locate Your Browser: the path") << WindowName<browser_dialog>() << "Text1";
        QTest::newRow("Link: the address") << QString::fromLatin1(window_name::link_tag) << "Text1";
        // clang-format on
    }
    // At every showing, and Esc closes it.
    void dialogTakesTheKeyboardWhereTheUserTypesFirst()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, focus);
        Main_Window &main = Start();
        QVERIFY(BecomesActive(&main));
        for (const char *showing : {"first showing", "second showing"}) {
            QString focused;
            bool closed = false;
            f_->runner.On(dialog, [&](FormWindow &shown) {
                if (BecomesActive(&shown))
                    focused = FocusControl();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                closed = !shown.isVisible();
                return 0;
            });
            main.Windows().ShowModal(dialog);
            QVERIFY2(focused == focus, showing);
            QVERIFY2(closed, showing);
            QVERIFY2(BecomesActive(&main), showing);
        }
    }

    void firstPreviewKeepsTheMainWindow()
    {
        Main_Window &main = Start(true);
        QTRY_VERIFY(IsMaximized(main.winId()));
        // Maximised with its frame on: the frame covers the screen.
        const QRect screen = main.screen()->availableGeometry();
        QTRY_COMPARE(main.frameGeometry(), screen);
        const WId id = main.winId();
        main.RichTextBox1->SetText(QStringLiteral("<B>shown</B>"));
        BrowserView *view = main.Area().WebBrowser1;
        QSignalSpy loaded(view, &BrowserView::LoadFinished);
        main.Cmds().Run(QStringLiteral("internalpreview"));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 60000);
        QVERIFY(loaded.first().first().toBool());
        // The engine's drawing surface is in place by now.
        QTRY_VERIFY(view->Engine()->focusProxy());
        QCOMPARE(main.winId(), id);
        QVERIFY(IsMaximized(id));
        QVERIFY(main.isMaximized());
        QCOMPARE(main.frameGeometry(), screen);
        main.Cmds().Run(QStringLiteral("internalpreview"));
        QCOMPARE(main.winId(), id);
    }

    // A window composed through OpenGL redraws whole at every caret blink and key, so the windows
    // that show pages draw without it, before their first page and after. The program keeps OpenGL
    // out of its process, and the engine draws all the same; where the user's environment asks for
    // OpenGL (this function's second CTest entry), the windows still draw without it.
    void previewsDrawWithoutOpenGL()
    {
        const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        const bool openGl = shared && shared->isValid();
        if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
            QVERIFY2(!openGl, "OpenGL in the process although the environment does not ask for it");
        else if (!openGl)
            QSKIP("the environment asks for OpenGL, which this X server does not offer");
        Main_Window &main = Start(true);
        QTRY_VERIFY(main.windowHandle()->isExposed());
        QCOMPARE(main.windowHandle()->surfaceType(), QSurface::RasterSurface);
        main.RichTextBox1->SetText(QStringLiteral("<BODY BGCOLOR=\"#00FF00\"></BODY>"));
        main.Cmds().Run(QStringLiteral("internalpreview"));
        QVERIFY(ShowsGreenPage(*main.Area().WebBrowser1));
        QCOMPARE(main.windowHandle()->surfaceType(), QSurface::RasterSurface);
        main.Cmds().Run(QStringLiteral("internalpreview"));
        // Leaving dropped the page; the next preview draws a new one the same way.
        main.Cmds().Run(QStringLiteral("internalpreview"));
        QVERIFY(ShowsGreenPage(*main.Area().WebBrowser1));
        QCOMPARE(main.windowHandle()->surfaceType(), QSurface::RasterSurface);
        main.Cmds().Run(QStringLiteral("internalpreview"));
        // The floating preview of the selection, a window of its own.
        main.RichTextBox1->SetSelStart(0);
        main.RichTextBox1->SetSelLength(int(main.RichTextBox1->Text().size()));
        main.Cmds().Run(QStringLiteral("floatpreviewtag"));
        auto *floating = main.Windows().Loaded<FloatPreviewer>();
        QVERIFY(floating);
        QVERIFY(ShowsGreenPage(*floating->WebBrowser1));
        QCOMPARE(floating->windowHandle()->surfaceType(), QSurface::RasterSurface);
        QCOMPARE(main.windowHandle()->surfaceType(), QSurface::RasterSurface);
        floating->Hide();
        main.Cmds().Run(QStringLiteral("floatpreviewtag"));
        QVERIFY(ShowsGreenPage(*floating->WebBrowser1));
        QCOMPARE(main.windowHandle()->surfaceType(), QSurface::RasterSurface);
    }
};

QV_REGISTER_DESKTOP_TEST(TstDesktop)

// The program's windows on an X server without a window manager, which scripts/run-on-desktop.sh
// --no-window-manager starts for this class: nothing keeps a dialog above the main window and
// nothing gives a window the keyboard but the program itself. Keys are sent as the X server
// delivers them (xdotool), so a shortcut works only where the program really has the keyboard.
class TstDesktopWithoutManager : public DesktopTestBase
{
    Q_OBJECT

    // Keys as the X server delivers them to the window that has the keyboard (xdotool's names).
    static void Press(const QString &keys)
    {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    }

    // The window has the keyboard, for the X server and for the program.
    bool HasTheKeyboard(QWidget &window)
    {
        return QTest::qWaitFor(
            [&] { return keyboard_->Window() == window.winId() && QApplication::activeWindow() == &window; }, 10000);
    }

    // Ctrl+O opens the Open window; Alt+F opens the File menu, and Esc closes it.
    bool ShortcutsWork(Main_Window &main)
    {
        bool opened = false;
        f_->runner.On<open_dialog>([&](FormWindow &) {
            opened = true;
            return 0;
        });
        Press(QStringLiteral("ctrl+o"));
        if (!QTest::qWaitFor([&] { return opened; }, 10000) || !HasTheKeyboard(main))
            return false;
        Press(QStringLiteral("alt+f"));
        const bool menu = QTest::qWaitFor(
            [&] {
                auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                return popup && popup->title() == QLatin1String("&File");
            },
            10000);
        Press(QStringLiteral("Escape"));
        return menu && QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: CTest runs this class through scripts/run-on-desktop.sh");
        if (XProperty(0, "_NET_SUPPORTING_WM_CHECK").contains(QLatin1String("window id")))
            QSKIP("needs an X server without a window manager: scripts/run-on-desktop.sh --no-window-manager");
    }

    // At start-up, before any click, the main window has the keyboard: its shortcuts and menu keys
    // work, not only the letters that reach the window under the pointer.
    void mainWindowHasTheKeyboardAtStartUp()
    {
        Main_Window &main = Start();
        QVERIFY(HasTheKeyboard(main));
        QVERIFY(ShortcutsWork(main));
    }

    void toolWindowGivesTheKeyboardBackAsItCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys"); // what opens it, or "" to show it as its menu item does
        // clang-format off
        QTest::newRow("Find, by Ctrl+F") << WindowName<find_dialog>() << "ctrl+f";
        QTest::newRow("Custom Tags") << WindowName<customised_tags>() << "";
        QTest::newRow("Quick Tags") << WindowName<HTML_float_list>() << "";
        QTest::newRow("Link View, owned by no window") << WindowName<frmWebExplorer>() << "";
        // clang-format on
    }
    // Esc closes the tool window, and the main window has the keyboard again.
    void toolWindowGivesTheKeyboardBackAsItCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        Main_Window &main = Start();
        QVERIFY(HasTheKeyboard(main));
        if (keys.isEmpty())
            main.Windows().ShowModeless(window);
        else
            Press(keys);
        QPointer<FormWindow> tool;
        QTRY_VERIFY((tool = main.Windows().Loaded(window)));
        QVERIFY(HasTheKeyboard(*tool));
        Press(QStringLiteral("Escape"));
        QTRY_VERIFY(!tool || !tool->isVisible());
        QVERIFY(HasTheKeyboard(main));
        QVERIFY(ShortcutsWork(main));
    }

    // An entry of the JavaScript list inserted by Enter: the page has the keyboard (the editor takes
    // it from the list), and the list stays above the main window, as a window manager keeps it.
    void javaScriptListStaysAboveThePageItTypesInto()
    {
        Main_Window &main = Start();
        QVERIFY(HasTheKeyboard(main));
        auto *scripts = main.Windows().ShowModeless<JS_float_list>();
        QVERIFY(HasTheKeyboard(*scripts));
        scripts->List1->setFocus();
        scripts->List1->setCurrentRow(0);
        Press(QStringLiteral("Return"));
        QTRY_VERIFY(!main.RichTextBox1->Text().isEmpty());
        QVERIFY(HasTheKeyboard(main));
        const QList<WId> stack = ServerStacking();
        QVERIFY(stack.indexOf(scripts->winId()) > stack.indexOf(main.winId()));
    }

    // After Quick Tags' link dialog the main window has the keyboard, and Quick Tags stays above
    // it, as a window manager would keep it.
    void quickTagsLinkDialogGivesThePageTheKeyboard()
    {
        Main_Window &main = Start();
        QVERIFY(HasTheKeyboard(main));
        auto *quickTags = main.Windows().ShowModeless<HTML_float_list>();
        QVERIFY(HasTheKeyboard(*quickTags));
        bool closed = false;
        f_->runner.On(QString::fromLatin1(window_name::link_tag), [&](FormWindow &link) {
            if (!HasTheKeyboard(link))
                return 0;
            Press(QStringLiteral("Escape"));
            closed = QTest::qWaitFor([&] { return !link.isVisible(); }, 10000);
            return 0;
        });
        quickTags->List1->setFocus();
        quickTags->List1->setCurrentRow(54);
        Press(QStringLiteral("Return"));
        QTRY_VERIFY(closed);
        QVERIFY(HasTheKeyboard(main));
        const QList<WId> stack = ServerStacking();
        QVERIFY(stack.indexOf(quickTags->winId()) > stack.indexOf(main.winId()));
        QVERIFY(ShortcutsWork(main));
    }

    void dialogWhoseOpenerHasGoneHandsTheKeyboardOn_data()
    {
        QTest::addColumn<bool>("ok"); // OK opens the bookmark list, Esc only closes the file window
        // clang-format off
        QTest::newRow("Esc: the main window, the file window's owner") << false;
        QTest::newRow("OK: the bookmark list it shows") << true;
        // clang-format on
    }
    // The bookmark import closes as it opens its file window. When the file window closes, the
    // keyboard goes to its owner, the main window, unless it has shown the bookmark list, which
    // keeps it.
    void dialogWhoseOpenerHasGoneHandsTheKeyboardOn()
    {
        QFETCH(bool, ok);
        WriteBytes(QStringLiteral("links.htm"), "<DL><DT><A HREF=\"a.htm\">First</A>");
        Main_Window &main = Start();
        QVERIFY(HasTheKeyboard(main));
        bool closed = false;
        f_->runner.On<open_bookmark>([&](FormWindow &shown) {
            auto &files = static_cast<open_bookmark &>(shown);
            if (!HasTheKeyboard(files))
                return 0;
            if (ok) {
                files.Chooser().SelectFile(QStringLiteral("links.htm"));
                Press(QStringLiteral("Return"));
            } else {
                Press(QStringLiteral("Escape"));
            }
            closed = QTest::qWaitFor([&] { return !files.isVisible(); }, 10000);
            return 0;
        });
        auto *import = main.Windows().ShowModeless<bookmark_predialog>();
        QVERIFY(HasTheKeyboard(*import));
        Press(QStringLiteral("Return"));
        QTRY_VERIFY(closed);
        if (ok) {
            auto *links = main.Windows().Loaded<bookmark_dialog>();
            QVERIFY(links && links->isVisible());
            QVERIFY(HasTheKeyboard(*links));
        } else {
            QVERIFY(HasTheKeyboard(main));
            QVERIFY(ShortcutsWork(main));
        }
    }

    // A dialog that only hid comes up again on top, with the keyboard, although the editor raised
    // the main window when it took the keyboard back.
    void dialogShownAgainComesUpOnTop()
    {
        Main_Window &main = Start();
        QTRY_VERIFY(main.windowHandle()->isExposed());
        for (const char *showing : {"first showing", "second showing"}) {
            bool onTop = false;
            f_->runner.On<about_quorvane>([&](FormWindow &about) {
                onTop = QTest::qWaitFor(
                    [&] {
                        const QList<WId> stack = ServerStacking();
                        return about.windowHandle()->isExposed() && keyboard_->Window() == about.winId() &&
                               stack.indexOf(about.winId()) > stack.indexOf(main.winId());
                    },
                    10000);
                about.Hide();
                return 0;
            });
            main.MenuItem(QStringLiteral("about"))->trigger();
            QVERIFY2(onTop, showing);
            main.RichTextBox1->SetFocus();
            QTRY_COMPARE(keyboard_->Window(), main.winId());
        }
    }
};

QV_REGISTER_BARE_DESKTOP_TEST(TstDesktopWithoutManager)

#include "tst_desktop.moc"
