// Project files: their bytes, Save Project As through the Save As window and the project window, the
// project name box that keeps its ".qvj", and reopening a project in place of the open documents.
#include "app/project_documents.h"
#include "app/project_namebox.h"
#include "app/project_open_dialog.h"
#include "app/project_saveas_dialog.h"
#include "core/projectfile.h"
#include "platform/richtextbox.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "tst_files_support.h"

#include <QLabel>

using namespace files_test;

namespace
{
QByteArray Padded(const QByteArray &text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

QByteArray Record(const QByteArray &title, const QByteArray &path)
{
    return Padded(title, kProjectTitleWidth) + Padded(path, kProjectPathWidth);
}

// The project window shows folder, steps fill it, then OK is pressed.
void QueueProjectSave(MainFixture &f, const QString &folder, std::function<void(project_saveas_dialog &)> steps)
{
    f.runner.On(QStringLiteral("project_saveas_dialog"), [folder, steps](FormWindow &w) {
        auto &d = static_cast<project_saveas_dialog &>(w);
        if (!d.Chooser().SetFolder(folder))
            QTest::qFail(qPrintable(QStringLiteral("no folder %1").arg(folder)), __FILE__, __LINE__);
        steps(d);
        d.Command1->click();
        return 0;
    });
}

void QueueProjectOpen(MainFixture &f, const QString &folder, const QString &name)
{
    f.runner.On(QStringLiteral("project_open_dialog"), [folder, name](FormWindow &w) {
        auto &d = static_cast<project_open_dialog &>(w);
        if (!d.Chooser().SetFolder(folder) || !d.Chooser().SelectFile(name))
            QTest::qFail(qPrintable(QStringLiteral("%1 is not listed in %2").arg(name, folder)), __FILE__, __LINE__);
        d.Command1->click();
        return 0;
    });
}

// Documents 1 to n with the texts "<p>1</p>", ... ; the last one is current.
void OpenDocuments(MainFixture &f, int n)
{
    f.Editor().SetText(QStringLiteral("<p>1</p>"));
    for (int i = 2; i <= n; ++i) {
        f.window->Docs().AppendNewDocument(true);
        f.Editor().SetText(QStringLiteral("<p>%1</p>").arg(i));
    }
}

const QString kLoadError =
    QStringLiteral("There was an error loading the file. The file may not be an Quorvane project "
                   "file, it may have been corrupted,  or directory names may have changed.");
const QString kSaveFirst =
    QStringLiteral("You will have to save the individual web pages before saving the project file.");
} // namespace

class TstProjects : public QObject
{
    Q_OBJECT
private slots:
    void projectBytes()
    {
        const QByteArray expected = Record("index.htm", "/site/index.htm") + Record("about.htm", "/site/about.htm");
        const QList<ProjectRecord> records = {{QStringLiteral("index.htm"), QStringLiteral("/site/index.htm")},
                                              {QStringLiteral("about.htm"), QStringLiteral("/site/about.htm")}};
        QCOMPARE(EncodeProject(records), expected);
        QCOMPARE(expected.size(), 1400);
        QCOMPARE(expected.mid(9, 141), QByteArray(141, ' '));

        // Fields longer than their place are cut; reading takes the blanks off both ends.
        const QByteArray longTitle(200, 'x');
        QCOMPARE(EncodeProject({{QString::fromLatin1(longTitle), QStringLiteral("p")}}),
                 Record(longTitle.left(150), "p"));
        const QList<ProjectRecord> read = DecodeProject(Record("  a.htm", " /b/a.htm"));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].title, QStringLiteral("a.htm"));
        QCOMPARE(read[0].save_path, QStringLiteral("/b/a.htm"));
    }

    void wholeRecordsOnly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("part of one record") << QByteArray(699, 'x') << 0;
        QTest::newRow("1000 bytes: the trailing 300 are ignored") << Record("a", "/a") + QByteArray(300, 'z') << 1;
        QTest::newRow("three records") << Record("a", "/a") + Record("b", "/b") + Record("c", "/c") << 3;
    }
    void wholeRecordsOnly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QCOMPARE(DecodeProject(bytes).size(), count);
    }

    void saveProjectAsSavesEveryDocumentThenTheProject()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        OpenDocuments(f, 2);
        const QString site = Folder(QStringLiteral("site"));
        f.messages.Answer(MsgAnswer::Ok);
        QueueSaveAs(f, site);
        QueueSaveAs(f, site);
        QueueProjectSave(f, site, [](project_saveas_dialog &d) { QTest::keyClicks(d.Text1, QStringLiteral("site")); });
        Menu(f, "saveprojectas");

        QVERIFY(f.runner.AllRun());
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].text, kSaveFirst);
        QCOMPARE(f.messages.boxes[0].icon, MsgIcon::Information);
        QCOMPARE(f.messages.boxes[0].title, QString());
        QCOMPARE(ReadBytes(site + QStringLiteral("/Untitled1.htm")), QByteArray("<p>1</p>"));
        QCOMPARE(ReadBytes(site + QStringLiteral("/Untitled2.htm")), QByteArray("<p>2</p>"));
        const QByteArray site8 = site.toUtf8();
        QCOMPARE(ReadBytes(site + QStringLiteral("/site.qvj")),
                 Record("Untitled1.htm", site8 + "/Untitled1.htm") + Record("Untitled2.htm", site8 + "/Untitled2.htm"));
        QCOMPARE(f.window->Docs().Table().current_doc, 2);
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("Finished saving project file"));
        QVERIFY(!f.Ctx().windows.Loaded(QStringLiteral("project_saveas_dialog"))->isVisible());
    }

    void cancelledSaveAsWritesNoProject()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        OpenDocuments(f, 3);
        const QString site = Folder(QStringLiteral("site"));
        f.messages.Answer(MsgAnswer::Ok);
        QueueSaveAs(f, site);
        f.runner.On(QStringLiteral("saveas_dialog"), [](FormWindow &w) {
            static_cast<saveas_dialog &>(w).Command2->click();
            return 0;
        });
        Menu(f, "saveprojectas");

        QCOMPARE(f.runner.shown, QStringList({QStringLiteral("saveas_dialog"), QStringLiteral("saveas_dialog")}));
        QCOMPARE(f.window->Docs().Table().current_doc, 2);
        QCOMPARE(f.Editor().Text(), QStringLiteral("<p>2</p>"));
        QCOMPARE(f.window->Docs().Table().doc(1).doc_save_path, site + QStringLiteral("/Untitled1.htm"));
        QCOMPARE(f.window->State().saveas_cancelled, 0);
        QCOMPARE(QDir(site).entryList({QStringLiteral("*.qvj")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void projectWindowChecksTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer"); // to the overwrite question; -1 none asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("written");
        QTest::newRow("the suffix alone")
            << ".qvj" << false << -1 << "Please enter a filename for your project." << false;
        QTest::newRow("nothing") << "" << false << -1
                                 << "Please select a project file to save in or enter a new filename." << false;
        QTest::newRow("an existing project, No") << "old.qvj" << true << int(MsgAnswer::No) << "" << false;
        QTest::newRow("an existing project, Yes") << "old.qvj" << true << int(MsgAnswer::Yes) << "" << true;
        QTest::newRow("an existing file the list does not show is asked about too")
            << "notes" << true << int(MsgAnswer::No) << "" << false;
        QTest::newRow("a name without the suffix is written as typed") << "site" << false << -1 << "" << true;
    }
    void projectWindowChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, written);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString site = Folder(QStringLiteral("site"));
        const QString path = site + QLatin1Char('/') + name;
        if (existing)
            WriteBytes(path, "old");
        if (answer >= 0)
            f.messages.Answer(MsgAnswer(answer));
        if (!message.isEmpty())
            f.messages.Answer(MsgAnswer::Ok);
        auto *d = f.Ctx().windows.Get<project_saveas_dialog>(QStringLiteral("project_saveas_dialog"));
        d->Chooser().SetFolder(site);
        d->Text1->SetName(name);
        d->show();
        d->Command1->click();

        QVERIFY(f.messages.AllAnswered());
        if (!message.isEmpty())
            QCOMPARE(f.messages.boxes.last().text, message);
        if (answer >= 0)
            QCOMPARE(f.messages.boxes[0].text, QStringLiteral("This file already exists. Overwrite?"));
        QCOMPARE(d->isVisible(), !written); // the window stays open unless the project was written
        if (!name.isEmpty() && name != QLatin1String(".qvj"))
            QCOMPARE(ReadBytes(path), written ? Record("Untitled1", "") : QByteArray("old"));
    }

    void failedProjectWriteIsReported()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString site = Folder(QStringLiteral("site"));
        Folder(QStringLiteral("site/taken.qvj")); // a folder cannot be replaced by the project file
        f.messages.Answer(MsgAnswer::Yes);
        f.messages.Answer(MsgAnswer::Ok);
        auto *d = f.Ctx().windows.Get<project_saveas_dialog>(QStringLiteral("project_saveas_dialog"));
        d->Chooser().SetFolder(site);
        d->Text1->SetName(QStringLiteral("taken.qvj"));
        d->show();
        d->Command1->click();

        QCOMPARE(f.messages.boxes.size(), 2);
        QCOMPARE(f.messages.boxes[1].title, QStringLiteral("Error"));
        QVERIFY(d->isVisible());
        QVERIFY(f.window->StatusPanel(1)->text() != QStringLiteral("Finished saving project file"));
    }

    void nameBoxKeepsItsSuffix_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys"); // "<" backspace, "#" Delete, other characters typed
        QTest::addColumn<QString>("result");
        QTest::newRow("typing in front of the suffix") << 0 << "site"
                                                       << "site.qvj";
        QTest::newRow("backspace in front of the suffix") << 4 << "<<"
                                                          << "si.qvj";
        QTest::newRow("Delete in front of the suffix") << 4 << "#"
                                                       << "site.qvj";
        QTest::newRow("Delete before the suffix") << 3 << "#"
                                                  << "sit.qvj";
        QTest::newRow("typing inside the suffix") << 6 << "x"
                                                  << "site.qvj";
        QTest::newRow("backspace inside the suffix") << 6 << "<"
                                                     << "site.qvj";
        QTest::newRow("typing at the end") << 8 << "x<"
                                           << "site.qvj";
    }
    void nameBoxKeepsItsSuffix()
    {
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        ProjectNameBox box;
        box.SetName(caret == 0 ? QStringLiteral(".qvj") : QStringLiteral("site.qvj"));
        box.setCursorPosition(caret);
        for (const QChar key : keys) {
            if (key == QLatin1Char('<'))
                QTest::keyClick(&box, Qt::Key_Backspace);
            else if (key == QLatin1Char('#'))
                QTest::keyClick(&box, Qt::Key_Delete);
            else
                QTest::keyClick(&box, key.toLatin1());
        }
        QCOMPARE(box.text(), result);
    }

    void openProjectReplacesTheOpenDocuments()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        OpenDocuments(f, 3);
        WriteBytes(DataFilePath(QStringLiteral("qv~htmtemp.htm")), "old preview");
        const QString site = Folder(QStringLiteral("site"));
        WriteBytes(site + QStringLiteral("/index.htm"), "<p>index</p>\r\n");
        const QByteArray site8 = site.toUtf8();
        // about.htm is gone from a folder that is still there, so it comes back empty.
        WriteBytes(site + QStringLiteral("/site.qvj"), Record("index.htm", site8 + "/index.htm") +
                                                           Record("about.htm", site8 + "/about.htm") +
                                                           QByteArray(300, 'z'));
        QueueProjectOpen(f, site, QStringLiteral("site.qvj"));
        Menu(f, "openproject");

        const DocumentTable &table = f.window->Docs().Table();
        QCOMPARE(table.doc_count(), 2);
        QCOMPARE(table.current_doc, 1);
        const char *titles[] = {"index.htm", "about.htm"};
        for (int i = 1; i <= 2; ++i) {
            const Document &doc = table.doc(i);
            QCOMPARE(doc.doc_title, QString::fromLatin1(titles[i - 1]));
            QCOMPARE(doc.doc_path, site + QLatin1Char('/') + doc.doc_title);
            QCOMPARE(doc.doc_temp_path, site + QStringLiteral("/qv~htmtemp.htm"));
            QCOMPARE(doc.doc_save_path, QString());
            QCOMPARE(doc.undo.Depth(), 1);
            QCOMPARE(doc.redo.Depth(), 0);
        }
        QCOMPARE(table.doc(1).doc_text.Text(), QStringLiteral("<p>index</p>\n"));
        QCOMPARE(table.doc(2).doc_text.Text(), QString());
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/about.htm")));
        QCOMPARE(f.Editor().Text(), QStringLiteral("<p>index</p>\n"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (%1/index.htm)").arg(site));
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("Finished opening project file"));
        QVERIFY(!QFileInfo::exists(DataFilePath(QStringLiteral("qv~htmtemp.htm")))); // the dropped documents' page

        // A reopened document has no save path: Save asks for a name.
        f.runner.On(QStringLiteral("saveas_dialog"), [](FormWindow &w) {
            static_cast<saveas_dialog &>(w).Command2->click();
            return 0;
        });
        Menu(f, "save");
        QVERIFY(f.runner.AllRun());
    }

    void unreadableProjectChangesNothing_data()
    {
        QTest::addColumn<QStringList>("entries"); // "title|path", %1 standing for the project's folder
        QTest::addColumn<int>("trailing");        // bytes of a record cut short after them
        QTest::addColumn<QString>("message");
        QTest::newRow("shorter than one record") << QStringList() << 600 << kLoadError;
        QTest::newRow("a document whose folder is gone")
            << QStringList{QStringLiteral("a.htm|%1/a.htm"), QStringLiteral("b.htm|%1/gone/b.htm")} << 0 << kLoadError;
        QTest::newRow("a document without a path") << QStringList{QStringLiteral("a.htm|")} << 0 << kLoadError;
        QTest::newRow("a document that is a folder") << QStringList{QStringLiteral("a.htm|%1")} << 0 << kLoadError;
        QTest::newRow("more documents than the table holds")
            << QStringList(51, QStringLiteral("a.htm|%1/a.htm")) << 0
            << QStringLiteral("This project lists 51 pages. You cannot open more than 50 pages at once.");
    }
    void unreadableProjectChangesNothing()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, trailing);
        QFETCH(QString, message);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        OpenDocuments(f, 2);
        const QString site = Folder(QStringLiteral("site"));
        WriteBytes(site + QStringLiteral("/a.htm"), "<p>a</p>");
        QByteArray project;
        for (const QString &entry : entries)
            project += Record(entry.section(QLatin1Char('|'), 0, 0).toUtf8(),
                              entry.section(QLatin1Char('|'), 1).replace(QStringLiteral("%1"), site).toUtf8());
        WriteBytes(site + QStringLiteral("/p.qvj"), project + QByteArray(trailing, ' '));
        f.messages.Answer(MsgAnswer::Ok);
        QueueProjectOpen(f, site, QStringLiteral("p.qvj"));
        Menu(f, "openproject");

        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].text, message);
        const DocumentTable &table = f.window->Docs().Table();
        QCOMPARE(table.doc_count(), 2);
        QCOMPARE(table.current_doc, 2);
        QCOMPARE(table.doc(1).doc_title, QStringLiteral("Untitled1"));
        QCOMPARE(f.Editor().Text(), QStringLiteral("<p>2</p>"));
        // A failed load unloads the window; a refused one leaves it open for another choice.
        FormWindow *window = f.Ctx().windows.Loaded(QStringLiteral("project_open_dialog"));
        QCOMPARE(window == nullptr, message == kLoadError);
    }

    void openWithoutChoiceAsksForAFile()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        f.messages.Answer(MsgAnswer::Ok);
        auto *d = f.Ctx().windows.Get<project_open_dialog>(QStringLiteral("project_open_dialog"));
        d->show();
        d->Command1->click();
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].text, QStringLiteral("Please select a project file to open."));
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Select File"));
        QVERIFY(d->isVisible());
    }
};

QV_REGISTER_TEST(TstProjects)
#include "tst_projects.moc"
