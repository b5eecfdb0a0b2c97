/*
 * Exercises the find window against the main window's editor, opened from the Edit menu's "find"
 * item or its toolbar button. Open(text, caret) loads coloured text, stores the caret as the
 * document state and opens the window; each test then presses Find Next (Command1), Replace
 * (Command2), Replace All (Command3) or Cancel (Command4). Each press is checked against the
 * selection, the text and colours, the window's search_start and replacement_count, the undo depth
 * and the message boxes recorded in f->messages. A press that raises a box needs
 * f->messages.Answer to be set first. Ending a search, Replace All and every way of closing unload
 * the window, so the next Open starts fresh.
 */
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "platform/windowregistry.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/find_dialog.h"
#include "wizards/findreplace.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace
{
// Text of the box a Find Next raises when no further match exists.
const QString kFinished = QStringLiteral("Finished searching the current page.");

// Distinct word and tag colours let the tests see which character's colour a replacement took.
constexpr VbColor kWordColor = RGB(10, 20, 30);
constexpr VbColor kTagColor = RGB(0, 0, 255);

// Words in kWordColor, tags ("<...>") in bold kTagColor.
RichText Coloured(const QString &text)
{
    RichText value;
    value.text = text;
    value.plain = false;
    value.fontName = QStringLiteral("Courier New");
    // inTag turns on at "<" before the character is coloured and off only after ">", so both
    // brackets are tag-coloured. Neighbours with the same colour and boldness join one run:
    // "a<B>c" gives runs 0+1 word, 1+3 bold tag and 4+1 word.
    bool inTag = false;
    for (int i = 0; i < text.size(); ++i) {
        inTag = inTag || text[i] == u'<';
        const TextRun run{i, 1, inTag ? kTagColor : kWordColor, inTag};
        if (!value.runs.isEmpty() && value.runs.last().color == run.color && value.runs.last().bold == run.bold)
            ++value.runs.last().length;
        else
            value.runs.append(run);
        inTag = inTag && text[i] != u'>';
    }
    return value;
}

// An editor selection as start and length; the defaulted == and the toString below let QCOMPARE
// compare them and print them as "5+4".
struct Selection {
    int start;
    int length;
    friend bool operator==(const Selection &, const Selection &) = default;
};
} // namespace

// Registered so the selection list can be a test data column.
Q_DECLARE_METATYPE(QList<Selection>)

namespace QTest
{
template <> inline char *toString(const Selection &s)
{
    return qstrdup(QByteArray::number(s.start) + "+" + QByteArray::number(s.length));
}
} // namespace QTest

class TstFindDialog : public WindowTestBase
{
    Q_OBJECT

private slots:
    void opensFromMenuAndToolbar();
    void freshFields();
    void enterFindsOnEscCloses();
    void reopeningKeepsFields();
    void closing_data();
    void closing();
    void findNext_data();
    void findNext();
    void failedSearchReturnsToStoredCaret();
    void replaceThisWord();
    void replaceThisWordWithoutSelection();
    void replaceAll_data();
    void replaceAll();
    void replaceAllKeepsColoursAndUndoes();
    void lowerCaseKeepsPositions();

private:
    RichTextBox &Editor() { return f->Editor(); }
    // Puts the text into the editor, stores it as the current document's state with the caret
    // at `caret` (as a key release would) and opens the window from the Edit menu.
    find_dialog &Open(const QString &text, int caret = 0)
    {
        Editor().SetTextRTF(Coloured(text));
        Editor().SetSelStart(caret);
        // The caret stored here is the one a failed search returns to.
        f->window->Docs().SaveCurrentDocumentState();
        return Open();
    }
    // Triggering the menu item again brings back the loaded window, so a second call returns the
    // same instance.
    find_dialog &Open()
    {
        f->window->MenuItem(QStringLiteral("find"))->trigger();
        find_dialog *w = f->window->Windows().Loaded<find_dialog>();
        Q_ASSERT(w);
        return *w;
    }
    bool IsLoaded() const { return f->window->Windows().Loaded<find_dialog>() != nullptr; }
    Selection Selected() { return {Editor().SelStart(), Editor().SelLength()}; }
    // Undo depth of the current document; after Open it is 1, and each snapshot taken by a
    // replacement adds one.
    int UndoDepth() { return f->window->State().DocumentTable.current().undo.Depth(); }
    const RecordedBox &LastBox() const { return f->messages.boxes.last(); }
};

