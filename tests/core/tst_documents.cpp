// Undo, redo, switching, closing and appending documents through the real editor and key handlers.
#include "core/commands.h"
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"

#include <QAction>
#include <QKeySequence>
#include <QTest>

class TstDocuments : public QObject
{
    Q_OBJECT

    // Runs a space-separated script: "type:abc", "menuundo", "tbundo", "redo", "new", "prev",
    // "next", "close" (answered Yes), "key:Delete".
    void Run(MainFixture &f, const QString &script)
    {
        // Steps are split on spaces. Besides the listed steps, "home" and "del" press Home and
        // Delete in the editor, and any other step fails the test.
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
                // The answer is queued before the command, so the confirmation box it raises is
                // answered Yes.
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

    // Presses a space-separated list of keys: "t:abc" types, "^Z" is Ctrl+Z, "^+Z" Ctrl+Shift+Z,
    // other names are Qt's keys ("Left", "Backspace").
    static void Press(RichTextBox &editor, const QString &keys)
    {
        // Keys are split on spaces. A "t:" key types its text and moves on to the next key.
        for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (key.startsWith(QStringLiteral("t:"))) {
                QTest::keyClicks(&editor, key.mid(2));
                continue;
            }
            Qt::KeyboardModifiers modifiers;
            QString name = key;
            // "^" must come before "+", so "^+Z" is Ctrl+Shift+Z.
            if (name.startsWith(u'^')) {
                modifiers |= Qt::ControlModifier;
                name.remove(0, 1);
            }
            if (name.startsWith(u'+')) {
                modifiers |= Qt::ShiftModifier;
                name.remove(0, 1);
            }
            // What is left must parse as a single key, such as "Backspace"; otherwise the test
            // fails, naming the key.
            const QKeySequence sequence(name);
            QVERIFY2(sequence.count() == 1, qPrintable(key));
            // The modifiers come from the prefixes, not from the key sequence.
            QTest::keyClick(&editor, sequence[0].key(), modifiers);
        }
    }

private slots:
    void undoRedo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("undoEnabled");
        // clang-format off
        QTest::newRow("three characters, three undos give the empty page") << "type:abc menuundo menuundo menuundo"
                                                                           << "" << false;
        QTest::newRow("a fourth undo does nothing") << "type:abc menuundo menuundo menuundo menuundo" << "" << false;
        QTest::newRow("one undo removes one character") << "type:abc menuundo" << "ab" << true;
        // 25 characters and 19 undos leave 25 - 19 = 6 characters, "abcdef". Undo is then
        // disabled, so the history held no more levels than that.
        QTest::newRow("20 levels: 19 undos after 25 characters reach the text before the seventh")
            << "type:abcdefghijklmnopqrstuvwxy" + QString(" menuundo").repeated(19) << "abcdef" << false;
        QTest::newRow("toolbar undo then redo restores") << "type:abc tbundo redo" << "abc" << true;
        // Undo from the menu leaves nothing to redo, unlike the toolbar undo above.
        QTest::newRow("menu undo cannot be redone") << "type:abc menuundo redo" << "ab" << true;
        QTest::newRow("redo with an empty redo stack does nothing") << "type:ab redo" << "ab" << true;
        // "ab", then toolbar undo gives "a" and typing gives "ax"; redo still brings back "ab".
        QTest::newRow("typing keeps the redo stack") << "type:ab tbundo type:x redo" << "ab" << true;
        // Home then Delete removes the "a", and the undo brings back "ab".
        QTest::newRow("Delete takes a snapshot") << "type:ab home del menuundo" << "ab" << true;
        // The first page holds "ab" and the second "xyz". After switching back, the undo acts on
        // the first page's history and leaves "a".
        QTest::newRow("each document keeps its own history") << "type:ab new type:xyz prev menuundo" << "a" << true;
        // clang-format on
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
        // Mixed colours, bold text and a caret at 2 give the snapshot more than plain text to
        // restore.
        editor.SetSelColor(RGB(200, 0, 0));
        editor.SetSelBold(true);
        editor.SetSelText(QStringLiteral("<B>"));
        editor.SetSelColor(RGB(0, 0, 0));
        editor.SetSelBold(false);
        editor.SetSelText(QStringLiteral("text"));
        editor.SetSelStart(2);
        const RichText before = editor.TextRTF();
        // The state from before the replacement is pushed onto the undo history explicitly.
        f.window->Docs().PushUndoSnapshot(1);
        editor.SetText(QStringLiteral("replaced"));
        f.window->Cmds().Run(QStringLiteral("toolbarundo"));
        QCOMPARE(editor.TextRTF(), before);
        QCOMPARE(editor.SelStart(), 2);
        f.window->Cmds().Run(QStringLiteral("redo"));
        QCOMPARE(editor.Text(), QStringLiteral("replaced"));
    }

    void caretComesBackAfterUndoAndRedo_data()
    {
        QTest::addColumn<int>("caret");
        // clang-format off
        QTest::newRow("early in the page") << 100;
        // 32767 is the largest signed 16-bit value; the rows past it check that the caret does not
        // wrap or get cut.
        QTest::newRow("largest 16-bit caret") << 32767;
        QTest::newRow("just past it") << 32768;
        QTest::newRow("far past it") << 70000;
        QTest::newRow("end of the page") << 120000;
        // clang-format on
    }
    void caretComesBackAfterUndoAndRedo()
    {
        QFETCH(int, caret);
        MainFixture f;
        f.Start();
        RichTextBox &editor = f.Editor();
        QString page;
        // Builds a page of exactly 120000 characters, so the caret rows can reach its end.
        for (int i = 0; page.size() < 120000; ++i)
            page += QStringLiteral("<P>line %1</P>\n").arg(i);
        page.truncate(120000);
        editor.SetText(page);
        editor.SetSelStart(caret);
        Press(editor, QStringLiteral("t:x"));
        f.window->Cmds().Run(QStringLiteral("toolbarundo"));
        QCOMPARE(editor.Text(), page);
        QCOMPARE(editor.SelStart(), caret);
        f.window->Cmds().Run(QStringLiteral("redo"));
        QCOMPARE(editor.SelStart(), caret + 1);
        // Typing after an undo goes on where the caret was, never into other text.
        Press(editor, QStringLiteral("^Z t:y"));
        QCOMPARE(editor.Text(), page.left(caret) + QStringLiteral("y") + page.mid(caret));
        QCOMPARE(f.window->State().DocumentTable.current().doc_caret, caret + 1);
    }

    void undoAndRedoKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("undoDepth");
        QTest::addColumn<int>("redoDepth");
        // clang-format off
        QTest::newRow("Ctrl+Z undoes one character and keeps a redo level") << "t:abc ^Z" << "ab" << 3 << 1;
        QTest::newRow("Ctrl+Y redoes it") << "t:abc ^Z ^Y" << "abc" << 4 << 0;
        QTest::newRow("Ctrl+Shift+Z redoes it") << "t:abc ^Z ^+Z" << "abc" << 4 << 0;
        // The base level stays, so after three undos the depths are 1 and 3, and a fourth Ctrl+Z
        // finds nothing to take.
        QTest::newRow("three Ctrl+Z give the empty page") << "t:abc ^Z ^Z ^Z" << "" << 1 << 3;
        QTest::newRow("a fourth Ctrl+Z changes nothing") << "t:abc ^Z ^Z ^Z ^Z" << "" << 1 << 3;
        // Typing 25 characters keeps only 20 levels, so 19 undos reach "abcdef" with depths 1 and
        // 19; the last two Ctrl+Z change nothing.
        QTest::newRow("21 Ctrl+Z after 25 characters keep the history")
            << "t:abcdefghijklmnopqrstuvwxy" + QString(" ^Z").repeated(21) << "abcdef" << 1 << 19;
        QTest::newRow("Ctrl+Y with nothing to redo changes nothing") << "t:ab ^Y" << "ab" << 3 << 0;
        QTest::newRow("keys that leave the text unchanged take no level")
            << "t:ab Left Right Home End ^C Escape +Left ^A F5 Insert Insert"
            << "ab" << 3 << 0;
        QTest::newRow("Backspace at the start and Delete at the end take no level") << "t:ab Home Backspace End Delete"
                                                                                    << "ab" << 3 << 0;
        // Three characters give depth 4, and replacing the two selected characters with "X" adds
        // one more, giving 5 and the text "aX".
        QTest::newRow("a key over a selection is one level") << "t:abc +Left +Left t:X" << "aX" << 5 << 0;
        // clang-format on
    }
    void undoAndRedoKeys()
    {
        QFETCH(QString, keys);
        MainFixture f;
        f.Start();
        Press(f.Editor(), keys);
        const Document &doc = f.window->State().DocumentTable.current();
        QTEST(f.Editor().Text(), "text");
        QTEST(doc.undo.Depth(), "undoDepth");
        QTEST(doc.redo.Depth(), "redoDepth");
    }

    void switching_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("previous on the first page changes nothing") << "type:a prev" << 1 << "a";
        QTest::newRow("next on the last page changes nothing") << "new type:b next" << 2 << "b";
        QTest::newRow("previous shows the stored text") << "type:a new type:b prev" << 1 << "a";
        QTest::newRow("previous then next comes back") << "type:a new type:b prev next" << 2 << "b";
        // Closing page 2 of three moves C into slot 2, which becomes current.
        QTest::newRow("closing a middle page shows the next one")
            << "type:A new type:B new type:C prev close" << 2 << "C";
        // Closing the third page leaves two pages, and B, the one before it, is current.
        QTest::newRow("closing the last page makes the one before current")
            << "type:A new type:B new type:C close" << 2 << "B";
        // clang-format on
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
        // Every answer queued for a box was used.
        QVERIFY(f.messages.AllAnswered());
    }

    void closingKeepsTheLaterDocumentsFields()
    {
        MainFixture f;
        f.Start();
        Run(f, QStringLiteral("type:A new type:B new type:CC"));
        DocumentTable &table = f.window->State().DocumentTable;
        // Documents are numbered from 1, as in current_doc.
        table.doc(3).doc_save_path = QStringLiteral("/tmp/c.htm");
        // The caret is set while the third document is current, so it must come along when that
        // document moves.
        f.Editor().SetSelStart(1);
        Run(f, QStringLiteral("prev close"));
        QCOMPARE(table.doc_count(), 2);
        // Closing page 2 moves the third document into slot 2 with its title, save path, caret and
        // history.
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
        // Closing the only page is refused with a message, whatever the answer.
        f.messages.Answer(MsgAnswer::Ok);
        f.window->Cmds().Run(QStringLiteral("deletepage"));
        QCOMPARE(f.messages.boxes.last().title, QStringLiteral("Cannot Delete Current Page"));
        QCOMPARE(f.messages.boxes.last().text, QStringLiteral("You must have at least one page to work with!"));
        Run(f, QStringLiteral("new"));
        // Answering No keeps both pages.
        f.messages.Answer(MsgAnswer::No);
        f.window->Cmds().Run(QStringLiteral("deletepage"));
        QCOMPARE(f.messages.boxes.last().title, QStringLiteral("Delete Current Page"));
        QCOMPARE(f.window->State().DocumentTable.doc_count(), 2);
    }

    void untitledCounterOnlyRises()
    {
        MainFixture f;
        f.Start();
        // Closing Untitled3 does not free its number: the next new pages are Untitled4 and
        // Untitled5, then Untitled6.
        Run(f, QStringLiteral("new new close new new"));
        Run(f, QStringLiteral("new"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled6)"));
        Documents &docs = f.window->Docs();
        // A document added with false gets a title with no number.
        QVERIFY(docs.AppendNewDocument(false));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled)"));
    }

    void the51stDocumentIsRefused()
    {
        MainFixture f;
        f.Start();
        Documents &docs = f.window->Docs();
        // One document exists from the start, so the loop fills the table to kCapacity.
        for (int i = 2; i <= DocumentTable::kCapacity; ++i)
            QVERIFY(docs.AppendNewDocument(true));
        // The refusal raises a single message box, answered with Ok.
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
        // Creates the preview file at the second document's temp path before closing it.
        QFile page(table.doc(2).doc_temp_path);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        Run(f, QStringLiteral("close"));
        QVERIFY(!QFile::exists(table.doc(1).doc_temp_path));

        // A document that is itself named like the preview page keeps its file.
        Run(f, QStringLiteral("new"));
        const QString own = table.doc(2).doc_temp_path;
        // Document 1's own path is set to the preview path, so closing must keep that file.
        table.doc(1).doc_path = own;
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        Run(f, QStringLiteral("close"));
        QVERIFY(QFile::exists(own));
    }
};

QV_REGISTER_TEST(TstDocuments)
#include "tst_documents.moc"
