// Save As, Save, autosave and Print: the names Save As writes, the overwrite question, Cancel,
// preview pages, writes that fail, and printing to a PDF file.
#include "app/autosavetimer.h"
#include "platform/richtextbox.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "tst_files_support.h"

#include <QComboBox>
#include <QLabel>

using namespace files_test;

class TstFilesSave : public QObject
{
    Q_OBJECT
private slots:
    void saveAsName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("entry"); // extension list entry chosen, -1 none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("a new page is offered with .htm") << "Untitled3" << -1 << ""
                                                         << "Untitled3.htm";
        QTest::newRow("the offered name takes the chosen extension") << "index.html" << -1 << ""
                                                                     << "index.htm";
        QTest::newRow("choosing Unix HTML offers .html") << "index" << 1 << ""
                                                         << "index.html";
        QTest::newRow("a title with two dots loses only the last part") << "a.b.c" << -1 << ""
                                                                        << "a.b.htm";
        QTest::newRow("a name without extension gets the chosen one") << "x" << 1 << "index"
                                                                      << "index.html";
        QTest::newRow("a known extension in capitals is kept") << "x" << -1 << "page.HTM"
                                                               << "page.HTM";
        QTest::newRow("an unknown extension gets the chosen one") << "x" << -1 << "notes.txt.bak"
                                                                  << "notes.txt.bak.htm";
        QTest::newRow("ini stays whatever the list shows") << "x" << 1 << "setup.ini"
                                                           << "setup.ini";
    }
    void saveAsName()
    {
        QFETCH(QString, title);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        Current(f).doc_title = title;
        f.Editor().SetText(QStringLiteral("<p>text</p>"));
        const QString web = Folder(QStringLiteral("web"));
        f.runner.On(QStringLiteral("saveas_dialog"), [&](FormWindow &w) {
            auto &d = static_cast<saveas_dialog &>(w);
            d.Chooser().SetFolder(web);
            if (entry >= 0)
                d.Combo2->setCurrentIndex(entry);
            if (!typed.isEmpty())
                d.Text1->setText(typed);
            d.Command1->click();
            return 0;
        });
        f.window->State().saveas_cancelled = 1;
        Menu(f, "saveas");
        const QString path = web + QLatin1Char('/') + written;
        QCOMPARE(ReadBytes(path), QByteArray("<p>text</p>"));
        QCOMPARE(Current(f).doc_title, written);
        QCOMPARE(Current(f).doc_path, path);
        QCOMPARE(Current(f).doc_save_path, path);
        QCOMPARE(Current(f).doc_temp_path, web + QStringLiteral("/qv~htmtemp.htm"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (%1)").arg(path));
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("Finished saving current document"));
        QCOMPARE(f.window->State().saveas_cancelled, 0);
        QVERIFY(Current(f).doc_text.Text().isEmpty()); // the stored text is not touched by saving
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::newRow("a listed file, Yes replaces it") << "page.htm" << true;
        QTest::newRow("a listed file, No keeps it and the window") << "page.htm" << false;
        QTest::newRow("a file the pattern does not list is asked about too") << "notes.txt" << false;
    }
    void overwriteQuestion()
    {
        QFETCH(QString, name);
        QFETCH(bool, yes);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString path = DataFilePath(name);
        WriteBytes(path, "old");
        f.Editor().SetText(QStringLiteral("new"));
        bool stayedOpen = false;
        QString nameShown;
        f.runner.On(QStringLiteral("saveas_dialog"), [&](FormWindow &w) {
            auto &d = static_cast<saveas_dialog &>(w);
            d.Text1->setText(name);
            d.Command1->click();
            stayedOpen = d.isVisible();
            nameShown = d.Text1->text();
            return 0;
        });
        f.messages.Answer(yes ? MsgAnswer::Yes : MsgAnswer::No);
        Menu(f, "saveas");
        QCOMPARE(f.messages.boxes.size(), 1);
        const RecordedBox &box = f.messages.boxes[0];
        QCOMPARE(box.text, QStringLiteral("This file already exists. Overwrite?"));
        QCOMPARE(box.title, QStringLiteral("Overwrite"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(ReadBytes(path), yes ? QByteArray("new") : QByteArray("old"));
        QCOMPARE(stayedOpen, !yes);
        QCOMPARE(nameShown, name);
        QCOMPARE(Current(f).doc_save_path, yes ? path : QString());
    }

    void saveAsEmptyNameAsksForOne()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.runner.On(QStringLiteral("saveas_dialog"), [](FormWindow &w) {
            auto &d = static_cast<saveas_dialog &>(w);
            d.Text1->clear();
            d.Command1->click();
            return 0;
        });
        f.messages.Answer(MsgAnswer::Ok);
        Menu(f, "saveas");
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].text, QStringLiteral("Please select a file to save in."));
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Select File"));
        QVERIFY(Current(f).doc_save_path.isEmpty());
    }

    void leavingSaveAsWithoutOkIsACancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("the close box") << "close";
        QTest::newRow("Esc") << "esc";
    }
    void leavingSaveAsWithoutOkIsACancel()
    {
        QFETCH(QString, how);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.runner.On(QStringLiteral("saveas_dialog"), [how](FormWindow &w) {
            auto &d = static_cast<saveas_dialog &>(w);
            if (how == QStringLiteral("cancel"))
                d.Command2->click();
            else if (how == QStringLiteral("close"))
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            return 0;
        });
        Menu(f, "saveas");
        QCOMPARE(f.window->State().saveas_cancelled, 1);
        QVERIFY(Current(f).doc_save_path.isEmpty());
        QCOMPARE(Current(f).doc_title, QStringLiteral("Untitled1"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        QVERIFY(!QFile::exists(DataFilePath(QStringLiteral("Untitled1.htm"))));
    }

    void saveAsMovesThePreviewPage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldPageKept");
        QTest::newRow("the old page is deleted") << "web"
                                                 << "page.htm" << false;
        QTest::newRow("a page saved under the preview page's name keeps its file") << "."
                                                                                   << "qv~htmtemp.htm" << true;
    }
    void saveAsMovesThePreviewPage()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, oldPageKept);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString oldPage = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(oldPage, "scratch");
        f.Editor().SetText(QStringLiteral("document"));
        const QString target = QDir::cleanPath(Folder(folder));
        QueueSaveAs(f, target, name);
        if (QFile::exists(target + QLatin1Char('/') + name))
            f.messages.Answer(MsgAnswer::Yes);
        Menu(f, "saveas");
        QCOMPARE(QFile::exists(oldPage), oldPageKept);
        QCOMPARE(Current(f).doc_temp_path, target + QStringLiteral("/qv~htmtemp.htm"));
        QCOMPARE(ReadBytes(target + QLatin1Char('/') + name), QByteArray("document"));
    }

    void saveWritesTheNamedDocumentQuietly()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.Editor().SetText(QStringLiteral("one"));
        QueueSaveAs(f, cwd.Path(), QStringLiteral("page.htm"));
        Menu(f, "saveas");
        f.window->StatusPanel(1)->setText(QStringLiteral("before"));
        f.Editor().SetText(QStringLiteral("two"));
        Menu(f, "save");
        QCOMPARE(ReadBytes(DataFilePath(QStringLiteral("page.htm"))), QByteArray("two"));
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("before"));
        QVERIFY(f.messages.boxes.isEmpty());
        QCOMPARE(f.runner.shown, QStringList{QStringLiteral("saveas_dialog")});
    }

    void autosaveWritesTheCurrentDocument()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        QueueSaveAs(f, cwd.Path(), QStringLiteral("page.htm"));
        Menu(f, "saveas");
        f.Editor().SetText(QStringLiteral("typed since"));
        emit f.window->Timer2().Elapsed();
        QCOMPARE(ReadBytes(DataFilePath(QStringLiteral("page.htm"))), QByteArray("typed since"));
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("Autosaving Done"));
    }

    void autosaveOfANewPageAsksOnceForAName()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.runner.On(QStringLiteral("saveas_dialog"), [&f](FormWindow &w) {
            // A tick while the window is up does not open it again (the runner fails on a
            // second showing).
            emit f.window->Timer2().Elapsed();
            static_cast<saveas_dialog &>(w).Command2->click();
            return 0;
        });
        emit f.window->Timer2().Elapsed();
        QCOMPARE(f.runner.shown, QStringList{QStringLiteral("saveas_dialog")});
        QCOMPARE(f.window->State().saveas_cancelled, 1);
    }

    void aFailedWriteIsReportedAndKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("Save onto a path that is now a folder") << "save"
                                                               << "folder";
        QTest::newRow("autosave into a folder that is now a file") << "autosave"
                                                                   << "file for folder";
        QTest::newRow("Save As over a file whose name leaves no room for the temporary copy") << "saveas"
                                                                                              << "long name";
    }
    void aFailedWriteIsReportedAndKeepsWhatWasThere()
    {
        QFETCH(QString, command);
        QFETCH(QString, obstacle);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.Editor().SetText(QStringLiteral("new text"));
        QString path;     // where the document is written
        QString survivor; // the file that must come through unchanged
        if (obstacle == QStringLiteral("folder")) {
            path = Folder(QStringLiteral("page.htm"));
            survivor = path + QStringLiteral("/inside.htm");
        } else if (obstacle == QStringLiteral("file for folder")) {
            survivor = DataFilePath(QStringLiteral("site"));
            path = survivor + QStringLiteral("/page.htm");
        } else {
            // Room for the name, none for the name plus the temporary copy's suffix.
            path = survivor = DataFilePath(QString(248, QLatin1Char('n')) + QStringLiteral(".htm"));
        }
        WriteBytes(survivor, "old text");
        f.window->StatusPanel(1)->setText(QString());
        bool saveAsStayedOpen = false;
        if (command == QStringLiteral("saveas"))
            f.messages.Answer(MsgAnswer::Yes); // the overwrite question comes first
        f.messages.Answer(MsgAnswer::Ok);
        if (command == QStringLiteral("saveas")) {
            f.runner.On(QStringLiteral("saveas_dialog"), [&](FormWindow &w) {
                auto &d = static_cast<saveas_dialog &>(w);
                d.Text1->setText(FileTitleOf(path));
                d.Command1->click();
                saveAsStayedOpen = d.isVisible();
                return 0;
            });
            Menu(f, "saveas");
        } else {
            Current(f).doc_save_path = path;
            if (command == QStringLiteral("save"))
                Menu(f, "save");
            else
                emit f.window->Timer2().Elapsed();
        }
        QVERIFY(f.messages.AllAnswered());
        const RecordedBox &box = f.messages.boxes.last();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The file ")) &&
                     box.text.contains(QStringLiteral("could not be saved: ")),
                 qPrintable(box.text));
        QCOMPARE(ReadBytes(survivor), QByteArray("old text"));
        const QString status = f.window->StatusPanel(1)->text();
        QVERIFY2(!status.startsWith(QStringLiteral("Finished")) && status != QStringLiteral("Autosaving Done"),
                 qPrintable(status));
        if (command == QStringLiteral("saveas")) {
            QVERIFY(saveAsStayedOpen);
            QVERIFY(Current(f).doc_save_path.isEmpty());
            QCOMPARE(Current(f).doc_title, QStringLiteral("Untitled1"));
            QCOMPARE(f.window->State().saveas_cancelled, 0);
        }
    }

    void printSendsTheTextToThePrinter_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a printer chosen prints") << true;
        QTest::newRow("the printer dialog cancelled prints nothing") << false;
    }
    void printSendsTheTextToThePrinter()
    {
        QFETCH(bool, chosen);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.Editor().SetText(QStringLiteral("<html>\n<body>printed</body>\n</html>"));
        const QString pdf = DataFilePath(QStringLiteral("out.pdf"));
        f.dialogs.printToPdf.push_back(chosen ? pdf : QString());
        Menu(f, "print");
        QCOMPARE(f.dialogs.printerAsked, 1);
        QCOMPARE(QFile::exists(pdf), chosen);
        if (chosen)
            QVERIFY(ReadBytes(pdf).startsWith("%PDF"));
    }
};

QV_REGISTER_TEST(TstFilesSave)
#include "tst_files_save.moc"
