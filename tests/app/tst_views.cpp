// The main window's views: area layout, tag-bar tabs, View toggles, reference pane, internal
// preview mode and floating preview.
#include "app/FloatPreviewer.h"
#include "app/editingarea.h"
#include "app/mainviews.h"
#include "core/commands.h"
#include "editor/richtextbox.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "support/bytes.h"
#include "support/endlesspage.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

// Drives the main window held by the fixture f that WindowTestBase provides; each _data function
// fills the rows that the test of the same name fetches one at a time.
class TstViews : public WindowTestBase
{
    Q_OBJECT
private slots:
    void arrangeArea_data()
    {
        // Sizes are in twips; editor and pane are the expected rectangles, and an empty QRect
        // stands for a hidden reference pane.
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QRect>("pane");
        // clang-format off
        QTest::newRow("reference hidden: the editor takes the area") << 9480 << 4985 << false << QRect(0, 0, 9480, 4985) << QRect();
        // In these rows a shown pane is 4500 wide at the left and the editor starts 30 twips past
        // it: x = 4530, width 9480 - 4530 = 4950.
        QTest::newRow("reference shown: pane 4500 wide, editor 30 twips right of it") << 9480 << 4985 << true << QRect(4530, 0, 4950, 4985) << QRect(0, 0, 4500, 4985);
        // 3000 - 4530 would be negative, so the editor's width stops at 0 while the pane keeps its
        // full 4500.
        QTest::newRow("a window narrower than the pane gives the editor no width") << 3000 << 2000 << true << QRect(4530, 0, 0, 2000) << QRect(0, 0, 4500, 2000);
        QTest::newRow("negative sizes while minimised are clamped") << -10 << -10 << false << QRect(0, 0, 0, 0) << QRect();
        // clang-format on
    }
    void arrangeArea()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, reference);
        QFETCH(QRect, editor);
        QFETCH(QRect, pane);
        const AreaLayout layout = ArrangeArea(w, h, reference);
        QCOMPARE(layout.editor, editor);
        // picture2 is the reference pane's rectangle, compared against the pane column.
        QCOMPARE(layout.picture2, pane);
    }

    void tabsChooseTheTagBar_data()
    {
        // tab is 1-based, matching tag_bar_index; bar is the object name of the tag bar that
        // should be the only one visible.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("rightPresses"); // 0: a click on the tab
        // clang-format off
        QTest::newRow("Document Structure") << 1 << "Toolbar3" << 0;
        QTest::newRow("Headings") << 2 << "Toolbar4" << 0;
        QTest::newRow("List") << 6 << "Toolbar8" << 0;
        QTest::newRow("Miscellaneous shows Toolbar10") << 7 << "Toolbar10" << 0;
        // The strip starts on its first tab, so one Right press lands on tab 2 and six land on tab
        // 7.
        QTest::newRow("Right once from the first tab: Headings") << 2 << "Toolbar4" << 1;
        QTest::newRow("Right six times: Miscellaneous") << 7 << "Toolbar10" << 6;
        // clang-format on
    }
    // A click shows the tab's bar and hands the keyboard to the editor; the arrow keys show each
    // tab's bar as they go and keep the keyboard on the tabs, so the next press goes on.
    void tabsChooseTheTagBar()
    {
        QFETCH(int, tab);
        QFETCH(QString, bar);
        QFETCH(int, rightPresses);
        MainViews &views = f->window->Views();
        QTabBar *tabs = views.TabStrip1();
        // Seven tabs, the last at index 6, so tab numbers 1 to 7 map to QTabBar indices 0 to 6.
        QCOMPARE(tabs->count(), 7);
        QCOMPARE(tabs->tabText(6), QStringLiteral("Miscellaneous"));
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        if (rightPresses == 0) {
            // tabRect is 0-based, hence tab - 1; clicking the centre of that rect selects the tab.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab - 1).center());
            QCOMPARE(QApplication::focusWidget(), f->window->RichTextBox1);
        } else {
            // Focus goes straight to the strip so the arrow keys act on it rather than on the
            // editor.
            tabs->setFocus(Qt::BacktabFocusReason);
            for (int i = 0; i < rightPresses; ++i)
                QTest::keyClick(tabs, Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), tabs);
        }
        QCOMPARE(f->window->State().tag_bar_index, tab);
        // Every tag bar from 1 to kTagBarCount is checked, so a bar left shown by an earlier tab
        // fails as well as a missing one.
        for (int i = 1; i <= MainViews::kTagBarCount; ++i)
            QCOMPARE(views.TagBar(i)->isVisibleTo(f->window.get()), views.TagBar(i)->objectName() == bar);
    }

    void viewToggles()
    {
        f->window->show();
        MainViews &views = f->window->Views();
        QVERIFY(f->window->Toolbar1()->isVisible());
        // Each View item toggles its row: the first trigger hides it, the second brings it back.
        f->window->MenuItem(QStringLiteral("commandtoolbar"))->trigger();
        QVERIFY(!f->window->Toolbar1()->isVisible());
        // The HTML toolbar item hides both the Toolbar2 row and the tag bars, checked here through
        // bar 1.
        f->window->MenuItem(QStringLiteral("htmltoolbar"))->trigger();
        QVERIFY(!views.Toolbar2()->isVisible());
        QVERIFY(!views.TagBar(1)->isVisible());
        f->window->MenuItem(QStringLiteral("htmltoolbar"))->trigger();
        // Restored in the reverse order they were hidden; all three rows must be back.
        f->window->MenuItem(QStringLiteral("commandtoolbar"))->trigger();
        QVERIFY(f->window->Toolbar1()->isVisible());
        QVERIFY(views.Toolbar2()->isVisible());
        QVERIFY(views.TagBar(1)->isVisible());
    }

    void referencePaneFromMenuAndButton()
    {
        f->window->show();
        QAction *menu = f->window->MenuItem(QStringLiteral("htmlreference"));
        // The toolbar button and the menu item drive one shared state, so each is triggered once
        // and both must agree afterwards.
        QAction *button = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_30"));
        menu->trigger();
        // reference_pane_shown holds -1 while the pane is up and 0 once it is hidden.
        QCOMPARE(f->window->State().reference_pane_shown, -1);
        QVERIFY(menu->isChecked() && button->isChecked());
        QVERIFY(f->window->Area().Picture2->isVisible());
        QCOMPARE(f->window->Area().WebBrowser2->Url(),
                 QUrl::fromLocalFile(DataFilePath(QStringLiteral("htmlref.htm"))));
        // The pane width comes from the same 4500 twips that arrangeArea expects, converted to
        // pixels.
        QCOMPARE(f->window->Area().Picture2->width(), TwipsToPixels(4500));
        button->trigger();
        QCOMPARE(f->window->State().reference_pane_shown, 0);
        QVERIFY(!menu->isChecked() && !button->isChecked());
        QVERIFY(!f->window->Area().Picture2->isVisible());
        QVERIFY(f->window->Area().WebBrowser2->Url().isEmpty()); // the page is dropped
    }

    void internalPreviewIsAMode()
    {
        f->window->show();
        f->window->RichTextBox1->SetText(QStringLiteral("<B>caf\u00e9</B>"));
        QAction *preview = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_21"));
        // Each action's enabled state is saved first, so leaving preview can be checked to restore
        // exactly these rather than enabling everything.
        QHash<QAction *, bool> before;
        for (QAction *a : f->window->Toolbar1()->actions())
            before.insert(a, a->isEnabled());
        preview->trigger();
        QCOMPARE(f->window->State().preview_pane_shown, 1);
        QVERIFY(preview->isChecked() && preview->isEnabled());
        for (QAction *a : f->window->Toolbar1()->actions())
            if (a != preview && !a->isSeparator())
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // The top-level menus named here are checked as disabled through their menuAction.
        for (const char *menu : {"file", "edit", "view", "inserttags", "tools", "help4"})
            QVERIFY(!f->window->Menu(QString::fromUtf8(menu))->menuAction()->isEnabled());
        QVERIFY(!f->window->Views().Toolbar2()->isEnabled());
        QVERIFY(!f->window->Views().TagBar(1)->isEnabled());
        QVERIFY(!f->window->RichTextBox1->isVisible());
        const QString page = f->window->State().DocumentTable.current().doc_temp_path;
        // The editor text is written to the document's temp path as UTF-8, so é arrives as the
        // bytes C3 A9; the internal browser then loads that file.
        QCOMPARE(ReadBytes(page), QByteArray("<B>caf\xc3\xa9</B>"));
        QCOMPARE(f->window->Area().WebBrowser1->Url(), QUrl::fromLocalFile(page));

        // A second trigger leaves the mode; preview_pane_shown goes from 1 back to 0.
        preview->trigger();
        QCOMPARE(f->window->State().preview_pane_shown, 0);
        QVERIFY(!preview->isChecked());
        for (QAction *a : f->window->Toolbar1()->actions())
            QCOMPARE(a->isEnabled(), before.value(a));
        QVERIFY(f->window->Menu(QStringLiteral("file"))->menuAction()->isEnabled());
        QVERIFY(f->window->Views().TagBar(1)->isEnabled());
        QVERIFY(f->window->RichTextBox1->isVisible());
        QVERIFY(f->window->Area().WebBrowser1->Url().isEmpty()); // the page is dropped
    }

    void floatingPreviewReusesItsWindow()
    {
        RichTextBox &editor = *f->window->RichTextBox1;
        editor.SetText(QStringLiteral("<B>one</B> <I>two</I>"));
        // Characters 0 to 9 are "<B>one</B>"; the second run below selects from 11, past the
        // space, to pick "<I>two</I>".
        editor.SetSelStart(0);
        editor.SetSelLength(10);
        f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
        auto *first = f->Loaded<FloatPreviewer>();
        QVERIFY(first && first->isVisible());
        editor.SetSelStart(11);
        editor.SetSelLength(11);
        f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
        // The second run reuses the same window instead of loading another, and its browser has
        // been shown twice.
        QCOMPARE(f->Loaded<FloatPreviewer>(), first);
        QCOMPARE(first->WebBrowser1->ShowCount(), 2);
        // The floating preview writes the selection to qv_media_temp.htm in the data folder; after
        // the second run it holds only the second selection.
        QCOMPARE(ReadBytes(DataFilePath(QStringLiteral("qv_media_temp.htm"))), QByteArray("<I>two</I>"));
    }

    // The floating preview never stays above the editor: it is an ordinary window, and Esc (in it
    // or in the editor) or a click on it puts it away until the next preview shows it again.
    void floatingPreviewCanBePutAway_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("Esc in the preview") << "esc";
        QTest::newRow("Esc in the editor") << "esc in editor";
        QTest::newRow("a click on the page") << "click";
        // clang-format on
    }
    void floatingPreviewCanBePutAway()
    {
        QFETCH(QString, how);
        f->SetDocument(QStringLiteral("<B>one</B>"), 0, 10);
        f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
        FloatPreviewer *preview = f->Loaded<FloatPreviewer>();
        QVERIFY(preview && preview->isVisible());
        // The preview must not carry the stays-on-top flag, else it would cover the editor.
        QVERIFY(!(preview->windowFlags() & Qt::WindowStaysOnTopHint));
        if (how == QLatin1String("esc"))
            QTest::keyClick(preview->WebBrowser1, Qt::Key_Escape);
        else if (how == QLatin1String("esc in editor"))
            QTest::keyClick(&f->Editor(), Qt::Key_Escape);
        else
            QTest::mouseClick(preview->WebBrowser1, Qt::LeftButton);
        // Each of the three ways of putting it away hides it and clears its page.
        QVERIFY(!preview->isVisible());
        QVERIFY(preview->WebBrowser1->Url().isEmpty()); // the page is dropped
        // Preview again: the same window reappears, and ShowCount 2 counts the first show and this
        // one.
        f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
        QCOMPARE(f->Loaded<FloatPreviewer>(), preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->WebBrowser1->ShowCount(), 2);
    }

    // The toolbar rows are shown and hidden from the View menu alone: a right click on them opens
    // no menu of the toolkit's (which listed internal names and hid rows behind the menu's back).
    void toolbarRowsOpenNoMenuOfTheirOwn()
    {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        MainViews &views = f->window->Views();
        for (QToolBar *bar : {f->window->Toolbar1(), views.Toolbar2(), views.TagBar(1)}) {
            // The right-click lands 5 pixels in from the row's right end, at half its height.
            const QPoint at(bar->width() - 5, bar->height() / 2);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
            QApplication::sendEvent(bar, &event);
            QWidget *popup = QApplication::activePopupWidget();
            // Any popup is closed before the check so a failure on one row leaves no menu open
            // over the rows tested after it.
            if (popup)
                popup->close();
            QVERIFY2(!popup, qPrintable(bar->objectName()));
        }
        // The rows are still shown and the View item still checked, so the event changed nothing
        // behind the menu.
        QVERIFY(f->window->Toolbar1()->isVisible());
        QVERIFY(views.Toolbar2()->isVisible());
        QVERIFY(f->window->MenuItem(QStringLiteral("commandtoolbar"))->isChecked());
    }
};

