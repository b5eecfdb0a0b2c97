// Opening documents through the open window and its preview, files that come back byte for byte
// when opened and saved unchanged, what a killed save left beside an opened file, and the keyboard
// in the four file windows.
#include "app/editingarea.h"
#include "app/open_dialog.h"
#include "app/project_open_dialog.h"
#include "app/project_saveas_dialog.h"
#include "app/saveas_dialog.h"
#include "core/commands.h"
#include "core/projectfile.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "shellsteps.h"
#include "support/bytes.h"
#include "support/keyboard.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>
#include <sys/file.h>

namespace
{
// The open window shows folder, the file is selected as a click does, then steps run.
void OnOpen(WindowFixture &f, const QString &folder, const QString &name, std::function<void(open_dialog &)> steps)
{
    // The lambda runs later, when the open window is shown after OnOpen has returned, so folder,
    // name and steps are captured by value. If a QVERIFY fails, the lambda returns before steps
    // run.
    f.On<open_dialog>([folder, name, steps](open_dialog &d) {
        // The folder must be listed before SelectFile can find the file in it; QVERIFY2 prints the
        // missing name.
        QVERIFY(d.Chooser().SetFolder(folder));
        QVERIFY2(d.Chooser().SelectFile(name), qPrintable(name));
        steps(d);
    });
}

void Open(WindowFixture &f, const QString &folder, const QString &name)
{
    // Command1 is the window's OK button, as okWithoutAFileAsksForOne shows.
    OnOpen(f, folder, name, [](open_dialog &d) { d.Command1->click(); });
    // The handler is registered before Menu shows the window, since the window is modal and runs
    // it on showing.
    Menu(f, "open");
}

// The exact text of the box shown when a chosen file cannot be loaded;
// aFileGoneBeforeOkIsALoadErrorAndNotCreated compares it in full.
const QString kLoadError =
    QStringLiteral("There was an error loading the file. The file may not be in a format Quorvane can read.");
} // namespace

