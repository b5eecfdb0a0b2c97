// Save As, Save, autosave and Print: the names Save As writes and refuses, the overwrite question,
// Cancel, preview pages, writes that fail, and printing to a PDF file.
#include "app/autosavetimer.h"
#include "app/saveas_dialog.h"
#include "platform/datafiles.h"
#include "shellsteps.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each test drives the main window through the fixture f: it queues a handler for the Save As
// window with f->On and answers for message boxes with f->messages.Answer, then runs a menu
// command or a timer tick and checks the files written, the boxes recorded and the document's
// state.
class TstFilesSave : public WindowTestBase
{
    Q_OBJECT
private slots:
    // Each row is a title, a list entry, a typed name and the name Save As must write. For
    // example, title "a.b.c" with no entry chosen and nothing typed drops only ".c" and takes
    // ".htm", giving "a.b.htm".
    void saveAsName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("entry"); // extension list entry chosen, -1 none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("a new page is offered with .htm") << "Untitled3" << -1 << "" << "Untitled3.htm";
        QTest::newRow("the offered name takes the chosen extension") << "index.html" << -1 << "" << "index.htm";
        QTest::newRow("choosing Unix HTML offers .html") << "index" << 1 << "" << "index.html";
        QTest::newRow("a title with two dots loses only the last part") << "a.b.c" << -1 << "" << "a.b.htm";
        QTest::newRow("a name without extension gets the chosen one") << "x" << 1 << "index" << "index.html";
        // These three rows set the rule for typed names: a known extension is kept as typed,
        // whatever its case; an unknown one gets the chosen extension appended, so "notes.txt.bak"
        // becomes "notes.txt.bak.htm"; ".ini" is kept even when the list shows ".html".
        QTest::newRow("a known extension in capitals is kept") << "x" << -1 << "page.HTM" << "page.HTM";
        QTest::newRow("an unknown extension gets the chosen one") << "x" << -1 << "notes.txt.bak" << "notes.txt.bak.htm";
        QTest::newRow("ini stays whatever the list shows") << "x" << 1 << "setup.ini" << "setup.ini";
        // clang-format on
    }
    // The handler sets the folder, picks the list entry and types the name only when the row gives
    // them, then presses OK. The checks then show that the chosen name is used everywhere: the
    // file on disk, the title, the paths, the window caption and the status text.
    void saveAsName()
    {
        QFETCH(QString, title);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Current(*f).doc_title = title;
        f->Editor().SetText(QStringLiteral("<p>text</p>"));
        const QString web = Folder(QStringLiteral("web"));
        f->On<saveas_dialog>([&](saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(web));
            if (entry >= 0)
                d.Combo2->setCurrentIndex(entry);
            if (!typed.isEmpty())
                d.Text1->setText(typed);
            d.Command1->click();
        });
        // The flag is set to 1 first, so the check of 0 at the end shows that a completed Save As
        // clears it. A flag left at its default would pass that check without proving anything.
        f->window->State().saveas_cancelled = 1;
        Menu(*f, "saveas");
        const QString path = web + QLatin1Char('/') + written;
        QCOMPARE(ReadBytes(path), QByteArray("<p>text</p>"));
        QCOMPARE(Current(*f).doc_title, written);
        QCOMPARE(Current(*f).doc_path, path);
        QCOMPARE(Current(*f).doc_save_path, path);
        // The preview page's path follows the folder the document was saved into.
        QCOMPARE(Current(*f).doc_temp_path, web + QStringLiteral("/qv~htmtemp.htm"));
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (%1)").arg(path));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished saving current document"));
        QCOMPARE(f->window->State().saveas_cancelled, 0);
        // Saving writes the editor's text, while the document's stored text stays empty.
        QVERIFY(Current(*f).doc_text.Text().isEmpty()); // the stored text is not touched by saving
    }

    // A name is a name in the folder shown: one that would lead out of it, or that is no name, is
    // refused, nothing is written anywhere and the window stays open.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString notAName = QStringLiteral("\"%1\" is not a file name. Please type the name alone, without \"/\", "
                                                "and choose its folder in the Directory list.");
        const QString invalid = QStringLiteral("Invalid File Name");
        // clang-format off
        QTest::newRow("empty") << "" << "Please select a file to save in." << "Select File";
        QTest::newRow("up two folders") << "../../x.htm" << notAName.arg("../../x.htm") << invalid;
        QTest::newRow("into a subfolder") << "sub/x.htm" << notAName.arg("sub/x.htm") << invalid;
        QTest::newRow("a full path") << "%1/x.htm" << notAName << invalid;
        QTest::newRow("the folder itself") << "." << notAName.arg(".") << invalid;
        QTest::newRow("the parent folder") << ".." << notAName.arg("..") << invalid;
        // clang-format on
    }
    // The "%1" placeholder becomes the fixture's folder, so the "a full path" row types an
    // absolute path. The message is filled in with the name as typed after that replacement.
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, title);
        name.replace(QStringLiteral("%1"), f->Path());
        if (text.contains(QLatin1String("%1")))
            text = text.arg(name);
        // The chooser opens in a/b/c, with an existing "sub" below it. A name that leads up or
        // down would therefore reach a real folder below f->Path() if it were allowed, and the
        // file listing would show it.
        const QString inner = Folder(QStringLiteral("a/b/c"));
        Folder(QStringLiteral("a/b/c/sub"));
        const QStringList before = FilesBelow(f->Path());
        f->Editor().SetText(QStringLiteral("text"));
        bool stayedOpen = false;
        QString nameShown;
        // One Ok is queued for the single refusal box. Its text, buttons, icon and title are all
        // compared afterwards.
        f->messages.Answer(MsgAnswer::Ok);
        f->On<saveas_dialog>([&](saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(inner));
            d.Text1->setText(name);
            d.Command1->click();
            // The window's visibility and text are read right after OK, while it is still up.
            // Cancel then closes it, so that Menu returns.
            stayedOpen = d.isVisible();
            nameShown = d.Text1->text();
            d.Command2->click();
        });
        Menu(*f, "saveas");
        QCOMPARE(f->messages.boxes.value(0), (RecordedBox{text, MsgButtons::Ok, MsgIcon::Exclamation, title}));
        QVERIFY(stayedOpen);
        QCOMPARE(nameShown, name);
        // Nothing is written anywhere below the fixture's folder. Every refused name would resolve
        // inside it, so this one comparison covers every row.
        QCOMPARE(FilesBelow(f->Path()), before);
        QVERIFY(Current(*f).doc_save_path.isEmpty());
        QCOMPARE(Current(*f).doc_title, QStringLiteral("Untitled1"));
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry"); // what the name is: "file", "link" (to a file) or "dangling"
        QTest::addColumn<bool>("yes");
        // clang-format off
        QTest::newRow("a listed file, Yes replaces it") << "page.htm" << "file" << true;
        QTest::newRow("a listed file, No keeps it and the window") << "page.htm" << "file" << false;
        QTest::newRow("a file the pattern does not list is asked about too") << "notes.txt" << "file" << false;
        QTest::newRow("a link to nothing, No keeps the link") << "dl.htm" << "dangling" << false;
        QTest::newRow("a link to nothing, Yes replaces the link") << "dl.htm" << "dangling" << true;
        QTest::newRow("a link to a file, Yes writes the file it leads to") << "page.htm" << "link" << true;
        // clang-format on
    }
    // The name is a plain file holding "old", or a symbolic link to "outside/<name>". That target
    // holds "old" for a link to a file and is absent for a link to nothing.
    void overwriteQuestion()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QFETCH(bool, yes);
        const QString path = DataFilePath(name);
        // Where a link points: written only through a link to a file, never created.
        const QString target = DataFilePath(QStringLiteral("outside/") + name);
        QDir().mkpath(DataFilePath(QStringLiteral("outside")));
        if (entry == u"file")
            WriteBytes(path, "old");
        else
            QVERIFY(QFile::link(target, path));
        if (entry == u"link")
            WriteBytes(target, "old");
        f->Editor().SetText(QStringLiteral("new"));
        bool stayedOpen = false;
        QString nameShown;
        f->On<saveas_dialog>([&](saveas_dialog &d) {
            d.Text1->setText(name);
            d.Command1->click();
            stayedOpen = d.isVisible();
            nameShown = d.Text1->text();
        });
        f->messages.Answer(yes ? MsgAnswer::Yes : MsgAnswer::No);
        Menu(*f, "saveas");
        // The overwrite question is the only box. It comes for links to nothing too, and for files
        // the list's pattern would not show.
        QCOMPARE(f->messages.boxes.size(), 1);
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("This file already exists. Overwrite?"), MsgButtons::YesNo,
                              MsgIcon::Exclamation, QStringLiteral("Overwrite")}));
        // A link that leads to a file stays and the file gets the text; one to nothing is replaced,
        // and nothing is made where it pointed.
        if (entry == u"file")
            QCOMPARE(ReadBytes(path), yes ? QByteArray("new") : QByteArray("old"));
        else
            QCOMPARE(QFileInfo(path).isSymLink(), entry == u"link" || !yes);
        // With Yes, reading the name gives "new" in every case: the file itself, the file the link
        // leads to, or the file that replaced a link to nothing.
        if (yes)
            QCOMPARE(ReadBytes(path), QByteArray("new"));
        // A link to nothing never causes its target to be made, whatever the answer.
        if (entry == u"link")
            QCOMPARE(ReadBytes(target), yes ? QByteArray("new") : QByteArray("old"));
        else
            QCOMPARE(ReadBytes(target), QByteArray("(missing)"));
        // No leaves the window open with the typed name still in it, and the document unnamed. Yes
        // closes it and names the document.
        QCOMPARE(stayedOpen, !yes);
        QCOMPARE(nameShown, name);
        QCOMPARE(Current(*f).doc_save_path, yes ? path : QString());
    }

    void leavingSaveAsWithoutOkIsACancel_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("the close box") << "close";
        QTest::newRow("Esc") << "esc";
        // clang-format on
    }
    // Each of the three ways of leaving without OK sets the cancelled flag. Each also leaves the
    // document unnamed and titled "Untitled1", and writes no "Untitled1.htm".
    void leavingSaveAsWithoutOkIsACancel()
    {
        QFETCH(QString, how);
        f->On<saveas_dialog>([how](saveas_dialog &d) {
            if (how == QLatin1String("cancel"))
                d.Command2->click();
            else if (how == QLatin1String("close"))
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        Menu(*f, "saveas");
        QCOMPARE(f->window->State().saveas_cancelled, 1);
        QVERIFY(Current(*f).doc_save_path.isEmpty());
        QCOMPARE(Current(*f).doc_title, QStringLiteral("Untitled1"));
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        QVERIFY(!QFile::exists(DataFilePath(QStringLiteral("Untitled1.htm"))));
    }

    void saveAsMovesThePreviewPage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldPageKept");
        // clang-format off
        QTest::newRow("the old page is deleted") << "web" << "page.htm" << false;
        QTest::newRow("a page saved under the preview page's name keeps its file") << "." << "qv~htmtemp.htm" << true;
        // clang-format on
    }
    // A scratch preview page is made in the data folder before the save. After Save As, the
    // preview path points into the folder saved to. The old page is deleted unless the document
    // was saved under that very name, in which case it now holds the document.
    void saveAsMovesThePreviewPage()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, oldPageKept);
        const QString oldPage = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(oldPage, "scratch");
        f->Editor().SetText(QStringLiteral("document"));
        const QString target = QDir::cleanPath(Folder(folder));
        OnSaveAs(*f, target, name);
        // When the name already exists, as in the row that saves under the preview page's own
        // name, the overwrite question comes and is answered Yes.
        if (QFile::exists(target + QLatin1Char('/') + name))
            f->messages.Answer(MsgAnswer::Yes);
        Menu(*f, "saveas");
        QCOMPARE(QFile::exists(oldPage), oldPageKept);
        QCOMPARE(Current(*f).doc_temp_path, target + QStringLiteral("/qv~htmtemp.htm"));
        QCOMPARE(ReadBytes(target + QLatin1Char('/') + name), QByteArray("document"));
    }

    // Save As names the document first. The status is then set to "before" so that any status
    // message from Save would show. The list of windows shown proves Save opened no Save As of its
    // own.
    void saveWritesTheNamedDocumentQuietly()
    {
        f->Editor().SetText(QStringLiteral("one"));
        OnSaveAs(*f, f->Path(), QStringLiteral("page.htm"));
        Menu(*f, "saveas");
        f->window->StatusPanel(1)->setText(QStringLiteral("before"));
        f->Editor().SetText(QStringLiteral("two"));
        Menu(*f, "save");
        QCOMPARE(ReadBytes(DataFilePath(QStringLiteral("page.htm"))), QByteArray("two"));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("before"));
        QVERIFY(f->messages.boxes.isEmpty());
        QCOMPARE(f->runner.shown, QStringList{WindowName<saveas_dialog>()});
    }

    // Once the document has a name, a timer tick writes the editor's current text there and
    // reports it in the status panel.
    void autosaveWritesTheCurrentDocument()
    {
        OnSaveAs(*f, f->Path(), QStringLiteral("page.htm"));
        Menu(*f, "saveas");
        f->Editor().SetText(QStringLiteral("typed since"));
        emit f->window->Timer2().Elapsed();
        QCOMPARE(ReadBytes(DataFilePath(QStringLiteral("page.htm"))), QByteArray("typed since"));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Autosaving Done"));
    }

    // The first tick on an unnamed page opens Save As. The tick inside the handler checks that a
    // second tick does not reopen it, and Cancel then sets the cancelled flag.
    void autosaveOfANewPageAsksOnceForAName()
    {
        f->On<saveas_dialog>([this](saveas_dialog &d) {
            // A tick while the window is up does not open it again (the runner fails on a
            // second showing).
            emit f->window->Timer2().Elapsed();
            d.Command2->click();
        });
        emit f->window->Timer2().Elapsed();
        QCOMPARE(f->runner.shown, QStringList{WindowName<saveas_dialog>()});
        QCOMPARE(f->window->State().saveas_cancelled, 1);
    }

    // Autosave runs while nobody watches: a write that keeps failing is reported once, not with a
    // box every period; after a write that succeeds, the next failure is reported again.
    void autosaveReportsAFailureOncePerStreak()
    {
        const QString folder = Folder(QStringLiteral("site"));
        const QString path = folder + QStringLiteral("/page.htm");
        Current(*f).doc_save_path = path;
        f->Editor().SetText(QStringLiteral("text"));
        const auto tick = [this] { emit f->window->Timer2().Elapsed(); };
        const auto boxes = [this] { return f->messages.boxes.size(); };

        QVERIFY(QDir(folder).removeRecursively()); // the folder is gone: every write fails
        // One Ok is queued for the one box the first failing tick should raise.
        f->messages.Answer(MsgAnswer::Ok);
        tick();
        QCOMPARE(boxes(), 1);
        const RecordedBox &box = f->messages.boxes.value(0);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The file %1 could not be saved: ").arg(path)),
                 qPrintable(box.text));
        // Two more failing ticks raise no further box; only the status panel reports the failure.
        tick();
        tick();
        QCOMPARE(boxes(), 1);
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Autosaving failed"));

        // Making the folder again lets the next tick succeed, which ends the streak.
        Folder(QStringLiteral("site"));
        tick();
        QCOMPARE(ReadBytes(path), QByteArray("text"));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Autosaving Done"));

        // A new streak of two failing ticks adds exactly one box, for two in all.
        QVERIFY(QDir(folder).removeRecursively());
        f->messages.Answer(MsgAnswer::Ok);
        tick();
        tick();
        QCOMPARE(boxes(), 2);
    }

    void aFailedWriteIsReportedAndKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("obstacle");
        // clang-format off
        QTest::newRow("Save onto a path that is now a folder") << "save" << "folder";
        QTest::newRow("autosave into a folder that is now a file") << "autosave" << "file for folder";
        QTest::newRow("Save As over a folder of that name") << "saveas" << "folder";
        // clang-format on
    }
    // In the "folder" rows, "page.htm" is a folder with "inside.htm" in it, and that inner file
    // must survive. In the "file for folder" row, "site" is a file, so "site/page.htm" cannot be
    // written and "site" itself must keep its bytes.
    void aFailedWriteIsReportedAndKeepsWhatWasThere()
    {
        QFETCH(QString, command);
        QFETCH(QString, obstacle);
        f->Editor().SetText(QStringLiteral("new text"));
        QString path;     // where the document is written
        QString survivor; // the file that must come through unchanged
        if (obstacle == QLatin1String("folder")) {
            path = Folder(QStringLiteral("page.htm"));
            survivor = path + QStringLiteral("/inside.htm");
        } else {
            survivor = DataFilePath(QStringLiteral("site"));
            path = survivor + QStringLiteral("/page.htm");
        }
        WriteBytes(survivor, "old text");
        f->window->StatusPanel(1)->setText(QString());
        bool saveAsStayedOpen = false;
        // The answers are queued in the order the boxes come: for Save As, Yes to the overwrite
        // question (the folder exists under that name), then Ok to the error.
        if (command == QLatin1String("saveas"))
            f->messages.Answer(MsgAnswer::Yes); // the overwrite question comes first
        f->messages.Answer(MsgAnswer::Ok);
        if (command == QLatin1String("saveas")) {
            f->On<saveas_dialog>([&](saveas_dialog &d) {
                d.Text1->setText(FileTitleOf(path));
                d.Command1->click();
                saveAsStayedOpen = d.isVisible();
                d.Command2->click();
            });
            Menu(*f, "saveas");
        } else {
            Current(*f).doc_save_path = path;
            if (command == QLatin1String("save"))
                Menu(*f, "save");
            else
                emit f->window->Timer2().Elapsed();
        }
        // The last box is taken, because Save As raises the overwrite question before the error.
        const RecordedBox box = f->messages.boxes.last();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The file %1 could not be saved: ").arg(path)),
                 qPrintable(box.text));
        QCOMPARE(ReadBytes(survivor), QByteArray("old text"));
        const QString status = f->window->StatusPanel(1)->text();
        // Whatever the command, the status must not claim that the save finished.
        QVERIFY2(!status.startsWith(QStringLiteral("Finished")) && status != QStringLiteral("Autosaving Done"),
                 qPrintable(status));
        if (command == QLatin1String("saveas")) {
            // The box has said what happened: no progress message stays behind it.
            QCOMPARE(status, QString());
            QVERIFY(saveAsStayedOpen);
            QVERIFY(Current(*f).doc_save_path.isEmpty());
            QCOMPARE(Current(*f).doc_title, QStringLiteral("Untitled1"));
        }
    }

    void printSendsTheTextToThePrinter_data()
    {
        QTest::addColumn<bool>("chosen");
        // clang-format off
        QTest::newRow("a printer chosen prints") << true;
        QTest::newRow("the printer dialog cancelled prints nothing") << false;
        // clang-format on
    }
    // The entry pushed is the PDF path the printer dialog prints to, or an empty string for a
    // cancelled dialog. The dialog is asked for exactly once either way, and a PDF file is written
    // only when chosen.
    void printSendsTheTextToThePrinter()
    {
        QFETCH(bool, chosen);
        f->Editor().SetText(QStringLiteral("<html>\n<body>printed</body>\n</html>"));
        const QString pdf = DataFilePath(QStringLiteral("out.pdf"));
        f->dialogs.printToPdf.push_back(chosen ? pdf : QString());
        Menu(*f, "print");
        QCOMPARE(f->dialogs.printerAsked, 1);
        QCOMPARE(QFile::exists(pdf), chosen);
        if (chosen)
            QVERIFY(ReadBytes(pdf).startsWith("%PDF"));
    }
};

QV_REGISTER_TEST(TstFilesSave)
#include "tst_files_save.moc"
