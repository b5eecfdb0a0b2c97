// Undo, redo, switching, closing and appending documents through the real editor and key handlers.
#include "core/commands.h"
#include "core/documents.h"
#include "platform/richtextbox.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"

#include <QAction>
#include <QTest>

class TstDocuments : public QObject
{
    Q_OBJECT

    // Runs a space-separated script: "type:abc", "menuundo", "tbundo", "redo", "new", "prev",
    // "next", "close" (answered Yes), "key:Delete".
    void Run(MainFixture &f, const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QStringLiteral("type:")))
                QTest::keyClicks(&f.Editor(), step.mid(5));
            else if (step == QStringLiteral("menuundo"))
                f.window->Cmds().Run(QStringLiteral("undo"));
            else if (step == QStringLiteral("tbundo"))
                f.window->Cmds().Run(QStringLiteral("toolbarundo"));
            else if (step == QStringLiteral("redo"))
                f.window->Cmds().Run(QStringLiteral("redo"));
            else if (step == QStringLiteral("new"))
                f.window->Docs().AppendNewDocument(true);
            else if (step == QStringLiteral("prev"))
                f.window->Cmds().Run(QStringLiteral("previouspage"));
            else if (step == QStringLiteral("next"))
                f.window->Cmds().Run(QStringLiteral("nextpage"));
            else if (step == QStringLiteral("close")) {
                f.messages.Answer(MsgAnswer::Yes);
                f.window->Cmds().Run(QStringLiteral("deletepage"));
            } else if (step == QStringLiteral("home"))
                QTest::keyClick(&f.Editor(), Qt::Key_Home);
            else if (step == QStringLiteral("del"))
                QTest::keyClick(&f.Editor(), Qt::Key_Delete);
            else
                QFAIL(qPrintable(QStringLiteral("bad step ") + step));
        }
    }