class TstFiles : public WindowTestBase
{
    Q_OBJECT
private slots:
    void openedAndSavedUnchangedIsByteIdentical_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n");
        QTest::newRow("UTF-8 without a mark") << QByteArray("<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n<p>\xC2\xA0</p>\n");
        QTest::newRow("CR LF line breaks") << QByteArray("<html>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n");
        QTest::newRow("LF line breaks") << QByteArray("<html>\n<body>\n\n</body>\n</html>\n");
        // These bytes are not valid UTF-8, so the round trip shows the file is written back
        // without re-encoding.
        QTest::newRow("Windows-1252 with bytes above 127") << QByteArray("<p>caf\xE9 \x80 \x93quoted\x94 non\xA0" "breaking</p>\r\n");
        QTest::newRow("no final line break") << QByteArray("<p>one</p>\n<p>two</p>");
        // An empty file must open as empty text and save as zero bytes.
        QTest::newRow("empty file") << QByteArray();
        // clang-format on
    }
    void openedAndSavedUnchangedIsByteIdentical()
    {
        QFETCH(QByteArray, bytes);
        const QString site = Folder(QStringLiteral("site"));
        const QString path = site + QStringLiteral("/page.htm");
        WriteBytes(path, bytes);

        Open(*f, site, QStringLiteral("page.htm"));
        // Only emptiness is compared here; byte identity is checked on disk after saving.
        QCOMPARE(f->Editor().Text().isEmpty(), bytes.isEmpty());
        // Save knows no name yet: it asks through Save As, which offers the file's own name.
        f->On<saveas_dialog>([&site](saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(site));
            d.Command1->click();
        });
        // The file already exists, so Save As asks to overwrite; the answer is given before the
        // question appears.
        f->messages.Answer(MsgAnswer::Yes);
        Menu(*f, "save");
        // QList::value returns a default box when none was shown, so a missing box fails the
        // compare instead of indexing out of range.
        QCOMPARE(f->messages.boxes.value(0).title, QStringLiteral("Overwrite"));
        QCOMPARE(ReadBytes(path), bytes);
        // And Save with the name now known writes the same bytes again.
        Menu(*f, "save");
        QCOMPARE(ReadBytes(path), bytes);
    }

    void openMakesANewDocumentNamedAfterTheFile()
    {
        const QString site = Folder(QStringLiteral("site"));
        const QString path = site + QStringLiteral("/index.htm");
        WriteBytes(path, "<p>hello</p>\n");
        // A file with the shared preview page's name in the current directory, which opening a
        // file must remove (checked below).
        const QString sharedPage = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(sharedPage, "scratch");
        f->Editor().SetText(QStringLiteral("first page"));

        Open(*f, site, QStringLiteral("index.htm"));
        const DocumentTable &table = f->window->Docs().Table();
        // Opening adds a second document instead of replacing the first; documents are numbered
        // from 1, so the new one is 2.
        QCOMPARE(table.doc_count(), 2);
        QCOMPARE(table.current_doc, 2);
        QCOMPARE(f->Editor().Text(), QStringLiteral("<p>hello</p>\n"));
        QCOMPARE(Current(*f).doc_title, QStringLiteral("index.htm"));
        QCOMPARE(Current(*f).doc_path, path);
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (%1)").arg(path));
        // The document's preview page moves beside the opened file, into its folder.
        QCOMPARE(Current(*f).doc_temp_path, site + QStringLiteral("/qv~htmtemp.htm"));
        // An empty save path is why Save asks for a name below.
        QVERIFY(Current(*f).doc_save_path.isEmpty());
        QCOMPARE(table.doc(1).doc_text.Text(), QStringLiteral("first page"));
        QVERIFY(!QFile::exists(sharedPage));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished opening document"));
        QVERIFY(!f->Loaded<open_dialog>()->isVisible());

        // Save of an opened document asks for a name first.
        f->On<saveas_dialog>([](saveas_dialog &d) { d.Command2->click(); });
        Menu(*f, "save");
        // Command2 closes the Save As window without saving, so the file keeps its bytes.
        QCOMPARE(ReadBytes(path), QByteArray("<p>hello</p>\n"));
    }

    // A save killed between naming its new file and renaming it leaves that file, holding the whole
    // text, beside the document: opening a file there removes it, not waiting for the next save into
    // the folder. A user's own file of a like name, and one another editor is writing, stay.
    void openingAFileRemovesWhatAKilledSaveLeftBeside_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("Open Document") << "open";
        QTest::newRow("Open Project") << "project";
        QTest::newRow("the start-up document") << "start-up";
        // clang-format on
    }
    void openingAFileRemovesWhatAKilledSaveLeftBeside()
    {
        QFETCH(QString, how);
        const QString site = Folder(QStringLiteral("site"));
        WriteBytes(site + QStringLiteral("/index.htm"), "<p>hello</p>\n");
        // The one leftover that must go; every name in kept must stay.
        const QString left = site + QStringLiteral("/.qv~0123456789abcdef.tmp");
        const QStringList kept = {QStringLiteral(".qv~fedcba9876543210.tmp"), QStringLiteral(".qv~notes"),
                                  QStringLiteral(".qv~0123456789abcdef"), QStringLiteral("index.htm")};
        // index.htm is already written above, so only the first three kept names and the leftover
        // are created here.
        for (const QString &name : kept.mid(0, 3) + QStringList{QStringLiteral(".qv~0123456789abcdef.tmp")})
            WriteBytes(site + u'/' + name, "<p>the whole text of a save</p>\n");
        // An exclusive, non-blocking flock on the first kept file stands in for another editor
        // writing it; 0 means the lock was taken. The lock holds while held stays open, until the
        // slot ends.
        QFile held(site + u'/' + kept[0]);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        if (how == u"open") {
            Open(*f, site, QStringLiteral("index.htm"));
        } else if (how == u"project") {
            // A project listing index.htm by its full path, written as site.qvj in the current
            // directory for the project window to open.
            const std::optional<QByteArray> project =
                EncodeProject({{QStringLiteral("index.htm"), site + QStringLiteral("/index.htm")}});
            WriteBytes(DataFilePath(QStringLiteral("site.qvj")), *project);
            f->On<project_open_dialog>([this](project_open_dialog &d) {
                QVERIFY(d.Chooser().SetFolder(f->Path()));
                QVERIFY(d.Chooser().SelectFile(QStringLiteral("site.qvj")));
                d.Command1->click();
            });
            Menu(*f, "openproject");
        } else {
            // The start-up path opens the file at launch, without any window.
            OptionsRecord options;
            options.startup_document = site + QStringLiteral("/index.htm");
            StartWith(*f, options);
        }
        QCOMPARE(f->Editor().Text(), QStringLiteral("<p>hello</p>\n"));
        QVERIFY(!QFileInfo::exists(left));
        QStringList expected = kept;
        // entryList with QDir::Name returns names sorted, so the expected list is sorted to match.
        // QDir::Hidden is needed because the names start with a dot.
        expected.sort();
        QCOMPARE(QDir(site).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void doubleClickOnAFileOpensIt()
    {
        // The file goes in the current directory, which the open window lists through f->Path().
        WriteBytes(DataFilePath(QStringLiteral("a.htm")), "A");
        OnOpen(*f, f->Path(), QStringLiteral("a.htm"), [](open_dialog &d) {
            // What the window system delivers: a click, then the double click and its release.
            const QPoint at = d.File1->visualItemRect(d.File1->item(0)).center();
            QTest::mouseClick(d.File1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(d.File1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(d.File1->viewport(), Qt::LeftButton, {}, at);
        });
        Menu(*f, "open");
        // The double click alone opened the file; no OK was pressed.
        QCOMPARE(f->Editor().Text(), QStringLiteral("A"));
        QCOMPARE(Current(*f).doc_title, QStringLiteral("a.htm"));
    }

    void okWithoutAFileAsksForOne()
    {
        // isVisible is read right after the click, before the handler returns, to show that OK
        // kept the window open.
        bool stayedOpen = false;
        // Pre-answers the "Select File" box that OK raises without a file.
        f->messages.Answer(MsgAnswer::Ok);
        f->On<open_dialog>([&stayedOpen](open_dialog &d) {
            d.Command1->click();
            stayedOpen = d.isVisible();
        });
        Menu(*f, "open");
        QVERIFY(stayedOpen);
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("Please select a file to open."), MsgButtons::Ok, MsgIcon::Exclamation,
                              QStringLiteral("Select File")}));
        // No document was added; only the first one remains.
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
    }

    void aFileGoneBeforeOkIsALoadErrorAndNotCreated()
    {
        const QString path = DataFilePath(QStringLiteral("gone.htm"));
        WriteBytes(path, "x");
        OnOpen(*f, f->Path(), QStringLiteral("gone.htm"), [path](open_dialog &d) {
            // Unticking Check1 turns the preview on, which makes the reset checked at the end of
            // the slot meaningful.
            d.Check1->setChecked(false);
            // The file disappears after it was selected but before OK, so the load fails at OK.
            QFile::remove(path);
            d.Command1->click();
        });
        f->messages.Answer(MsgAnswer::Ok);
        Menu(*f, "open");
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{kLoadError, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")}));
        // The failed open must not create an empty file at that path.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
        // The window title still names the first, untitled document.
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        QVERIFY(f->window->StatusPanel(1)->text() != QStringLiteral("Finished opening document"));

        // The window unloaded itself: its next showing starts with the preview off again.
        QVERIFY(!f->Loaded<open_dialog>());
        bool previewOff = false;
        f->On<open_dialog>([&previewOff](open_dialog &d) {
            // Preview off shows both as Check1 ticked and as preview_off equal to 1.
            previewOff = d.Check1->isChecked() && d.preview_off == 1;
            d.Command2->click();
        });
        Menu(*f, "open");
        QVERIFY(previewOff);
    }

    void openWithAFullTableIsRefusedAndChangesNothing()
    {
        WriteBytes(DataFilePath(QStringLiteral("page.htm")), "page");
        const QString sharedPage = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(sharedPage, "scratch");
        // Appends documents until IsFull, so the table is at kCapacity before Open.
        while (!f->window->Docs().Table().IsFull())
            f->window->Docs().AppendNewDocument(true);
        // Text in the last document, which a refused open must leave untouched.
        f->Editor().SetText(QStringLiteral("last page"));
        const QString title = Current(*f).doc_title;

        bool stayedOpen = false;
        OnOpen(*f, f->Path(), QStringLiteral("page.htm"), [&stayedOpen](open_dialog &d) {
            d.Command1->click();
            stayedOpen = d.isVisible();
        });
        f->messages.Answer(MsgAnswer::Ok);
        Menu(*f, "open");
        QCOMPARE(f->messages.boxes.value(0).title, QStringLiteral("Too Many Pages"));
        const DocumentTable &table = f->window->Docs().Table();
        QCOMPARE(table.doc_count(), DocumentTable::kCapacity);
        // Documents are numbered from 1, so the current one stays the last at kCapacity.
        QCOMPARE(table.current_doc, DocumentTable::kCapacity);
        QCOMPARE(Current(*f).doc_title, title);
        QCOMPARE(f->Editor().Text(), QStringLiteral("last page"));
        // A refused open does not remove the shared preview page, unlike a successful one.
        QVERIFY(QFile::exists(sharedPage));
        QVERIFY(stayedOpen);
    }

    void aDocumentNamedLikeThePreviewPageIsNeverDeleted()
    {
        // The user's document carries the preview page's name, so opening it makes its preview
        // path the document itself.
        const QString own = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(own, "<p>my page</p>");
        Open(*f, f->Path(), QStringLiteral("qv~htmtemp.htm"));
        QCOMPARE(ReadBytes(own), QByteArray("<p>my page</p>"));

        // Saving it elsewhere drops its old preview page, which is the user's file.
        const QString web = Folder(QStringLiteral("web"));
        f->On<saveas_dialog>([&web](saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(web));
            d.Text1->setText(QStringLiteral("copy.htm"));
            d.Command1->click();
        });
        // Save As into another folder moves the preview path there (checked below). The old path
        // is the user's file, so it must not be deleted.
        Menu(*f, "saveas");
        QCOMPARE(ReadBytes(own), QByteArray("<p>my page</p>"));
        QCOMPARE(Current(*f).doc_temp_path, web + QStringLiteral("/qv~htmtemp.htm"));
    }

    void previewShowsTheClickedFileOnceEnabled()
    {
        WriteBytes(DataFilePath(QStringLiteral("a.htm")), "<p>A</p>");
        WriteBytes(DataFilePath(QStringLiteral("b.htm")), "<p>B</p>");
        // The page the open window's preview writes the selected file to, in the current
        // directory.
        const QString page = DataFilePath(QStringLiteral("qv_media_temp.htm"));
        bool previewBeforeUntick = true;
        QByteArray shownBytes;
        QUrl shownUrl;
        OnOpen(*f, f->Path(), QStringLiteral("a.htm"), [&](open_dialog &d) {
            // With the preview off, no page may exist and the browser may not have been shown yet.
            previewBeforeUntick = QFile::exists(page) || d.WebBrowser1->ShowCount() > 0;
            d.Check1->click();
            d.Chooser().SelectFile(QStringLiteral("b.htm"));
            // Bytes and URL are read inside the handler, while the window is open; closing it
            // removes the page (checked below).
            shownBytes = ReadBytes(page);
            shownUrl = d.WebBrowser1->Url();
            d.Command2->click();
        });
        Menu(*f, "open");
        QVERIFY(!previewBeforeUntick);
        QCOMPARE(shownBytes, QByteArray("<p>B</p>"));
        QCOMPARE(shownUrl, QUrl::fromLocalFile(page));
        QCOMPARE(f->window->State().media_preview_path, page);
        // Closing the window with Command2 deletes the preview page and opens no document.
        QVERIFY(!QFile::exists(page));
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
    }
};