void TstFindDialog::opensFromMenuAndToolbar()
{
    QAction *item = f->window->MenuItem(QStringLiteral("find"));
    QVERIFY(item->isEnabled());
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QAction *button = nullptr;
    // The toolbar button has no name to look up, so it is found by its tooltip.
    for (QAction *a : f->window->Toolbar1()->actions())
        if (a->toolTip() == u"Find or replace a word")
            button = a;
    QVERIFY(button && button->isEnabled());

    button->trigger();
    auto *w = f->window->Windows().Loaded<find_dialog>();
    QVERIFY(w && w->isVisible());
    QVERIFY(!w->isModal());
    // Owned by the main window, above it.
    QCOMPARE(w->parentWidget(), f->window.get());
    QVERIFY(w->windowFlags().testFlag(Qt::Tool));
}

void TstFindDialog::freshFields()
{
    find_dialog &w = Open(QStringLiteral("text"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Find"));
    QVERIFY(w.Text1->text().isEmpty() && w.Text2->text().isEmpty());
    QVERIFY(w.Option3->isChecked() && !w.Option4->isChecked());
    // search_start counts from 1, so 1 stands for the first character.
    QCOMPARE(w.search_start, 1);
    QCOMPARE(w.replacement_count, 0);
}

void TstFindDialog::enterFindsOnEscCloses()
{
    find_dialog &w = Open(QStringLiteral("one two one"));
    w.Text1->setText(QStringLiteral("one"));
    w.Text1->setFocus();
    // Return in the word box acts as Find Next: "one" at 0, then at 8.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(Selected(), (Selection{0, 3}));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(Selected(), (Selection{8, 3}));
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    // Esc unloads through a deferred delete, so posted deletions are run before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!IsLoaded());
    QCOMPARE(Editor().Text(), QStringLiteral("one two one"));
}

void TstFindDialog::reopeningKeepsFields()
{
    find_dialog &w = Open(QStringLiteral("one two one"));
    w.Text1->setText(QStringLiteral("one"));
    w.Text2->setText(QStringLiteral("three"));
    w.Option4->setChecked(true);
    w.Command1->click();
    // After a match at 0, search_start is 0 + 2 = 2.
    QCOMPARE(w.search_start, 2);

    QCOMPARE(&Open(), &w);
    QCOMPARE(w.Text1->text(), QStringLiteral("one"));
    QCOMPARE(w.Text2->text(), QStringLiteral("three"));
    QVERIFY(w.Option4->isChecked());
    QCOMPARE(w.search_start, 2);
}

void TstFindDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Esc") << "escape";
    // clang-format on
}

// Every way out unloads: the next opening starts with empty fields and the search at 1.
void TstFindDialog::closing()
{
    QFETCH(QString, how);
    find_dialog *w = &Open(QStringLiteral("abab"));
    w->Text1->setText(QStringLiteral("ab"));
    w->Option4->setChecked(true);
    // A search is run first so that both the fields and search_start differ from their fresh
    // values when the window closes.
    w->Command1->click();
    if (how == u"cancel")
        w->Command4->click();
    else if (how == u"close")
        w->close();
    else
        QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!IsLoaded());
    // Closing raises no box.
    QVERIFY(f->messages.boxes.isEmpty());

    w = &Open();
    QVERIFY(w->Text1->text().isEmpty());
    QVERIFY(w->Option3->isChecked());
    QCOMPARE(w->search_start, 1);
}

void TstFindDialog::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("matchCase");
    // Each entry is the selection after one Find Next press; one more press then fails.
    QTest::addColumn<QList<Selection>>("found"); // each press's selection before the search ends

    // clang-format off
    QTest::newRow("each occurrence in turn") << "abab" << "ab" << false << QList<Selection>{{0, 2}, {2, 2}};
    // The next search starts one past the start of the last match, so overlapping occurrences are
    // each found.
    QTest::newRow("overlapping occurrences") << "aaa" << "aa" << false << QList<Selection>{{0, 2}, {1, 2}};
    QTest::newRow("without case finds other case") << "a Table" << "TABLE" << false << QList<Selection>{{2, 5}};
    QTest::newRow("matching case does not") << "a Table" << "TABLE" << true << QList<Selection>{};
    QTest::newRow("matching case finds same case") << "table Table" << "Table" << true << QList<Selection>{{6, 5}};
    // A line break counts as one position: "end" lies at 4 and "END" at 8.
    QTest::newRow("across line breaks") << "<P>\nend\nEND" << "end" << false << QList<Selection>{{4, 3}, {8, 3}};
    QTest::newRow("non-ASCII letters without case")
        << QString::fromUtf8("Café CAFÉ") << QString::fromUtf8("café") << false << QList<Selection>{{0, 4}, {5, 4}};
    // An empty word matches at each position with length 0, so the caret steps 0, 1, 2.
    QTest::newRow("empty word moves the caret") << "ab" << "" << false << QList<Selection>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("nothing in an empty page") << "" << "x" << false << QList<Selection>{};
    // clang-format on
}

