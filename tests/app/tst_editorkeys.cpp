// The editor's key handlers on the real editor: undo levels per key, the overwrite indicator, the
// text colour after a tag, and Ctrl+C and Ctrl+X as keys.
#include "core/commands.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

namespace
{
// Three distinct colours, so each check shows where a character's format came from: the options'
// text colour set by UseTextColour, the tag's colour, or the word's colour.
constexpr VbColor kTextColor = RGB(1, 2, 3);
constexpr VbColor kTagColor = RGB(200, 0, 0);
constexpr VbColor kWordColor = RGB(0, 90, 0);

// Presses keys on the editor: "t:abc" types abc; any other step is a key sequence ("Ctrl+V").
void Press(RichTextBox &editor, const QString &steps)
{
    // Steps are split on spaces and empty parts are skipped, so an empty or doubled-space string
    // presses nothing; for the same reason, text typed with "t:" cannot contain a space.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QStringLiteral("t:"))) {
            // mid(2) drops the "t:" prefix. keyClicks sends one press and release per character,
            // so "t:xyz" is three key events, which the undo rows count as three levels.
            QTest::keyClicks(&editor, step.mid(2));
            continue;
        }
        // QKeySequence parses the portable text form such as "Shift+Left". Only its first
        // combination is used, split into the key and its modifiers for keyClick.
        const QKeyCombination key = QKeySequence(step)[0];
        QTest::keyClick(&editor, key.key(), key.keyboardModifiers());
    }
}

// "<B>" in the tag colour, not bold, then "word" in its own colour, bold; the caret at `caret`.
void PutTaggedWord(WindowFixture &f, int caret, int selLength = 0)
{
    // Builds "<B>word": indices 0 to 2 are the tag and 3 to 6 the word. A caret of 3 sits right
    // after ">", and 7 is the end; caret 3 with selLength 4 selects "word".
    RichTextBox &editor = f.Editor();
    // Clearing first makes the two SetSelText calls the only content. Each SetSel* format call
    // applies to the text inserted next, so the order of format, then text, matters.
    editor.SetText(QString());
    editor.SetSelColor(kTagColor);
    editor.SetSelBold(false);
    editor.SetSelText(QStringLiteral("<B>"));
    editor.SetSelColor(kWordColor);
    editor.SetSelBold(true);
    editor.SetSelText(QStringLiteral("word"));
    editor.SetSelStart(caret);
    editor.SetSelLength(selLength);
}

// Puts kTextColor, not bold, in the shared state. The key handlers take this as the typing format
// when they reset it after a tag or at the start, as colourOfTypedText checks.
void UseTextColour(WindowFixture &f)
{
    f.window->State().options_record.text_color = kTextColor;
    f.window->State().text_bold = false;
}
} // namespace