// Enter in a file window: in the folder list it opens the folder and presses nothing, so a name
// typed or a file chosen before is never saved or opened by it; on the file framed in the file list
// (chosen or not), and in the name box, it does what OK does.
class TstFileWindowKeys : public WindowTestBase
{
    Q_OBJECT
private slots:
    // written is the file a save window must produce in sub from the name "named". Save As adds
    // ".htm", while Save Project As writes "named" unchanged.
    void enterInTheFolderListOpensTheFolder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("written"); // by the save windows, from the name "named"
        // clang-format off
        QTest::newRow("Open") << WindowName<open_dialog>() << "open" << "";
        QTest::newRow("Save As") << WindowName<saveas_dialog>() << "saveas" << "named.htm";
        QTest::newRow("Open Project") << WindowName<project_open_dialog>() << "openproject" << "";
        QTest::newRow("Save Project As") << WindowName<project_saveas_dialog>() << "saveprojectas" << "named";
        // clang-format on
    }
    void enterInTheFolderListOpensTheFolder()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(QString, written);
        const QString sub = Folder(QStringLiteral("sub"));
        const QString page = sub + QStringLiteral("/page.htm");
        WriteBytes(page, "<p>in sub</p>");
        // In the current directory: what OK would have taken had Enter pressed it.
        WriteBytes(DataFilePath(QStringLiteral("here.htm")), "<p>here</p>");
        // The same project goes in sub and in the current directory, so either Enter outcome has a
        // project to open.
        const QByteArray project = *EncodeProject({{QStringLiteral("page.htm"), page}});
        WriteBytes(sub + QStringLiteral("/site.qvj"), project);
        WriteBytes(DataFilePath(QStringLiteral("here.qvj")), project);
        const bool saving = !written.isEmpty();
        // Save Project As first asks to save the pages: the box is answered Ok, and the Save As
        // that follows saves into sub.
        if (command == QLatin1String("saveprojectas")) {
            f->messages.Answer(MsgAnswer::Ok); // save the pages first
            f->On<saveas_dialog>([&sub](saveas_dialog &d) {
                QVERIFY(d.Chooser().SetFolder(sub));
                d.Command1->click();
            });
        }
        // A snapshot of the current directory proves Enter neither saved nor created anything
        // there.
        const QStringList filesBefore = QDir().entryList(QDir::Files);
        QString folderAfterEnter;
        bool stayedOpen = false;
        int boxesAfterEnter = -1;
        const auto steps = [&](FileWindow &d) {
            // Keys go to the active window, so the slot waits for it before pressing any.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Save windows get a name typed, while open windows get a file chosen; either one is
            // what a wrongly pressed OK would act on.
            if (saving)
                d.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("named"));
            else
                QVERIFY(d.Chooser().SelectFile(window == WindowName<open_dialog>() ? QStringLiteral("here.htm")
                                                                                   : QStringLiteral("here.qvj")));
            QTreeWidgetItem *subItem = nullptr;
            // Searches the folder tree for the "sub" entry, since its position depends on what the
            // tree lists.
            for (QTreeWidgetItemIterator it(d.Dir1); *it; ++it)
                if ((*it)->text(0) == QLatin1String("sub"))
                    subItem = *it;
            QVERIFY(subItem);
            d.Dir1->setFocus();
            d.Dir1->setCurrentItem(subItem);
            QTest::keyClick(d.Dir1, Qt::Key_Return);
            // State is read right after Enter in the folder list, before the second Enter presses
            // OK.
            folderAfterEnter = d.Chooser().Folder();
            stayedOpen = d.isVisible();
            boxesAfterEnter = int(f->messages.boxes.size());

            // Enter where it belongs to the window presses OK.
            if (saving) {
                QLineEdit *name = d.findChild<QLineEdit *>(QStringLiteral("Text1"));
                name->setFocus();
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                // The file list frames its first file, without choosing it, as it takes the keyboard.
                d.File1->setFocus(Qt::TabFocusReason);
                QVERIFY(d.File1->selectedItems().isEmpty());
                QTest::keyClick(d.File1, Qt::Key_Return);
            }
        };
        f->runner.On(window, [&steps](FormWindow &w) {
            steps(*qobject_cast<FileWindow *>(&w));
            return 0;
        });
        // Boxes counted before the menu, so the save checks see only boxes raised since then.
        const int boxesBefore = int(f->messages.boxes.size());
        Menu(*f, command.toLatin1().constData());

        QCOMPARE(folderAfterEnter, sub);
        QVERIFY(stayedOpen);
        QCOMPARE(QDir().entryList(QDir::Files), filesBefore);
        if (saving) {
            // By the first Enter, the only box allowed is the one Save Project As raises
            // beforehand.
            QCOMPARE(boxesAfterEnter, boxesBefore + (command == QLatin1String("saveprojectas") ? 1 : 0));
            // OK wrote into sub, the folder that Enter in the folder list had opened.
            QVERIFY(QFile::exists(sub + QLatin1Char('/') + written));
        } else {
            QCOMPARE(boxesAfterEnter, 0);
            // In sub, the first file is page.htm for Open and site.qvj for Open Project, which
            // lists page.htm, so either way the opened document is the page in sub.
            QCOMPARE(Current(*f).doc_path, page);
            QCOMPARE(f->Editor().Text(), QStringLiteral("<p>in sub</p>"));
        }
    }

    void saveWindowsStartInTheNameBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("tabs"); // where Tab goes from there, round to the name box
        // clang-format off
        QTest::newRow("Save As") << WindowName<saveas_dialog>() << QStringList{"Combo2", "File1", "Dir1", "Drive1", "Combo1", "Command1", "Command2", "Text1"};
        QTest::newRow("Save Project As") << WindowName<project_saveas_dialog>() << QStringList{"Command1", "Command2", "File1", "Dir1", "Combo1", "Drive1", "Text1"};
        // clang-format on
    }
    // The name is what the user types first: the window takes the keyboard there at every showing,
    // and Tab reaches it before the buttons.
    void saveWindowsStartInTheNameBox()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, tabs);
        // A file each window lists.
        const QString listed =
            window == WindowName<saveas_dialog>() ? QStringLiteral("old.htm") : QStringLiteral("old.qvj");
        // An empty file, so each window lists something that SelectFile can choose.
        WriteBytes(DataFilePath(listed), "");
        // The main window on the screen takes the keyboard between the showings, as on a desktop.
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        // The second showing follows a file chosen with focus in the file list, proving the window
        // puts focus back in the name box.
        for (const char *showing : {"first showing", "after a file was chosen"}) {
            const auto steps = [&](FileWindow &d) {
                // Focus can arrive after the window is shown, so qWaitFor polls until it does;
                // showing names the failing case.
                QVERIFY2(QTest::qWaitFor([] { return FocusControl() == QLatin1String("Text1"); }), showing);
                QCOMPARE(TabWalk(int(tabs.size())), tabs);
                d.File1->setFocus();
                QVERIFY(d.Chooser().SelectFile(listed));
                d.Command2->click();
            };
            // The handler is registered again for each showing, since each ShowModal below runs
            // one.
            f->runner.On(window, [&](FormWindow &w) {
                steps(static_cast<FileWindow &>(w));
                return 0;
            });
            // Shows the window directly, without a menu or document step in between.
            f->Ctx().windows.ShowModal(window);
        }
    }
};