void TstFindDialog::findNext()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(bool, matchCase);
    QFETCH(QList<Selection>, found);

    find_dialog &w = Open(text);
    w.Text1->setText(word);
    w.Option4->setChecked(matchCase);
    for (const Selection &expected : found) {
        w.Command1->click();
        QCOMPARE(Selected(), expected);
        // search_start is the match start plus 2: a match at 2 leaves it at 4.
        QCOMPARE(w.search_start, expected.start + 2);
        QVERIFY(IsLoaded());
    }
    QVERIFY(f->messages.boxes.isEmpty());
    // The answer must be set before the press that raises the box.
    f->messages.Answer(MsgAnswer::Ok);
    w.Command1->click();
    QCOMPARE(f->messages.boxes.size(), 1);
    QCOMPARE(LastBox().text, kFinished);
    QCOMPARE(LastBox().title, QStringLiteral("Done"));
    QCOMPARE(LastBox().icon, MsgIcon::Exclamation);
    QCOMPARE(LastBox().buttons, MsgButtons::Ok);
    QVERIFY(!IsLoaded());
    // Searching took no undo snapshot.
    QCOMPARE(UndoDepth(), 1);
}

// The caret goes back to where it was at the last key release, not to the last match.
void TstFindDialog::failedSearchReturnsToStoredCaret()
{
    find_dialog &w = Open(QStringLiteral("x word x word"), 1);
    w.Text1->setText(QStringLiteral("word"));
    w.Command1->click();
    w.Command1->click();
    // Two presses find "word" at 4 and then 9, starting from the stored caret 1.
    QCOMPARE(Selected(), Selection({9, 4}));
    f->messages.Answer(MsgAnswer::Ok);
    w.Command1->click();
    // The failed press returns to the caret stored at 1, not to the last match at 9.
    QCOMPARE(Selected(), Selection({1, 0}));
    QVERIFY(!IsLoaded());
}

void TstFindDialog::replaceThisWord()
{
    find_dialog &w = Open(QStringLiteral("a <B>word</B> word"));
    const RichText before = Editor().TextRTF();
    w.Text1->setText(QStringLiteral("WORD"));
    w.Text2->setText(QStringLiteral("term"));
    w.Command1->click();
    // The search ignores case, so "WORD" finds "word" at 5 inside the bold tag.
    QCOMPARE(Selected(), Selection({5, 4}));

    w.Command2->click();
    QCOMPARE(Editor().Text(), QStringLiteral("a <B>term</B> word"));
    // The caret stands after the replacement, 5 + 4 = 9, and the new word takes the word colour of
    // the text it replaced.
    QCOMPARE(Selected(), Selection({9, 0}));
    QCOMPARE_COLOR(Editor().ColorAt(5), kWordColor);
    QCOMPARE(UndoDepth(), 2);
    // Replacing leaves search_start at 7, where the last Find Next put it.
    QCOMPARE(w.search_start, 7);
    QVERIFY(IsLoaded());

    // The search goes on from where the last Find Next left it.
    w.Command1->click();
    // "term" is no match, so the search goes on to "word" at 14.
    QCOMPARE(Selected(), Selection({14, 4}));
    // Any selection is replaced, a match or not.
    Editor().SetSelStart(0);
    Editor().SetSelLength(1);
    w.Command2->click();
    QCOMPARE(Editor().Text(), QStringLiteral("term <B>term</B> word"));
    QCOMPARE(UndoDepth(), 3);

    // Two undos, one per replacement, bring back text and colours as they were before.
    f->window->Docs().UndoFromMenu();
    f->window->Docs().UndoFromMenu();
    QCOMPARE(Editor().TextRTF(), before);
}

void TstFindDialog::replaceThisWordWithoutSelection()
{
    find_dialog &w = Open(QStringLiteral("some text"), 3);
    w.Text2->setText(QStringLiteral("x"));
    // With the caret at 3 and nothing selected, Replace changes nothing, takes no snapshot and
    // raises no box.
    w.Command2->click();
    QCOMPARE(Editor().Text(), QStringLiteral("some text"));
    QCOMPARE(UndoDepth(), 1);
    QVERIFY(f->messages.boxes.isEmpty());
    QVERIFY(IsLoaded());
}