private slots:
    void undoRedo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("undoEnabled");
        QTest::newRow("three characters, three undos give the empty page") << "type:abc menuundo menuundo menuundo"
                                                                           << "" << false;
        QTest::newRow("a fourth undo does nothing") << "type:abc menuundo menuundo menuundo menuundo"
                                                    << "" << false;
        QTest::newRow("one undo removes one character") << "type:abc menuundo"
                                                        << "ab" << true;
        QTest::newRow("20 levels: 19 undos after 25 characters reach the text before the seventh")
            << "type:abcdefghijklmnopqrstuvwxy" + QString(" menuundo").repeated(19) << "abcdef" << false;
        QTest::newRow("toolbar undo then redo restores") << "type:abc tbundo redo"
                                                         << "abc" << true;
        QTest::newRow("menu undo cannot be redone") << "type:abc menuundo redo"
                                                    << "ab" << true;
        QTest::newRow("redo with an empty redo stack does nothing") << "type:ab redo"
                                                                    << "ab" << true;
        QTest::newRow("typing keeps the redo stack") << "type:ab tbundo type:x redo"
                                                     << "ab" << true;
        QTest::newRow("Delete takes a snapshot") << "type:ab home del menuundo"
                                                 << "ab" << true;
        QTest::newRow("each document keeps its own history") << "type:ab new type:xyz prev menuundo"
                                                             << "a" << true;
    }
    void undoRedo()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(bool, undoEnabled);
        MainFixture f;
        f.Start();
        Run(f, script);
        QCOMPARE(f.Editor().Text(), text);
        QCOMPARE(f.window->MenuItem(QStringLiteral("undo"))->isEnabled(), undoEnabled);
    }

    void undoRestoresColoursAndCaret()
    {
        MainFixture f;
        f.Start();
        RichTextBox &editor = f.Editor();
        editor.SetSelColor(RGB(200, 0, 0));
        editor.SetSelBold(true);
        editor.SetSelText(QStringLiteral("<B>"));
        editor.SetSelColor(RGB(0, 0, 0));
        editor.SetSelBold(false);
        editor.SetSelText(QStringLiteral("text"));
        editor.SetSelStart(2);
        const RichText before = editor.TextRTF();
        f.window->Docs().PushUndoSnapshot(1);
        editor.SetText(QStringLiteral("replaced"));
        f.window->Cmds().Run(QStringLiteral("toolbarundo"));
        QCOMPARE(editor.TextRTF(), before);
        QCOMPARE(editor.SelStart(), 2);
        f.window->Cmds().Run(QStringLiteral("redo"));
        QCOMPARE(editor.Text(), QStringLiteral("replaced"));
    }

    void switching_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("previous on the first page changes nothing") << "type:a prev" << 1 << "a";
        QTest::newRow("next on the last page changes nothing") << "new type:b next" << 2 << "b";
        QTest::newRow("previous shows the stored text") << "type:a new type:b prev" << 1 << "a";
        QTest::newRow("previous then next comes back") << "type:a new type:b prev next" << 2 << "b";
        QTest::newRow("closing a middle page shows the next one")
            << "type:A new type:B new type:C prev close" << 2 << "C";
        QTest::newRow("closing the last page makes the one before current")
            << "type:A new type:B new type:C close" << 2 << "B";
    }
    void switching()
    {
        QFETCH(QString, script);
        QFETCH(int, current);
        QFETCH(QString, text);
        MainFixture f;
        f.Start();
        Run(f, script);
        QCOMPARE(f.window->State().DocumentTable.current_doc, current);
        QCOMPARE(f.Editor().Text(), text);
        QVERIFY(f.messages.AllAnswered());
    }

    void closingKeepsTheLaterDocumentsFields()
    {
        MainFixture f;
        f.Start();
        Run(f, QStringLiteral("type:A new type:B new type:CC"));
        DocumentTable &table = f.window->State().DocumentTable;
        table.doc(3).doc_save_path = QStringLiteral("/tmp/c.htm");
        f.Editor().SetSelStart(1);
        Run(f, QStringLiteral("prev close"));
        QCOMPARE(table.doc_count(), 2);
        QCOMPARE(table.doc(2).doc_title, QStringLiteral("Untitled3"));
        QCOMPARE(table.doc(2).doc_save_path, QStringLiteral("/tmp/c.htm"));
        QCOMPARE(f.Editor().SelStart(), 1);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled3)"));
        // C's own history came along: its two typed characters can be undone.
        Run(f, QStringLiteral("menuundo"));
        QCOMPARE(f.Editor().Text(), QStringLiteral("C"));
    }

    void closeAnsweredNoOrLastPage()
    {
        MainFixture f;
        f.Start();
        f.messages.Answer(MsgAnswer::Ok);
        f.window->Cmds().Run(QStringLiteral("deletepage"));
        QCOMPARE(f.messages.boxes.last().title, QStringLiteral("Cannot Delete Current Page"));
        QCOMPARE(f.messages.boxes.last().text, QStringLiteral("You must have at least one page to work with!"));
        Run(f, QStringLiteral("new"));
        f.messages.Answer(MsgAnswer::No);
        f.window->Cmds().Run(QStringLiteral("deletepage"));
        QCOMPARE(f.messages.boxes.last().title, QStringLiteral("Delete Current Page"));
        QCOMPARE(f.window->State().DocumentTable.doc_count(), 2);
    }

    void untitledCounterOnlyRises()
    {
        MainFixture f;
        f.Start();
        Run(f, QStringLiteral("new new close new new"));
        Run(f, QStringLiteral("new"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled6)"));
        Documents &docs = f.window->Docs();
        QVERIFY(docs.AppendNewDocument(false));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled)"));
    }

    void the51stDocumentIsRefused()
    {
        MainFixture f;
        f.Start();
        Documents &docs = f.window->Docs();
        for (int i = 2; i <= DocumentTable::kCapacity; ++i)
            QVERIFY(docs.AppendNewDocument(true));
        f.messages.Answer(MsgAnswer::Ok);
        QVERIFY(!docs.AppendNewDocument(true));
        QCOMPARE(f.window->State().DocumentTable.doc_count(), DocumentTable::kCapacity);
        QCOMPARE(f.window->State().DocumentTable.current_doc, DocumentTable::kCapacity);
        QCOMPARE(f.messages.boxes.size(), 1);
    }

    void closingDeletesThePreviewPageButNeverADocument()
    {
        MainFixture f;
        f.Start();
        Run(f, QStringLiteral("new"));
        DocumentTable &table = f.window->State().DocumentTable;
        QFile page(table.doc(2).doc_temp_path);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        Run(f, QStringLiteral("close"));
        QVERIFY(!QFile::exists(table.doc(1).doc_temp_path));

        // A document that is itself named like the preview page keeps its file.
        Run(f, QStringLiteral("new"));
        const QString own = table.doc(2).doc_temp_path;
        table.doc(1).doc_path = own;
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        Run(f, QStringLiteral("close"));
        QVERIFY(QFile::exists(own));
    }
};

QV_REGISTER_TEST(TstDocuments)
#include "tst_documents.moc"