// The embedded browser as each preview needs it: a file the user only selects runs none of its
// scripts; the document's own preview behaves as a browser does.
class TstPreviewKinds : public QObject
{
    Q_OBJECT
private slots:
    void selectedFilesRunNoScriptsTheDocumentPreviewDoes()
    {
        TempCwd cwd;
        MainFixture f;
        // Set before Start, so the fixture builds with the real browser engine.
        f.realBrowser = true;
        f.Start();
        f.window->resize(800, 600);
        f.window->show();
        // The title reads "static" if the script does not run and "scripted" if it does.
        const QByteArray page = "<html><head><title>static</title>"
                                "<script>document.title = 'scripted';</script></head><body>x</body></html>";
        WriteBytes(DataFilePath(QStringLiteral("script.htm")), page);

        QString selectedTitle;
        f.runner.On<open_dialog>([&](FormWindow &w) {
            auto &d = static_cast<open_dialog &>(w);
            // The spy is made before the file is selected, so the finished load is not missed.
            QSignalSpy loaded(d.WebBrowser1, &BrowserView::LoadFinished);
            d.Check1->click();
            d.Chooser().SelectFile(QStringLiteral("script.htm"));
            // The QTRY macros return from the enclosing function on failure, so they run inside
            // their own lambda with a void return, not in the handler that returns int.
            [&] { QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 30000); }();
            selectedTitle = d.WebBrowser1->Engine()->title();
            d.Command2->click();
            return 0;
        });
        f.window->MenuItem(QStringLiteral("open"))->trigger();
        QCOMPARE(selectedTitle, QStringLiteral("static"));

        // The same page becomes the document's text, for the document preview to load.
        f.Editor().SetText(QString::fromUtf8(page));
        BrowserView *preview = f.window->Area().WebBrowser1;
        QSignalSpy loaded(preview, &BrowserView::LoadFinished);
        f.window->Cmds().Run(QStringLiteral("internalpreview"));
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 30000);
        // The title changes after the load finishes, so it is polled rather than read once.
        QTRY_COMPARE_WITH_TIMEOUT(preview->Engine()->title(), QStringLiteral("scripted"), 30000);
    }
};

QV_REGISTER_TEST(TstFiles)
QV_REGISTER_TEST(TstFileWindowKeys)
QV_REGISTER_TEST(TstPreviewKinds)
#include "tst_files.moc"