class TstEditorKeys : public WindowTestBase
{
    Q_OBJECT
private slots:
    // Every row starts from "abc" with the caret at 3 and "clip" on the clipboard. levels is the
    // rise in undo depth the keys must cause, and text is the result.
    void undoLevelsPerKey_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("each typed character is one level") << "t:xyz" << 3 << "abcxyz";
        // From the end of "abc", two Backspaces remove "c" and "b", leaving "a" with one level
        // each.
        QTest::newRow("each Backspace is one level") << "Backspace Backspace" << 2 << "a";
        QTest::newRow("each Delete is one level") << "Home Delete Delete" << 2 << "c";
        // Return at the end inserts "\n", so the text becomes "abc\n".
        QTest::newRow("Enter is one level") << "Return" << 1 << "abc\n";
        QTest::newRow("arrow, Home and End keys take none") << "Left Left Up Down Right Home End" << 0 << "abc";
        QTest::newRow("Shift with arrows selects and takes none") << "Shift+Left Shift+Home" << 0 << "abc";
        // The first Insert turns overwrite on and the second turns it off again; neither touches
        // the text.
        QTest::newRow("Insert takes none") << "Insert Insert" << 0 << "abc";
        QTest::newRow("Ctrl+V is one level") << "Ctrl+V" << 1 << "abcclip";
        QTest::newRow("Shift+Insert pastes with one level") << "Shift+Insert" << 1 << "abcclip";
        QTest::newRow("Ctrl+C leaves the text and takes none") << "Ctrl+C" << 0 << "abc";
        // Shift+Left selects "c" and takes no level (see the row above), so the single level
        // belongs to the cut.
        QTest::newRow("Ctrl+X over a selection is one level") << "Shift+Left Ctrl+X" << 1 << "ab";
        QTest::newRow("Shift+Delete cuts with one level") << "Shift+Left Shift+Delete" << 1 << "ab";
        // Home and Insert take no level. The typed X replaces "a" as a single level, not as a
        // delete plus an insert.
        QTest::newRow("overwriting a character is one level") << "Home Insert t:X" << 1 << "Xbc";
        // clang-format on
    }
    void undoLevelsPerKey()
    {
        QFETCH(QString, keys);
        QFETCH(int, levels);
        QFETCH(QString, text);
        // A known clipboard text makes the paste rows predictable ("abc" becomes "abcclip").
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        RichTextBox &editor = f->Editor();
        editor.SetText(QStringLiteral("abc"));
        editor.SetSelStart(3);
        // Depth is measured after SetText, so only the levels the keys add are counted, whatever
        // SetText itself adds.
        const int before = f->UndoDepth();
        Press(editor, keys);
        QCOMPARE(editor.Text(), text);
        QCOMPARE(f->UndoDepth(), before + levels);
        // Each key release stores the document as the editor shows it.
        QCOMPARE(f->window->State().DocumentTable.current().doc_text.Text(), text);
    }

    // Typing "ab", then Backspace, then Home Delete, leaves the editor empty. Each undo reverses
    // one key in reverse order: first the Delete comes back ("a"), then the Backspace ("ab").
    void undoRemovesOneTypedCharacter()
    {
        Press(f->Editor(), QStringLiteral("t:ab Backspace Home Delete"));
        QCOMPARE(f->Editor().Text(), QString());
        f->window->Cmds().Run(QStringLiteral("toolbarundo"));
        QCOMPARE(f->Editor().Text(), QStringLiteral("a"));
        f->window->Cmds().Run(QStringLiteral("toolbarundo"));
        QCOMPARE(f->Editor().Text(), QStringLiteral("ab"));
    }

    void insertTogglesOverwritePanel()
    {
        // Panel 4 always reads "OVR"; overwrite state shows only through whether the label is
        // enabled.
        QLabel *ovr = f->window->StatusPanel(4);
        RichTextBox &editor = f->Editor();
        QCOMPARE(ovr->text(), QStringLiteral("OVR"));
        QVERIFY(!ovr->isEnabled());
        Press(editor, QStringLiteral("Insert"));
        QVERIFY(ovr->isEnabled());
        QVERIFY(editor.overwriteMode());
        // Shift+Insert pastes and Ctrl+Insert copies: neither switches the editor or the panel.
        Press(editor, QStringLiteral("Shift+Insert Ctrl+Insert"));
        QVERIFY(ovr->isEnabled());
        QVERIFY(editor.overwriteMode());
        Press(editor, QStringLiteral("Insert"));
        QVERIFY(!ovr->isEnabled());
        QVERIFY(!editor.overwriteMode());
    }

    // caret is where PutTaggedWord leaves the caret in "<B>word"; at and typed locate the inserted
    // text; color and bold are the format each inserted character must have.
    void colourOfTypedText_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<VbColor>("color");
        QTest::addColumn<bool>("bold");
        // clang-format off
        QTest::newRow("right after the tag's > in the text colour") << 3 << "t:x" << 3 << "x" << kTextColor << false;
        // Caret 7 follows the "d" of "word", so x takes that character's green and bold.
        QTest::newRow("elsewhere in the colour of the character before") << 7 << "t:x" << 7 << "x" << kWordColor << true;
        QTest::newRow("at the very start in the text colour") << 0 << "t:x" << 0 << "x" << kTextColor << false;
        QTest::newRow("Ctrl+V right after > pastes in the text colour") << 3 << "Ctrl+V" << 3 << "clip" << kTextColor << false;
        // Caret 5 lies between "o" and "r". Two Lefts bring it to 3, right after ">", so arriving
        // there by arrow keys also resets the format, and x lands at 3 in the text colour.
        QTest::newRow("moving onto a > then typing: the text colour") << 5 << "Left Left t:x" << 3 << "x" << kTextColor << false;
        // clang-format on
    }
    void colourOfTypedText()
    {
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(int, at);
        QFETCH(QString, typed);
        QFETCH(VbColor, color);
        QFETCH(bool, bold);
        UseTextColour(*f);
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        PutTaggedWord(*f, caret);
        Press(f->Editor(), keys);
        // Checking the text at at first ensures the format loop reads the inserted characters and
        // not their neighbours.
        QCOMPARE(f->Editor().Text().mid(at, typed.size()), typed);
        for (int i = at; i < at + typed.size(); ++i) {
            QCOMPARE_COLOR(f->Editor().ColorAt(i), color);
            QCOMPARE(f->Editor().BoldAt(i), bold);
        }
    }

    // The typing format right after ">": reset by every key but Ctrl+C, Ctrl+X and the modifier keys
    // pressed on their own (Ctrl goes down before the C of Ctrl+C).
    void typingFormatAfterTag_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<VbColor>("color");
        // clang-format off
        QTest::newRow("Ctrl+C keeps the tag colour") << "Ctrl+C" << kTagColor;
        QTest::newRow("Ctrl+X keeps the tag colour") << "Ctrl+X" << kTagColor;
        QTest::newRow("Shift alone keeps the tag colour") << "Shift" << kTagColor;
        QTest::newRow("F5 sets the text colour") << "F5" << kTextColor;
        // Only the exact Ctrl+C combination keeps the format; with Shift added, the reset applies.
        QTest::newRow("Ctrl+Shift+C is not Ctrl+C") << "Ctrl+Shift+C" << kTextColor;
        // clang-format on
    }
    void typingFormatAfterTag()
    {
        QFETCH(QString, key);
        QFETCH(VbColor, color);
        UseTextColour(*f);
        PutTaggedWord(*f, 3);
        // Before any key, the typing format right after ">" is still the tag's own colour; only a
        // key press resets it.
        QCOMPARE_COLOR(f->Editor().SelColor(), kTagColor);
        Press(f->Editor(), key);
        QCOMPARE_COLOR(f->Editor().SelColor(), color);
    }

    void selectionAfterTagKeepsColoursUntilTypedOver()
    {
        UseTextColour(*f);
        RichTextBox &editor = f->Editor();
        PutTaggedWord(*f, 3, 4); // "word" selected, right after the tag
        // Shift+Left moves the caret end of the selection from 7 to 6 and Shift+Right moves it
        // back, so "word" is selected again before Ctrl+C. The selection keys must not recolour
        // the selected text.
        Press(editor, QStringLiteral("Shift+Left Shift+Right Ctrl+C"));
        for (int i = 3; i < 7; ++i)
            QCOMPARE_COLOR(editor.ColorAt(i), kWordColor);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("word"));
        // Typing over the selection replaces "word" with "x", and only now does the text colour
        // after ">" apply.
        Press(editor, QStringLiteral("t:x"));
        QCOMPARE(editor.Text(), QStringLiteral("<B>x"));
        QCOMPARE_COLOR(editor.ColorAt(3), kTextColor);
    }

    // Ctrl+C copies without changing the text. Ctrl+X removes "word" but leaves the tag's colour
    // as it was. Undo brings "word" back with its own colour, not the text colour.
    void ctrlCAndCtrlXAsKeys()
    {
        UseTextColour(*f);
        RichTextBox &editor = f->Editor();
        PutTaggedWord(*f, 3, 4);
        Press(editor, QStringLiteral("Ctrl+C"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("word"));
        QCOMPARE(editor.Text(), QStringLiteral("<B>word"));
        Press(editor, QStringLiteral("Ctrl+X"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("word"));
        QCOMPARE(editor.Text(), QStringLiteral("<B>"));
        QCOMPARE_COLOR(editor.ColorAt(0), kTagColor);
        f->window->Cmds().Run(QStringLiteral("toolbarundo"));
        QCOMPARE(editor.Text(), QStringLiteral("<B>word"));
        QCOMPARE_COLOR(editor.ColorAt(3), kWordColor);
    }
};

QV_REGISTER_TEST(TstEditorKeys)
#include "tst_editorkeys.moc"
