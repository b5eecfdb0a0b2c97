// Start-up with option files that switch autosave, splash, tips and the start-up document; the
// tip window; the page list; the exit question.
#include "app/autosavetimer.h"
#include "app/clocktext.h"
#include "app/frmTipWizard.h"
#include "app/mainviews.h"
#include "app/start_up.h"
#include "app/view_pages_window.h"
#include "core/commands.h"
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "platform/fileread.h"
#include "shellsteps.h"
#include "support/bytes.h"
#include "support/colorcompare.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <sys/stat.h>

// Each slot drives the real main window through the fixture f, either as already started or
// restarted by StartWith with a hand-built OptionsRecord. Answers to message boxes are queued with
// messages.Answer before the action that raises them, in the order the boxes appear.
class TstStartup : public WindowTestBase
{
    Q_OBJECT
private slots:
    // With no option files present, start-up falls back to defaults and writes all four data
    // files. Autosave stays off, nothing is run through the runner, no tip window is loaded, and
    // document 1 is an unsaved untitled page whose preview page sits in the data folder.
    void emptyFolderStartsWithDefaultsAndCreatesTheDataFiles()
    {
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        for (const QString &name :
             {kOptionsFileName, kCustomTagFileName, kBrowserListFileName, kDefaultBrowserFileName})
            QVERIFY2(QFile::exists(DataFilePath(name)), qPrintable(name));
        QVERIFY(!f->window->Timer2().IsOn());
        QVERIFY(f->runner.shown.isEmpty());
        QVERIFY(!f->window->Windows().Loaded<frmTipWizard>());
        const Document &doc = f->window->State().DocumentTable.doc(1);
        QCOMPARE(doc.doc_temp_path, DataFilePath(QStringLiteral("qv~htmtemp.htm")));
        QVERIFY(doc.doc_save_path.isEmpty());
        QCOMPARE(doc.undo.Depth(), 1);
        QCOMPARE(doc.redo.Depth(), 0);
        QVERIFY(!f->window->MenuItem(QStringLiteral("undo"))->isEnabled());
        // Panel 3 holds the time and panel 2 the date, in the same forms that clockTexts and
        // clockDate check.
        QCOMPARE(f->window->StatusPanel(3)->text(), QStringLiteral("9:07 AM"));
        QCOMPARE(f->window->StatusPanel(2)->text(), QStringLiteral("Sat 12-12-2026"));
    }