void TstFindDialog::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    // Find Next presses made before Replace All, which starts from where they left search_start.
    QTest::addColumn<int>("findsFirst"); // Find Next presses before Replace All
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    // clang-format off
    QTest::newRow("replacement holding the word is not searched again") << "aaa"
                                                                        << "a"
                                                                        << "aa" << false << 0 << "aaaaaa" << 3;
    QTest::newRow("without case") << "The the THE" << "the" << "a" << false << 0 << "a a a" << 3;
    // Matching case, only "the" is replaced, and the box comes up with the exclamation icon rather
    // than the information one.
    QTest::newRow("matching case") << "The the THE" << "the" << "a" << true << 0 << "The a THE" << 1;
    // Two presses leave the last match at 3 and search_start at 5, so only the matches at 6 and 9
    // are replaced.
    QTest::newRow("starts after the match found last") << "ab ab ab ab"
                                                       << "ab"
                                                       << "X" << false << 2 << "ab ab X X" << 2;
    // After "aa" at 0 becomes "b" the scan resumes past it: the overlap at 1 is skipped and the
    // match at 2 is replaced, giving "bb".
    QTest::newRow("overlaps after a replacement") << "aaaa" << "aa" << "b" << false << 0 << "bb" << 2;
    // Replacing with nothing deletes each "x" and leaves the tags around them.
    QTest::newRow("removing the word") << "x<B>x</B>x" << "x" << "" << false << 0 << "<B></B>" << 3;
    QTest::newRow("nothing found") << "abc" << "z" << "y" << false << 0 << "abc" << 0;
    QTest::newRow("empty word replaces nothing") << "abc" << "" << "y" << false << 0 << "abc" << 0;
    QTest::newRow("non-ASCII without case")
        << QString::fromUtf8("Élan élan") << QString::fromUtf8("ÉLAN") << "x" << false << 0 << "x x" << 2;
    // clang-format on
}

void TstFindDialog::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(int, findsFirst);
    QFETCH(QString, expected);
    QFETCH(int, count);

    find_dialog &w = Open(text);
    w.Text1->setText(word);
    w.Text2->setText(replacement);
    w.Option4->setChecked(matchCase);
    for (int i = 0; i < findsFirst; ++i)
        w.Command1->click();
    f->messages.Answer(MsgAnswer::Ok);
    // Replace All raises one box and unloads the window.
    w.Command3->click();

    QCOMPARE(Editor().Text(), expected);
    QCOMPARE(f->messages.boxes.size(), 1);
    QCOMPARE(LastBox().text, QStringLiteral("A total of %1 replacements were made.").arg(count));
    QCOMPARE(LastBox().title, QStringLiteral("Done"));
    QCOMPARE(LastBox().icon, matchCase ? MsgIcon::Exclamation : MsgIcon::Information);
    QVERIFY(!IsLoaded());
    // One snapshot for the whole run, also when nothing was replaced.
    QCOMPARE(UndoDepth(), 2);
    // Reopening after Replace All shows search_start back at 1.
    QCOMPARE(Open().search_start, 1);
}

void TstFindDialog::replaceAllKeepsColoursAndUndoes()
{
    const QString text = QStringLiteral("one <A HREF=\"one\">one</A> one");
    // The caret stored at 2 is what the undo must bring back.
    find_dialog &w = Open(text, 2);
    const RichText before = Editor().TextRTF();
    w.Text1->setText(QStringLiteral("one"));
    w.Text2->setText(QStringLiteral("three"));
    f->messages.Answer(MsgAnswer::Ok);
    w.Command3->click();

    const QString after = QStringLiteral("three <A HREF=\"three\">three</A> three");
    QCOMPARE(Editor().Text(), after);
    // Every other character keeps its own colour; a replacement takes that of what it replaced.
    QCOMPARE(Editor().TextRTF(), Coloured(after));
    // The rich text the editor reports agrees with what ReadTextRTF returns.
    QCOMPARE(Editor().TextRTF(), Editor().ReadTextRTF());
    // The caret stands after the last replacement.
    QCOMPARE(Selected(), Selection({int(after.size()), 0}));

    // A single undo restores text, colours, the stored caret 2 and an undo depth of 1.
    f->window->Docs().UndoFromMenu();
    QCOMPARE(Editor().TextRTF(), before);
    QCOMPARE(Editor().SelStart(), 2);
    QCOMPARE(UndoDepth(), 1);
}

// A search without case compares lower-cased text at the text's own positions, also where
// lower-casing a character could change the length of the text.
void TstFindDialog::lowerCaseKeepsPositions()
{
    // Under full Unicode rules "İ" lower-cases to two code units, "𝐀" is a surrogate pair and "ẞ"
    // lower-cases to "ß", so length-changing cases are all present.
    const QString text = QString::fromUtf8("İx \U0001D400 ẞ word");
    QCOMPARE(LowerCaseForSearch(text).size(), text.size());
    const WordSearch search(QStringLiteral("WORD"), false);
    // The prepared text is searched from 0, and the match index must equal the position of "word"
    // in the original text.
    QCOMPARE(search.In(search.Prepare(text), 0), text.indexOf(u"word"));
}

QV_REGISTER_TEST(TstFindDialog)
#include "tst_find_dialog.moc"
