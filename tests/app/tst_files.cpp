// Opening documents through the open window, its preview, and files that come back byte for byte
// when they are opened and saved unchanged.
#include "platform/browserview.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "tst_files_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using namespace files_test;

class TstFiles : public QObject
{
    Q_OBJECT
private slots:
    void openedAndSavedUnchangedIsByteIdentical_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n");
        QTest::newRow("UTF-8 without a mark") << QByteArray("<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n<p>\xC2\xA0</p>\n");
        QTest::newRow("CR LF line breaks") << QByteArray("<html>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n");
        QTest::newRow("LF line breaks") << QByteArray("<html>\n<body>\n\n</body>\n</html>\n");
        QTest::newRow("Windows-1252 with bytes above 127") << QByteArray("<p>caf\xE9 \x80 \x93quoted\x94 non\xA0"
                                                                         "breaking</p>\r\n");
        QTest::newRow("no final line break") << QByteArray("<p>one</p>\n<p>two</p>");
        QTest::newRow("empty file") << QByteArray();
    }
    void openedAndSavedUnchangedIsByteIdentical()
    {
        QFETCH(QByteArray, bytes);
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString site = Folder(QStringLiteral("site"));
        const QString path = site + QStringLiteral("/page.htm");
        WriteBytes(path, bytes);

        Open(f, site, QStringLiteral("page.htm"));
        QCOMPARE(f.Editor().Text().size() > 0, !bytes.isEmpty());
        // Save knows no name yet: it asks through Save As, which offers the file's own name.
        QueueSaveAs(f, site);
        f.messages.Answer(MsgAnswer::Yes);
        Menu(f, "save");
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Overwrite"));
        QCOMPARE(ReadBytes(path), bytes);
        // And Save with the name now known writes the same bytes again.
        Menu(f, "save");
        QCOMPARE(ReadBytes(path), bytes);
        QVERIFY(f.runner.AllRun());
    }

    void openMakesANewDocumentNamedAfterTheFile()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString site = Folder(QStringLiteral("site"));
        const QString path = site + QStringLiteral("/index.htm");
        WriteBytes(path, "<p>hello</p>\n");
        const QString sharedPage = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(sharedPage, "scratch");
        f.Editor().SetText(QStringLiteral("first page"));

        Open(f, site, QStringLiteral("index.htm"));
        const DocumentTable &table = f.window->Docs().Table();
        QCOMPARE(table.doc_count(), 2);
        QCOMPARE(table.current_doc, 2);
        QCOMPARE(f.Editor().Text(), QStringLiteral("<p>hello</p>\n"));
        QCOMPARE(Current(f).doc_title, QStringLiteral("index.htm"));
        QCOMPARE(Current(f).doc_path, path);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (%1)").arg(path));
        QCOMPARE(Current(f).doc_temp_path, site + QStringLiteral("/qv~htmtemp.htm"));
        QVERIFY(Current(f).doc_save_path.isEmpty());
        QCOMPARE(table.doc(1).doc_text.Text(), QStringLiteral("first page"));
        QVERIFY(!QFile::exists(sharedPage));
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("Finished opening document"));
        QVERIFY(!f.window->Windows().Loaded(QStringLiteral("open_dialog"))->isVisible());

        // Save of an opened document asks for a name first.
        f.runner.On(QStringLiteral("saveas_dialog"), [](FormWindow &w) {
            static_cast<saveas_dialog &>(w).Command2->click();
            return 0;
        });
        Menu(f, "save");
        QCOMPARE(f.runner.shown.last(), QStringLiteral("saveas_dialog"));
        QCOMPARE(ReadBytes(path), QByteArray("<p>hello</p>\n"));
    }

    void doubleClickOnAFileOpensIt()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        WriteBytes(DataFilePath(QStringLiteral("a.htm")), "A");
        QueueOpen(f, cwd.Path(), QStringLiteral("a.htm"), [](open_dialog &d) {
            // What the window system delivers: a click, then the double click and its release.
            const QPoint at = d.File1->visualItemRect(d.File1->item(0)).center();
            QTest::mouseClick(d.File1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(d.File1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(d.File1->viewport(), Qt::LeftButton, {}, at);
        });
        Menu(f, "open");
        QCOMPARE(f.Editor().Text(), QStringLiteral("A"));
        QCOMPARE(Current(f).doc_title, QStringLiteral("a.htm"));
    }

    void okWithoutAFileAsksForOne()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        bool stayedOpen = false;
        f.runner.On(QStringLiteral("open_dialog"), [&stayedOpen](FormWindow &w) {
            static_cast<open_dialog &>(w).Command1->click();
            stayedOpen = w.isVisible();
            return 0;
        });
        f.messages.Answer(MsgAnswer::Ok);
        Menu(f, "open");
        QVERIFY(stayedOpen);
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].text, QStringLiteral("Please select a file to open."));
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Select File"));
        QCOMPARE(f.messages.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(f.window->Docs().Table().doc_count(), 1);
    }

    void aFileGoneBeforeOkIsALoadErrorAndNotCreated()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString path = DataFilePath(QStringLiteral("gone.htm"));
        WriteBytes(path, "x");
        QueueOpen(f, cwd.Path(), QStringLiteral("gone.htm"), [path](open_dialog &d) {
            d.Check1->setChecked(false);
            QFile::remove(path);
            d.Command1->click();
        });
        f.messages.Answer(MsgAnswer::Ok);
        Menu(f, "open");
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(
            f.messages.boxes[0].text,
            QStringLiteral("There was an error loading the file. The file may not be in a format Quorvane can read."));
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Error"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.window->Docs().Table().doc_count(), 1);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        QVERIFY(f.window->StatusPanel(1)->text() != QStringLiteral("Finished opening document"));

        // The window unloaded itself: its next showing starts with the preview off again.
        QVERIFY(!f.window->Windows().Loaded(QStringLiteral("open_dialog")));
        bool previewOff = false;
        f.runner.On(QStringLiteral("open_dialog"), [&previewOff](FormWindow &w) {
            auto &d = static_cast<open_dialog &>(w);
            previewOff = d.Check1->isChecked() && d.preview_off == 1;
            d.Command2->click();
            return 0;
        });
        Menu(f, "open");
        QVERIFY(previewOff);
    }

    void openWithAFullTableIsRefusedAndChangesNothing()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        WriteBytes(DataFilePath(QStringLiteral("page.htm")), "page");
        const QString sharedPage = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(sharedPage, "scratch");
        while (!f.window->Docs().Table().IsFull())
            f.window->Docs().AppendNewDocument(true);
        f.Editor().SetText(QStringLiteral("last page"));
        const QString title = Current(f).doc_title;

        bool stayedOpen = false;
        QueueOpen(f, cwd.Path(), QStringLiteral("page.htm"), [&stayedOpen](open_dialog &d) {
            d.Command1->click();
            stayedOpen = d.isVisible();
        });
        f.messages.Answer(MsgAnswer::Ok);
        Menu(f, "open");
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Too Many Pages"));
        const DocumentTable &table = f.window->Docs().Table();
        QCOMPARE(table.doc_count(), DocumentTable::kCapacity);
        QCOMPARE(table.current_doc, DocumentTable::kCapacity);
        QCOMPARE(Current(f).doc_title, title);
        QCOMPARE(f.Editor().Text(), QStringLiteral("last page"));
        QVERIFY(QFile::exists(sharedPage));
        QVERIFY(stayedOpen);
    }

    void aDocumentNamedLikeThePreviewPageIsNeverDeleted()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        const QString own = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
        WriteBytes(own, "<p>my page</p>");
        Open(f, cwd.Path(), QStringLiteral("qv~htmtemp.htm"));
        QCOMPARE(ReadBytes(own), QByteArray("<p>my page</p>"));

        // Saving it elsewhere drops its old preview page, which is the user's file.
        QueueSaveAs(f, Folder(QStringLiteral("web")), QStringLiteral("copy.htm"));
        Menu(f, "saveas");
        QCOMPARE(ReadBytes(own), QByteArray("<p>my page</p>"));
        QCOMPARE(Current(f).doc_temp_path, Folder(QStringLiteral("web")) + QStringLiteral("/qv~htmtemp.htm"));
    }

    void previewShowsTheClickedFileOnceEnabled()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        WriteBytes(DataFilePath(QStringLiteral("a.htm")), "<p>A</p>");
        WriteBytes(DataFilePath(QStringLiteral("b.htm")), "<p>B</p>");
        const QString page = DataFilePath(QStringLiteral("qv_media_temp.htm"));
        bool previewBeforeUntick = true;
        QByteArray shownBytes;
        QUrl shownUrl;
        QueueOpen(f, cwd.Path(), QStringLiteral("a.htm"), [&](open_dialog &d) {
            previewBeforeUntick = QFile::exists(page) || d.WebBrowser1->ShowCount() > 0;
            d.Check1->click();
            d.Chooser().SelectFile(QStringLiteral("b.htm"));
            shownBytes = ReadBytes(page);
            shownUrl = d.WebBrowser1->Url();
            d.Command2->click();
        });
        Menu(f, "open");
        QVERIFY(!previewBeforeUntick);
        QCOMPARE(shownBytes, QByteArray("<p>B</p>"));
        QCOMPARE(shownUrl, QUrl::fromLocalFile(page));
        QCOMPARE(f.window->State().media_preview_path, page);
        QVERIFY(!QFile::exists(page));
        QCOMPARE(f.window->Docs().Table().doc_count(), 1);
    }

    void windowLayout()
    {
        TempCwd cwd;
        MainFixture f;
        f.Start();
        auto *open = f.window->Windows().Get<open_dialog>(QStringLiteral("open_dialog"));
        QCOMPARE(open->windowTitle(), QStringLiteral("Open Web Page"));
        QCOMPARE(open->size(), QSize(520, 420));
        QCOMPARE(open->File1->geometry(), TwipsRect(120, 2940, 3615, 2010));
        QCOMPARE(open->Chooser().Pattern(), QStringLiteral("*.htm;*.html;*.htm3"));
        QCOMPARE(open->Combo1->count(), 5);
        QCOMPARE(open->Combo1->currentText(), QStringLiteral("HTML Files (*.htm, *.html)"));
        QCOMPARE(open->Chooser().Folder(), cwd.Path());
        auto *saveAs = f.window->Windows().Get<saveas_dialog>(QStringLiteral("saveas_dialog"));
        QCOMPARE(saveAs->windowTitle(), QStringLiteral("Save Web Page As"));
        QCOMPARE(saveAs->size(), QSize(529, 334));
        QCOMPARE(saveAs->Combo2->currentText(), QStringLiteral("HTML (.htm)"));
        // Every caption fits its control.
        for (FormWindow *w : {static_cast<FormWindow *>(open), static_cast<FormWindow *>(saveAs)}) {
            for (QLabel *label : w->findChildren<QLabel *>())
                QVERIFY2(w->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        QVERIFY2(
            open->Check1->sizeHint().width() <= open->Check1->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(open->Check1->sizeHint().width()).arg(open->Check1->width())));
        for (const char *item : {"open", "save", "saveas", "print"})
            QVERIFY2(f.window->MenuItem(QString::fromLatin1(item))->isEnabled(), item);
    }
};

QV_REGISTER_TEST(TstFiles)
#include "tst_files.moc"