// With the real embedded browser: leaving a preview ends a page whose script never returns (its
// renderer goes), and the preview shows a page again afterwards.
class TstLeavingPreviews : public QObject
{
    Q_OBJECT
private slots:
    void leavingAPreviewStopsItsPage_data()
    {
        QTest::addColumn<QString>("preview");
        // clang-format off
        QTest::newRow("internal preview, its button again") << "internal";
        QTest::newRow("floating preview, Esc") << "floating";
        // clang-format on
    }
    void leavingAPreviewStopsItsPage()
    {
        QFETCH(QString, preview);
        // Both rows share the code; internal picks which command shows and leaves the preview.
        const bool internal = preview == QLatin1String("internal");
        // This class has no fixture base, so it sets up its own in a temporary working directory
        // and asks for the real browser before Start.
        TempCwd cwd;
        MainFixture f;
        f.realBrowser = true;
        f.Start();
        f.window->resize(800, 600);
        f.window->show();
        // Selecting the whole text gives the floating preview the full page to show.
        f.Editor().SetText(QString::fromUtf8(kEndlessPage));
        f.Editor().SetSelStart(0);
        f.Editor().SetSelLength(f.Editor().Text().size());
        // Runs the preview's command and returns the browser it uses; called twice so the second
        // showing can be checked to reuse the same view.
        const auto show = [&]() -> BrowserView * {
            if (internal) {
                f.window->Cmds().Run(QStringLiteral("internalpreview"));
                return f.window->Area().WebBrowser1;
            }
            f.window->Cmds().Run(QStringLiteral("floatpreviewtag"));
            return f.window->Windows().Get<FloatPreviewer>()->WebBrowser1;
        };

        BrowserView *view = show();
        // The page's title reaches "looping" once its script is running; the wait allows up to 30
        // s for the renderer to start.
        QTRY_COMPARE_WITH_TIMEOUT(view->Engine()->title(), QStringLiteral("looping"), 30000);
        // Keeps the renderer's process id so its end can be checked after leaving.
        const qint64 renderer = RendererOf(*view->Engine());
        QVERIFY(ProcessRuns(renderer));
        // Running internalpreview again leaves the mode; Esc in the editor puts the floating one
        // away.
        if (internal)
            f.window->Cmds().Run(QStringLiteral("internalpreview"));
        else
            QTest::keyClick(&f.Editor(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        // The renderer running the stuck script must end within 30 s of leaving.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessRuns(renderer), 30000);

        QCOMPARE(show(), view);
        QTRY_COMPARE_WITH_TIMEOUT(view->Engine()->title(), QStringLiteral("looping"), 30000);
        // The page came back in a fresh renderer, not the one that was ended.
        QVERIFY(RendererOf(*view->Engine()) != renderer);
    }
};

QV_REGISTER_TEST(TstViews)
QV_REGISTER_TEST(TstLeavingPreviews)
#include "tst_views.moc"