    // Minutes become milliseconds by multiplying by 60000: 30 gives 1800000, and 32767, the
    // largest value the int16 field holds, gives 1966020000. Zero or a negative value leaves the
    // timer off with an interval of 0.
    void autosavePeriod_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<qint64>("interval");
        // clang-format off
        QTest::newRow("off") << 0 << qint64(0);
        QTest::newRow("one minute") << 1 << qint64(60000);
        QTest::newRow("half an hour") << 30 << qint64(1800000);
        QTest::newRow("largest") << 32767 << qint64(1966020000);
        QTest::newRow("negative is off") << -5 << qint64(0);
        // clang-format on
    }
    void autosavePeriod()
    {
        QFETCH(int, minutes);
        QFETCH(qint64, interval);
        OptionsRecord options;
        // autosave_minutes is 16 bits wide, so every row's value must stay in the int16 range or
        // the cast changes it.
        options.autosave_minutes = std::int16_t(minutes);
        StartWith(*f, options);
        QCOMPARE(f->window->Timer2().IsOn(), interval != 0);
        QCOMPARE(f->window->Timer2().IntervalMs(), interval);
    }

    // Splash and tips are on only when their option equals exactly 1; the last row shows that 2
    // switches both off.
    void splashThenTips_data()
    {
        QTest::addColumn<int>("splash");
        QTest::addColumn<int>("tips");
        QTest::addColumn<bool>("splashShown");
        QTest::addColumn<bool>("tipsShown");
        // clang-format off
        QTest::newRow("both") << 1 << 1 << true << true;
        QTest::newRow("splash only") << 1 << 0 << true << false;
        QTest::newRow("tips only") << 0 << 1 << false << true;
        QTest::newRow("only the value 1 counts") << 2 << 2 << false << false;
        // clang-format on
    }
    void splashThenTips()
    {
        QFETCH(int, splash);
        QFETCH(int, tips);
        QFETCH(bool, splashShown);
        QFETCH(bool, tipsShown);
        OptionsRecord options;
        options.show_splash = std::int16_t(splash);
        options.show_tips = std::int16_t(tips);
        bool tipsBeforeSplashClosed = false;
        // The handler runs when the splash is shown. It records whether the tip window is already
        // loaded, then clicks the splash's label, which unloads it.
        if (splashShown)
            f->On<start_up>([&](start_up &w) {
                tipsBeforeSplashClosed = f->Loaded<frmTipWizard>() != nullptr;
                QTest::mouseClick(w.Label2, Qt::LeftButton);
            });
        StartWith(*f, options);
        QCOMPARE(f->runner.shown.contains(WindowName<start_up>()), splashShown);
        // Tips must never be loaded while the splash is still up; they come only after it is gone.
        QVERIFY(!tipsBeforeSplashClosed);
        QVERIFY(!f->Loaded<start_up>()); // a click unloads it
        auto *tip = f->Loaded<frmTipWizard>();
        QCOMPARE(tip != nullptr && tip->isVisible(), tipsShown);
    }

    // The background color goes to BackColor and the text color to SelColor, and the font name is
    // trimmed of its spaces. Bold flags are true only for -1, so bold_tags = 1 leaves tag_bold
    // off.
    void optionsReachTheEditor()
    {
        OptionsRecord options;
        options.text_color = RGB(255, 255, 255);
        options.background_color = RGB(0, 0, 0);
        options.bold_text = -1;
        options.bold_tags = 1; // only -1 counts
        options.editor_font = QStringLiteral("  Monospace  ");
        StartWith(*f, options);
        QCOMPARE_COLOR(f->Editor().BackColor(), RGB(0, 0, 0));
        QCOMPARE_COLOR(f->Editor().SelColor(), RGB(255, 255, 255));
        QCOMPARE(f->Editor().SelFontName(), QStringLiteral("Monospace"));
        QVERIFY(f->window->State().text_bold);
        QVERIFY(!f->window->State().tag_bold);
    }

    // doc_path and the window title keep the stored path exactly as given, relative or absolute,
    // while doc_title is only its last component.
    void startupDocument_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("a file in a folder") << "pages/index.htm" << true << "index.htm";
        QTest::newRow("a missing file still names document 1") << "pages/gone.htm" << false << "gone.htm";
        QTest::newRow("a name without a folder is its own title") << "plain.txt" << true << "plain.txt";
        QTest::newRow("a folder that does not exist") << "/nonexistent/dir/x.htm" << false << "x.htm";
        QTest::newRow("a missing file is created empty") << "new.htm" << false << "new.htm";
        // clang-format on
    }
    void startupDocument()
    {
        QFETCH(QString, stored);
        QFETCH(bool, exists);
        QFETCH(QString, title);
        // The file is written with CRLF line ends and a UTF-8 é. The editor must show it with LF
        // ends and é decoded, so reading both normalizes line ends and decodes UTF-8.
        if (exists)
            WriteBytes(stored, "<HTML>\r\n<BODY>caf\xc3\xa9</BODY>\r\n</HTML>\r\n");
        OptionsRecord options;
        options.startup_document = stored;
        StartWith(*f, options);
        const Document &doc = f->window->State().DocumentTable.doc(1);
        QCOMPARE(doc.doc_title, title);
        QCOMPARE(doc.doc_path, stored);
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (") + stored + QLatin1Char(')'));
        QVERIFY(doc.doc_save_path.isEmpty());
        QCOMPARE(f->Editor().Text(), exists ? QStringLiteral("<HTML>\n<BODY>caf\u00e9</BODY>\n</HTML>\n") : QString());
        // A missing file is created where its folder exists.
        QCOMPARE(QFileInfo(stored).isFile(), exists || QFileInfo(stored).dir().exists());
        // "new.htm" has no folder part, so it lands in the current folder and must be created
        // empty. "/nonexistent/dir/x.htm" is never created because its folder is absent.
        if (!exists && QFileInfo(stored).isFile())
            QCOMPARE(QFileInfo(stored).size(), 0);
    }

    // A start-up document that is there but cannot be read is reported once, and document 1 stays
    // untitled: Save then offers a new name and never writes over the file.
    void unreadableStartupDocumentIsNeverSavedOver_data()
    {
        // The reason text is compared exactly. A file one byte over the 268435456-byte cap reports
        // both numbers, and every other kind fails the regular-file check.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("over the size cap") << "large" << "The file is too large (268435457 bytes; at most 268435456).";
        QTest::newRow("a folder") << "folder" << "It is not a regular file.";
        QTest::newRow("a named pipe") << "pipe" << "It is not a regular file.";
        QTest::newRow("a device") << "device" << "It is not a regular file.";
        QTest::newRow("a link to nothing") << "dangling" << "It is not a regular file.";
        // clang-format on
    }
    void unreadableStartupDocumentIsNeverSavedOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The path is absolute, so the reported text and the later checks name the same entry
        // whichever folder Save uses.
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("index.htm"));
        if (kind == u"large") {
            QFile sparse(path);
            // Resizing past the cap makes a file of that size without writing its bytes. The &&
            // makes the resize run only after the open succeeds.
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(kDocumentSizeCap + 1));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // The device case is a link to /dev/zero, a character device. The dangling case points
            // to gone.htm, which must never come into being.
            QVERIFY(QFile::link(kind == u"device" ? QStringLiteral("/dev/zero") : QStringLiteral("gone.htm"), path));
        }
        // Taken before start-up so that the checks after Save can show the entry was left
        // untouched.
        const QFileInfo before(path);
        OptionsRecord options;
        options.startup_document = path;
        // One Ok is queued for the single error box expected.
        f->messages.Answer(MsgAnswer::Ok);
        StartWith(*f, options);
        QCOMPARE(f->messages.boxes.size(), 1);
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("The start-up document %1 could not be opened: %2").arg(path, reason),
                              MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")}));
        const Document &doc = f->window->State().DocumentTable.doc(1);
        QCOMPARE(doc.doc_title, QStringLiteral("Untitled1"));
        QCOMPARE(doc.doc_path, QStringLiteral("Untitled1"));
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        QCOMPARE(f->Editor().Text(), QString());

        // Ctrl+S, then OK on the name offered.
        OnSaveAs(*f, QDir::currentPath());
        f->window->Cmds().Run(QStringLiteral("save"));
        // Document 1 has no save path, so Save asks for a new name and writes Untitled1.htm, empty
        // like the editor.
        QCOMPARE(ReadBytes(QStringLiteral("Untitled1.htm")), QByteArray());
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
        // gone.htm would exist had anything written through the dangling link.
        QVERIFY(!QFileInfo::exists(QStringLiteral("gone.htm")));
        // Still exactly one box, so the save raised no second error.
        QCOMPARE(f->messages.boxes.size(), 1);
    }

    // Every data file gets the same few bytes, and start-up must still reach the untitled window
    // with them in place.
    void corruptDataFilesNeverStopTheProgram()
    {
        for (const QString &name :
             {kOptionsFileName, kCustomTagFileName, kBrowserListFileName, kDefaultBrowserFileName})
            WriteBytes(DataFilePath(name), Bytes({0x02, 0x00, 0xff, 0x7f, 0xff, 0xff, 0x10}));
        f->Start();
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
    }

    void tipWindow()
    {
        // 0.99 from the random source picks tip 9, the last. Command1 steps to the next tip and
        // wraps from 9 back to 1.
        f->random = FixedRandom({0.99}); // opens with tip 9
        f->window->MenuItem(QStringLiteral("tip_wizard"))->trigger();
        auto *tip = f->Loaded<frmTipWizard>();
        QVERIFY(tip && tip->isVisible());
        QCOMPARE(tip->ShownTip(), 9);
        QVERIFY(tip->Label2->text().startsWith(QStringLiteral("If you are using more than one web browser")));
        QStringList seen;
        for (int i = 0; i < 10; ++i) {
            tip->Command1->click();
            seen << QString::number(tip->ShownTip());
        }
        QCOMPARE(seen.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,8,9,1"));
        tip->Command2->click();
        QVERIFY(!tip->isVisible());
        // Command2 only hid the window, so the menu item shows the same loaded instance again
        // rather than a new one.
        f->window->MenuItem(QStringLiteral("tip_wizard"))->trigger();
        QCOMPARE(f->Loaded<frmTipWizard>(), tip);
        QCOMPARE(tip->ShownTip(), 1);
        QVERIFY(tip->isVisible());
    }

    // The list shows each document as " n - title". Clicking an entry switches to that document
    // and unloads the list.
    void pageList()
    {
        QTest::keyClicks(&f->Editor(), QStringLiteral("one"));
        f->window->Docs().AppendNewDocument(true);
        QTest::keyClicks(&f->Editor(), QStringLiteral("two"));
        QStringList items;
        f->On<view_pages_window>([&](view_pages_window &w) {
            QListWidget *list = w.List1;
            items = Entries(*list);
            // The click lands at the centre of entry 0, which is document 1.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        });
        f->window->Cmds().Run(QStringLiteral("viewpages"));
        QCOMPARE(items, QStringList({QStringLiteral(" 1 - Untitled1"), QStringLiteral(" 2 - Untitled2")}));
        QCOMPARE(f->window->State().DocumentTable.current_doc, 1);
        QCOMPARE(f->Editor().Text(), QStringLiteral("one"));
        QVERIFY(!f->Loaded<view_pages_window>());
        // Undo is enabled here because "one" was typed into document 1, unlike a fresh document.
        QVERIFY(f->window->MenuItem(QStringLiteral("undo"))->isEnabled());
    }

    // The list is gone at the first click of a double click: the second click, which the window
    // system delivers to the tag toolbar beneath, inserts nothing; a click after the double-click
    // interval works again.
    void pageListDoubleClickEndsAtTheList()
    {
        // The window must be shown and active so that mouse events reach the real toolbar button.
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        auto *lineBreak = f->window->findChild<QAction *>(QStringLiteral("Toolbar3_2"));
        QVERIFY(lineBreak);
        QWidget *beneath = f->window->Views().TagBar(1)->widgetForAction(lineBreak);
        QVERIFY(beneath && beneath->isVisible());
        f->On<view_pages_window>([beneath](view_pages_window &w) {
            // The entry lies over the button.
            QListWidget *list = w.List1;
            const QPoint entry = list->visualItemRect(list->item(0)).center();
            // The list window moves by the on-screen distance from the entry's centre to the
            // button's centre, so the clicked entry lies exactly over the button.
            w.move(w.pos() + beneath->mapToGlobal(beneath->rect().center()) - list->viewport()->mapToGlobal(entry));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
        });
        f->window->Cmds().Run(QStringLiteral("viewpages"));
        QVERIFY(!f->Loaded<view_pages_window>());
        // The rest of the double click, as the window system delivers it to the window beneath.
        QTest::mouseDClick(beneath, Qt::LeftButton);
        QTest::mouseRelease(beneath, Qt::LeftButton);
        // The editor is still empty, so neither the double click nor its release reached the
        // line-break action.
        QCOMPARE(f->Editor().Text(), QString());
        // Clicks are retried for up to 5000 ms, so one arrives after the double-click interval has
        // passed and inserts text.
        QTRY_VERIFY_WITH_TIMEOUT((QTest::mouseClick(beneath, Qt::LeftButton), !f->Editor().Text().isEmpty()), 5000);
    }

    // Answering No to the exit question keeps the window shown and the preview page on disk, and
    // the program does not end.
    void exitAnsweredNoKeepsEverything()
    {
        const QString page = f->window->State().DocumentTable.doc(1).doc_temp_path;
        WriteBytes(page, "preview");
        f->window->show();
        f->messages.Answer(MsgAnswer::No);
        f->window->Cmds().Run(QStringLiteral("exit"));
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("Are you sure you want to exit Quorvane?"), MsgButtons::YesNo,
                              MsgIcon::Exclamation, QStringLiteral("Exit Quorvane")}));
        QVERIFY(f->window->isVisible());
        QVERIFY(QFile::exists(page));
        QCOMPARE(f->ended, 0);
    }

    // Yes ends the program once, removes document 1's preview page, unloads the tip window and
    // writes the browser list. One browser was added, so the file is one record long.
    void exitAnsweredYesCleansUpAndWritesTheBrowserList()
    {
        f->window->show();
        f->window->MenuItem(QStringLiteral("tip_wizard"))->trigger();
        const QString page = f->window->State().DocumentTable.doc(1).doc_temp_path;
        WriteBytes(page, "preview");
        BrowserTable &browsers = f->window->State().BrowserTable;
        browsers.browser_names << QStringLiteral("firefox");
        browsers.browser_paths << QStringLiteral("/usr/bin/firefox");
        f->messages.Answer(MsgAnswer::Yes);
        f->window->Cmds().Run(QStringLiteral("exit"));
        QCOMPARE(f->ended, 1);
        QVERIFY(!QFile::exists(page));
        QVERIFY(!f->Loaded<frmTipWizard>());
        QCOMPARE(ReadBytes(DataFilePath(kBrowserListFileName)).size(), kBrowserRecordSize);
    }

    // Browsers added during the run would be lost without a word: a list that cannot be written
    // is reported, and the program still ends.
    void exitSaysWhenTheBrowserListCannotBeWritten()
    {
        // A folder put where the list file goes makes the write fail.
        const QString list = DataFilePath(kBrowserListFileName);
        QVERIFY(QFile::remove(list));
        QVERIFY(QDir().mkdir(list));
        BrowserTable &browsers = f->window->State().BrowserTable;
        browsers.browser_names << QStringLiteral("firefox");
        browsers.browser_paths << QStringLiteral("/usr/bin/firefox");
        // Two answers are queued in order: Yes to the exit question, then Ok to the error box that
        // follows it.
        f->messages.Answer(MsgAnswer::Yes);
        f->messages.Answer(MsgAnswer::Ok);
        f->window->Cmds().Run(QStringLiteral("exit"));
        QCOMPARE(f->messages.boxes.size(), 2);
        // Box 0 is the exit question and box 1 is the error.
        const RecordedBox box = f->messages.boxes.value(1);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The list of web browsers could not be saved to %1: ").arg(list)),
                 qPrintable(box.text));
        QCOMPARE(f->ended, 1);
    }

    // Times use a 12-hour form with AM/PM and no leading zero on the hour. Hour 0 shows as 0
    // rather than 12, while noon shows as 12 PM.
    void clockTexts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("just after midnight") << QTime(0, 5) << "0:05 AM";
        QTest::newRow("morning") << QTime(9, 7) << "9:07 AM";
        QTest::newRow("noon") << QTime(12, 30) << "12:30 PM";
        QTest::newRow("afternoon") << QTime(13, 5) << "1:05 PM";
        QTest::newRow("last minute") << QTime(23, 59) << "11:59 PM";
        // clang-format on
    }
    void clockTexts()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(ClockTimeText(time), text);
    }

    // Dates show a three-letter weekday, then month-day-year with month and day padded to two
    // digits.
    void clockDate()
    {
        QCOMPARE(ClockDateText(QDate(2026, 12, 13)), QStringLiteral("Sun 12-13-2026"));
        QCOMPARE(ClockDateText(QDate(2027, 1, 2)), QStringLiteral("Sat 01-02-2027"));
    }
};

QV_REGISTER_TEST(TstStartup)
#include "tst_startup.moc"
