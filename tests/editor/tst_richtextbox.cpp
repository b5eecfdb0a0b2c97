/*
 * Drives RichTextBox, a QPlainTextEdit whose text carries a colour and a bold flag per character,
 * through its value puts and reads, selection and find calls, keys, mouse, clipboard and painting,
 * and checks the results character by character. Each slot builds its own editor, so no state is
 * shared between slots except application-wide settings such as the clipboard and the caret flash
 * time. Values are RichText records: text, a font name, a plain flag and runs of start, length,
 * colour and bold. Paint-level slots show the editor and rely on its own line checks, where any
 * warning fails the run.
 */
#include "editor/editorchecks.h"
#include "editor/richtextbox.h"
#include "formatted.h"
#include "support/caretpoint.h"
#include "support/colorcompare.h"
#include "support/editorwarnings.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <memory>
#include <random>

using namespace editor_tests;

namespace
{

// U+00A0, used throughout to check that a no-break space is kept as its own character and never
// turned into a blank.
const QChar kNbsp(0x00A0);

// Builds a formatted value with one run per piece, so that count runs exercise long run lists. For
// example, i=0 gives "<td>\n" (5 chars) as run {0, 5, RGB(0,7,9), bold}, and i=1 gives "cell 1"
// plus U+00A0 (7 chars) as run {5, 7, RGB(1,7,9), not bold}.
RichText ManyRuns(int count)
{
    RichText value;
    // The record is marked formatted, not plain, so a put applies its runs instead of the typing
    // format.
    value.plain = false;
    value.fontName = QStringLiteral("Serif");
    for (int i = 0; i < count; ++i) {
        // Every third piece is a tag with a line break, and the rest are numbered cells ending in
        // a no-break space, so line breaks fall inside runs.
        const QString piece = i % 3 == 0 ? QStringLiteral("<td>\n") : QStringLiteral("cell %1%2").arg(i).arg(kNbsp);
        // The red component wraps every 256 runs and bold alternates by parity, so neighbouring
        // runs always differ and cannot merge into one.
        value.runs.append(TextRun{int(value.text.size()), int(piece.size()), RGB(i % 256, 7, 9), i % 2 == 0});
        value.text += piece;
    }
    return value;
}

// Lines of a page as recolouring leaves them: "<p>line N</p>", the tags grey and bold, the text red.
RichText TaggedLines(int count)
{
    RichText value = Formatted({});
    for (int i = 0; i < count; ++i) {
        for (const Piece &p : {Piece{"<p>", kGrey, true}, Piece{QStringLiteral("line %1").arg(i), kRed, false},
                               Piece{"</p>\n", kGrey, true}}) {
            // Each run starts where the text ends so far, so the runs stay contiguous and in
            // order.
            AppendRun(value.runs, int(value.text.size()), int(p.text.size()), p.color, p.bold);
            value.text += p.text;
        }
    }
    return value;
}

// While it lives the caret does not blink: it shows steadily and repaints nothing by itself.
class SteadyCaret
{
public:
    // The member initializer of flashTime_ runs before this body, so the saved value is the flash
    // time in force before it is set to zero.
    SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
    ~SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }
    // Copying is deleted so that only one object restores the saved flash time.
    SteadyCaret(const SteadyCaret &) = delete;
    SteadyCaret &operator=(const SteadyCaret &) = delete;

private:
    // Holds the flash time read at construction, which the destructor puts back.
    const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
};

// Every character's decoded colour and bold, for comparing a whole editor at once.
QList<std::pair<VbColor, bool>> Formats(const RichTextBox &editor)
{
    QList<std::pair<VbColor, bool>> formats;
    // Uses one entry per position from 0 to Length()-1, so two editors compare equal only when
    // they agree on length, colour and bold everywhere.
    for (int i = 0; i < editor.Length(); ++i)
        formats.append({editor.ColorAt(i), editor.BoldAt(i)});
    return formats;
}

// The family the font system matches for a name (fontconfig's own answer); an empty name stands
// for the interface font.
QString DesktopFace(const QString &name)
{
    // An empty name is answered from the application font instead of fc-match.
    if (name.isEmpty())
        return QFontInfo(QApplication::font()).family();
    QProcess match;
    // The format "%{family[0]}" makes fc-match print only the first family name of its best match,
    // with no trailing newline, so the output compares directly with QFontInfo::family().
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family[0]}"), name});
    // If the process cannot start, times out or fails, a marker string is returned that no real
    // family equals, so the comparison fails rather than passing by accident.
    if (!match.waitForFinished() || match.exitCode() != 0)
        return QStringLiteral("(fc-match failed)");
    return QString::fromUtf8(match.readAllStandardOutput());
}

// Counts the paints of the widget it watches.
struct PaintCount : QObject {
    // Reset by the caller before each step it measures.
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only Paint events are counted; other events go through uncounted.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets every event reach the viewport, so watching does not change what is
        // painted.
        return false;
    }
};

// Gives length copies of one pair, for comparing against Formats() when every character should
// share one format.
QList<std::pair<VbColor, bool>> Uniform(int length, VbColor color, bool bold)
{
    return QList<std::pair<VbColor, bool>>(length, {color, bold});
}

} // namespace

// Each slot owns a fresh editor; the _data slots feed their rows through QTest columns.
class TstRichTextBox : public EditorTestBase
{
    Q_OBJECT
private slots:
    void formattedValueRoundTripsExactly_data();
    void formattedValueRoundTripsExactly();
    void putOfNewFormatsRestylesTheTextInPlace();
    void putsOfAnyValuesLeaveExactlyThatValue();
    void restyledLinesShowReadAndEditInTheirNewFormats();
    void lineFirstShownTakesItsFormatsBeforeItsLayout();
    void linesInViewAloneKeepTheirGlyphs();
    void plainValueShowsLiterallyInTypingFormat_data();
    void plainValueShowsLiterallyInTypingFormat();
    void charactersTheDocumentWouldBreakStay_data();
    void charactersTheDocumentWouldBreakStay();
    void fontResolvesAsTheDesktopDoes_data();
    void fontResolvesAsTheDesktopDoes();
    void selTextInsertsInTypingFormatAndTypingGoesOn();
    void formatWithSelectionFormatsItAndWhatReplacesIt();
    void replacingSelectionKeepsItsFirstCharacterFormat();
    void typingAfterCaretMoveTakesFormatOfCharacterBefore();
    void positionsCountLineBreakAsOne();
    void selectionSettersClamp_data();
    void selectionSettersClamp();
    void find_data();
    void find();
    void span_data();
    void span();
    void keyEventsReportCodesInOrder_data();
    void keyEventsReportCodesInOrder();
    void consumedKeyHasNoEffect();
    void autoRepeatReportsNoKeyUp();
    void typedLineSeparatorIsALineBreak();
    void insertTogglesOverwrite();
    void lockedEditorReportsKeysButKeepsText();
    void pasteInsertsPlainTextInTypingFormat();
    void copyPutsPlainTextOnly();
    void qtUndoIsOff();
    void mouseDownReportsButtonShiftAndPosition_data();
    void mouseDownReportsButtonShiftAndPosition();
    void pressInsideSelectionSelectsInsteadOfDragging();
    void noContextMenuAndNoDrops();
};

// Each row is a formatted value that a put followed by a read must give back unchanged, run for
// run.
void TstRichTextBox::formattedValueRoundTripsExactly_data()
{
    QTest::addColumn<RichText>("value");
    // clang-format off
    QTest::newRow("empty") << Formatted({});
    QTest::newRow("line breaks in and between runs")
        << Formatted({{"<p>\n", kGrey, true}, {"one\ntwo\n", kRed, false}, {"\n", kBlue, false}, {"end", kRed, false}});
    QTest::newRow("line break alone in its own colour")
        << Formatted({{"a", kRed, false}, {"\n", kGreen, true}, {"b", kRed, false}});
    QTest::newRow("text ends with line break") << Formatted({{"x\n\n", kBlue, false}});
    QTest::newRow("non-breaking spaces kept")
        << Formatted({{QStringLiteral("a%1b").arg(kNbsp), kRed, false}, {QString(kNbsp), kBlue, true}});
    QTest::newRow("same colour, bold differs") << Formatted({{"<b>", kGrey, true}, {"bold", kGrey, false}});
    QTest::newRow("black and white") << Formatted({{"k", RGB(0, 0, 0), false}, {"w", RGB(255, 255, 255), true}});
    // 3000 runs with line breaks inside them, built by ManyRuns.
    QTest::newRow("many runs") << ManyRuns(3000);
    QTest::newRow("carriage returns, separators and frame marks kept")
        << Formatted({{"a\r\n\r", kRed, false}, {"\u2028\u2029", kBlue, true}, {"\uFDD0x\uFDD1\r", kGrey, false}});
    // The font name is kept as given even when no such font is installed.
    QTest::newRow("font not installed") << Formatted({{"t", kRed, false}}, QStringLiteral("No Such Font 12"));
    QTest::newRow("empty font name") << Formatted({{"t", kRed, false}}, QString());
    // clang-format on
}

void TstRichTextBox::formattedValueRoundTripsExactly()
{
    QFETCH(RichText, value);
    RichTextBox editor;
    // A typing format is set before the put to show that it does not leak into a formatted value.
    editor.SetSelColor(kGreen);
    editor.SetTextRTF(value);
    QCOMPARE(editor.TextRTF(), value);
    QCOMPARE(editor.Text(), value.text);
    // Length counts every character of the value, carriage returns included.
    QCOMPARE(editor.Length(), value.text.size());
    // A put leaves the caret at position 0.
    QCOMPARE(editor.SelStart(), 0);
    // Putting it again over other content changes nothing.
    editor.SetTextRTF(Formatted({{"other\n", kBlue, true}}));
    // Putting the value back over a different one shows that nothing from the earlier content
    // survives.
    editor.SetTextRTF(value);
    QCOMPARE(editor.TextRTF(), value);
}

void TstRichTextBox::putOfNewFormatsRestylesTheTextInPlace()
{
    // How the document takes it in place: TstEditorDocument.
    const QString text = StandInPage();
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{text, kRed, false}}));
    // The revision before the restyle, used to show that a change of formats alone counts as a
    // change.
    const quint64 revision = editor.Revision();

    const RichText restyled = RestyledStandInPage();
    editor.SetTextRTF(restyled);
    QCOMPARE(editor.TextRTF(), restyled);
    // Both the value held (TextRTF) and the value read from the document's lines (ReadTextRTF)
    // must equal the restyled one.
    QCOMPARE(editor.ReadTextRTF(), restyled);
    // Only formats change: the text is what it was before the restyle.
    QCOMPARE(editor.Text(), text);
    QVERIFY(editor.Revision() != revision);
    // The page has a carriage return at index 4, which the restyle must keep as a character.
    QCOMPARE(editor.CharAt(4), QChar(u'\r'));

    // The same value again changes nothing, not even the revision.
    const quint64 restyledRevision = editor.Revision();
    editor.SetTextRTF(restyled);
    QCOMPARE(editor.Revision(), restyledRevision);
}

void TstRichTextBox::putsOfAnyValuesLeaveExactlyThatValue()
{
    // Random pages and random changes of them: new formats only, new text only, or both.
    std::mt19937 random(2024);
    // The alphabet mixes tag characters with LF, CR and U+2029, so splices often land next to line
    // breaks.
    const QString chars = QStringLiteral("ab<>\n\r\u2029");
    auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += chars[int(random() % unsigned(chars.size()))];
        return text;
    };
    auto randomRuns = [&](const QString &text) {
        RichText value;
        value.plain = false;
        value.fontName = QStringLiteral("Serif");
        value.text = text;
        for (int i = 0; i < text.size();) {
            // Runs are 1 to 5 characters long; the last one is cut to the text's end, and i then
            // passes the end, which ends the loop.
            const int length = 1 + int(random() % 5u);
            // The colour is one of RGB(0,0,0), RGB(100,0,0) or RGB(200,0,0), and bold is a coin
            // toss, so neighbouring runs often share a format.
            AppendRun(value.runs, i, std::min<int>(length, int(text.size()) - i), RGB(int(random() % 3) * 100, 0, 0),
                      random() % 2 == 0);
            i += length;
        }
        return value;
    };
    RichTextBox editor;
    RichText shown = randomRuns(randomText(40));
    editor.SetTextRTF(shown);
    for (int round = 0; round < 300; ++round) {
        RichText next;
        // Round 0 mod 3 keeps the text and changes only the formats.
        if (round % 3 == 0) {
            next = randomRuns(shown.text);
        } else {
            // from lies in [0, size] and to lies in [from, size], so the replaced range is always
            // valid; the inserted piece is 0 to 5 characters long.
            const int from = int(random() % unsigned(shown.text.size() + 1));
            const int to = from + int(random() % unsigned(shown.text.size() - from + 1));
            const RichText piece = randomRuns(randomText(int(random() % 6u)));
            next = shown;
            // Round 1 mod 3 is a text change only, keeping the formats of the characters around
            // the splice; round 2 mod 3 also restyles the whole result.
            SpliceRichText(next, from, to, piece);
            if (round % 3 == 2)
                next = randomRuns(next.text);
        }
        // An empty result is swapped for a fresh ten-character page, so every put carries text.
        if (next.text.isEmpty())
            next = randomRuns(randomText(10));
        editor.SetTextRTF(next);
        QCOMPARE(editor.TextRTF(), next);
        // Lines not read since may still be out of date when the next put comes.
        if (round % 4 == 3)
            QCOMPARE(editor.ReadTextRTF(), next);
        shown = next;
    }
}

void TstRichTextBox::restyledLinesShowReadAndEditInTheirNewFormats()
{
    // Restyled lines take their formats in the document when they are shown, read or edited; every
    // way in sees the new formats.
    const QString text = QStringLiteral("<p>one</p>\n<p>two</p>\n<p>three</p>\n");
    auto restyledValue = [] {
        return Formatted({{"<p>", kGrey, true},
                          {"one", kRed, false},
                          {"</p>", kGrey, true},
                          {"\n", kRed, false},
                          {"<p>", kGrey, true},
                          {"two", kRed, false},
                          {"</p>", kGrey, true},
                          {"\n", kRed, false},
                          {"<p>", kGrey, true},
                          {"three", kRed, false},
                          {"</p>", kGrey, true},
                          {"\n", kRed, false}});
    };
    // Shown: the lines in view are painted in their formats (the editor compares every line it
    // draws with its value, and says so when they differ: a warning fails the test).
    {
        // The editor's line checks must be on, otherwise a line painted in old formats would go
        // unnoticed.
        QVERIFY(EditorChecksOn());
        RichTextBox editor;
        editor.resize(300, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // All blue first, so the restyle that follows changes only formats.
        editor.SetTextRTF(Formatted({{text, kBlue, false}}));
        editor.SetTextRTF(restyledValue());
        PaintCount count;
        // The filter is installed after both puts, so at least one paint must follow them.
        editor.viewport()->installEventFilter(&count);
        // Waits until the viewport paints; any mismatch between a painted line and the value would
        // already have raised a failing warning.
        QTRY_VERIFY(count.paints > 0);
    }
    // Typed into: the key types in the format of the character before, and the line stays right.
    {
        RichTextBox editor;
        editor.SetTextRTF(Formatted({{text, kBlue, false}}));
        editor.SetTextRTF(restyledValue());
        // Text positions: "<p>one</p>\n" fills 0 to 10, and the second line starts at 11, so 15 is
        // just after its 't'.
        editor.SetSelStart(15); // after the t of "two"
        QTest::keyClick(&editor, Qt::Key_X);
        QCOMPARE(editor.Text(), QString(text).insert(15, u'x'));
        // The inserted 'x' takes red, not bold, from the 't' before it, not the blue the line had
        // before the restyle.
        QCOMPARE_COLOR(editor.ColorAt(15), kRed);
        QCOMPARE(editor.BoldAt(15), false);
        // The second line joined to the first, and a selection over the third coloured.
        editor.SetSelStart(11);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QCOMPARE(editor.Text(), QStringLiteral("<p>one</p><p>txwo</p>\n<p>three</p>\n"));
        // After the join, "<p>three</p>" starts at 22, so 22 to 27 covers "<p>thr".
        editor.SetSelStart(22);
        editor.SetSelLength(6);
        editor.SetSelColor(kGreen);
        QCOMPARE_COLOR(editor.ColorAt(22), kGreen);
        // 22 to 24 is the grey bold "<p>", which turns green and stays bold; 25 is the red 't',
        // which turns green and stays plain.
        QCOMPARE(editor.BoldAt(22), true); // the merge keeps each character's bold
        QCOMPARE_COLOR(editor.ColorAt(25), kGreen);
        QCOMPARE(editor.BoldAt(25), false);
        // 28 is the 'e' just past the selection, so it stays red; 30 is the '<' of "</p>", which
        // stays grey.
        QCOMPARE_COLOR(editor.ColorAt(28), kRed);
        QCOMPARE_COLOR(editor.ColorAt(30), kGrey);
        // 10 is the '<' that begins the joined second line's tag, still grey after the join.
        QCOMPARE_COLOR(editor.ColorAt(10), kGrey);
        // Reading the lines back agrees with the value after all these edits.
        QCOMPARE(editor.ReadTextRTF(), editor.TextRTF());
    }
}

void TstRichTextBox::lineFirstShownTakesItsFormatsBeforeItsLayout()
{
    // A restyled line shown for the first time takes its formats before it is laid out, so it is
    // laid out once, in them, and the key that scrolls it into view paints the view once. (The
    // editor compares every line it draws with its value: a line drawn in old formats is a warning,
    // which fails the test.)
    const RichText restyled = TaggedLines(300);
    // Declared before the editor so that it outlives it and the editor never paints with a filter
    // that has gone.
    PaintCount count;
    // Without this, caret blinks would add paints between the ones counted and make the exact
    // count of one fail.
    const SteadyCaret noBlinking; // between the paints counted
    RichTextBox editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // All blue first, then the tagged formats, so every line below the first view still waits for
    // its new formats.
    editor.SetTextRTF(Formatted({{restyled.text, kBlue, false}}));
    editor.SetTextRTF(restyled);
    // Lets the puts and the first paint settle before the scroll position is read.
    QApplication::processEvents();
    // The first line in view, as the lines do not wrap.
    int shown = editor.verticalScrollBar()->value();
    // A put leaves the view at the top.
    QCOMPARE(shown, 0);
    editor.viewport()->installEventFilter(&count);
    // By a key (whose caret movement lays the new lines out) and by the scroll bar (painting them).
    const std::function<void()> ways[] = {[&] { QTest::keyClick(&editor, Qt::Key_PageDown); },
                                          [&] { editor.verticalScrollBar()->setValue(200); }};
    for (const std::function<void()> &scroll : ways) {
        // Each way is measured separately from zero.
        count.paints = 0;
        scroll();
        // Waits for the paint the scroll causes.
        QTRY_VERIFY(count.paints > 0);
        // Two more passes give any second, queued paint a chance to arrive, so a line laid out
        // twice would show as a count above one.
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(count.paints, 1);
        const int now = editor.verticalScrollBar()->value();
        // Each way must move the view further down than the last; 200 is beyond where one PageDown
        // leaves it.
        QVERIFY(now > shown);
        shown = now;
    }
}

void TstRichTextBox::linesInViewAloneKeepTheirGlyphs()
{
    // The lines in view keep the glyphs their layout found, so a repaint shapes nothing again; a
    // line that leaves the view lets them go and is laid out again when it comes back, and shows
    // as it showed before. After every paint the editor checks that each line in view keeps its
    // glyphs and that no other line does but the caret's: a warning fails the test.
    QVERIFY(EditorChecksOn());
    // 300 lines, so most of the page lies out of view at any time.
    const RichText page = TaggedLines(300);
    // The caret must show the same in the top picture and in the one taken after the final put.
    const SteadyCaret steady; // shown alike in the two pictures compared
    RichTextBox editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.SetTextRTF(page);
    // The first view, before any scrolling or editing.
    const QImage top = editor.viewport()->grab().toImage();
    // Two pages down moves both the caret and the view; each grab forces a paint, so the editor's
    // checks run at each step.
    QTest::keyClick(&editor, Qt::Key_PageDown);
    QTest::keyClick(&editor, Qt::Key_PageDown);
    editor.viewport()->grab();
    editor.verticalScrollBar()->setValue(150); // the caret's line out of view keeps its glyphs
    editor.viewport()->grab();
    // Lines broken and joined in view.
    editor.SetSelStart(int(page.text.indexOf(QStringLiteral("<p>line 152<"))));
    // Return splits the line and Backspace joins it back; Shift+Up then selects back to the line
    // above and Delete removes that range, so lines in view are both broken and joined.
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_Delete);
    editor.viewport()->grab();
    // Putting the original page back restores the text, moves the caret to 0 and brings the view
    // back to the top.
    editor.SetTextRTF(page);
    // The top must look as it did at first, so lines laid out again after leaving the view show as
    // before.
    QTRY_COMPARE(editor.viewport()->grab().toImage(), top);
}

void TstRichTextBox::plainValueShowsLiterallyInTypingFormat_data()
{
    // put is the plain text handed to the editor, and shown is what Text() must return after it.
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("markup stays text") << "<b>{\\rtf1 x}</b>" << "<b>{\\rtf1 x}</b>";
    QTest::newRow("CR before a line break stays a character") << "a\r\nb\r\n" << "a\r\nb\r\n";
    QTest::newRow("lone CR stays a character") << "a\rb" << "a\rb";
    QTest::newRow("paragraph separator stays a character")
        << QStringLiteral("a%1b").arg(QChar(QChar::ParagraphSeparator))
        << QStringLiteral("a%1b").arg(QChar(QChar::ParagraphSeparator));
    QTest::newRow("line separator stays a character") << QStringLiteral("a%1b").arg(QChar(QChar::LineSeparator))
                                                      << QStringLiteral("a%1b").arg(QChar(QChar::LineSeparator));
    QTest::newRow("non-breaking space kept") << QStringLiteral("a%1b").arg(kNbsp) << QStringLiteral("a%1b").arg(kNbsp);
    // clang-format on
}

void TstRichTextBox::plainValueShowsLiterallyInTypingFormat()
{
    QFETCH(QString, put);
    QFETCH(QString, shown);
    RichTextBox editor;
    // Sets the font to Serif, so the check below can show that a plain put keeps it.
    editor.SetTextRTF(Formatted({{"old", kBlue, false}}, QStringLiteral("Serif")));
    // The typing format (red, bold) is what a plain put must apply to every character.
    editor.SetSelColor(kRed);
    editor.SetSelBold(true);

    editor.SetTextRTF(RichText::FromPlain(put));
    QCOMPARE(editor.Text(), shown);
    // Only '\n' starts a new block; CR, U+2028 and U+2029 stay inside a line.
    QCOMPARE(editor.blockCount(), shown.count(u'\n') + 1);
    QCOMPARE(Formats(editor), Uniform(shown.size(), kRed, true));
    const RichText back = editor.TextRTF();
    QVERIFY(!back.plain);
    // The read-back value is formatted, not plain, with a single run over the whole text.
    QCOMPARE(back.runs, (QVector<TextRun>{{0, int(shown.size()), kRed, true}}));
    QCOMPARE(back.fontName, QStringLiteral("Serif")); // a plain put keeps the font

    // Changing the colour alone keeps bold on, so SetText must give green bold everywhere.
    editor.SetSelColor(kGreen);
    editor.SetText(put);
    QCOMPARE(editor.Text(), shown);
    QCOMPARE(Formats(editor), Uniform(shown.size(), kGreen, true));
}

void TstRichTextBox::charactersTheDocumentWouldBreakStay_data()
{
    // How each shows: TstStandIns.
    QTest::addColumn<QChar>("character");
    // clang-format off
    QTest::newRow("carriage return") << QChar(u'\r');
    QTest::newRow("line separator") << QChar(QChar::LineSeparator);
    QTest::newRow("paragraph separator") << QChar(QChar::ParagraphSeparator);
    QTest::newRow("frame mark") << QChar(0xFDD0);
    // clang-format on
}

void TstRichTextBox::charactersTheDocumentWouldBreakStay()
{
    QFETCH(QChar, character);
    RichTextBox editor;
    // The character sits inside the first line: "a", the character, "b", then a real line break
    // and "c".
    const QString text = QStringLiteral("a") + character + QStringLiteral("b\nc");
    editor.SetText(text);
    QCOMPARE(editor.Text(), text);
    // Two blocks: the character under test never splits a line.
    QCOMPARE(editor.blockCount(), 2);
    QCOMPARE(editor.CharAt(1), character);

    // Text typed or put right after it is text, never another such character.
    editor.SetSelStart(2);
    QTest::keyClick(&editor, Qt::Key_X);
    editor.SetSelText(QStringLiteral("y"));
    // 'x' by key and 'y' by SetSelText both land after the character as plain text.
    const QString typed = QStringLiteral("a") + character + QStringLiteral("xyb\nc");
    QCOMPARE(editor.Text(), typed);
    QCOMPARE(editor.ReadTextRTF(), editor.TextRTF()); // the document reads back no stand-in there
    editor.SetSelStart(0);
    editor.SetSelLength(editor.Length());
    QCOMPARE(editor.SelText(), typed);
    // Backspace removes it as one character.
    editor.SetSelStart(2);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(editor.Text(), QStringLiteral("axyb\nc"));
}

void TstRichTextBox::fontResolvesAsTheDesktopDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("monospaced");
    // clang-format off
    QTest::newRow("generic name of the shipped settings") << "Monospace" << true;
    QTest::newRow("a Windows name with a substitute") << "Courier New" << true;
    QTest::newRow("design default") << "MS Sans Serif" << false;
    QTest::newRow("missing name") << "No Such Font" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
}

void TstRichTextBox::fontResolvesAsTheDesktopDoes()
{
    QFETCH(QString, name);
    QFETCH(bool, monospaced);
    RichTextBox editor;
    editor.SetText(QStringLiteral("abc"));
    editor.SetSelStart(0);
    editor.SetSelLength(editor.Length());
    editor.SetSelFontName(name);
    // The name reads back exactly as set, even when it is unknown or empty.
    QCOMPARE(editor.SelFontName(), name);
    QCOMPARE(editor.TextRTF().fontName, name);
    // The point size is 9.75 whatever the name.
    QCOMPARE(editor.font().pointSizeF(), 9.75);
    // The face shown is the one the font system matches for the name, as every program on the
    // desktop gets it; a name it does not know gives its default face.
    QCOMPARE(QFontInfo(editor.font()).family(), DesktopFace(name));
    // What the user sees: in a monospaced face a narrow letter takes as much room as a wide one.
    const QFontMetricsF metrics(editor.font());
    // Advance widths stand in for what a user sees: they are equal only in a monospaced face.
    QCOMPARE(metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'M'), monospaced);
}

void TstRichTextBox::selTextInsertsInTypingFormatAndTypingGoesOn()
{
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{"aaa", kGreen, false}}));
    // A caret with no selection, so the two setters change only the typing format.
    editor.SetSelStart(1);
    editor.SetSelColor(kRed);
    editor.SetSelBold(true);
    QCOMPARE_COLOR(editor.SelColor(), kRed);
    QVERIFY(editor.SelBold());

    // Inserted at 1, so the caret ends at 1 + 4 = 5, just after the line break, with nothing
    // selected.
    editor.SetSelText(QStringLiteral("<p>\n"));
    QCOMPARE(editor.Text(), QStringLiteral("a<p>\naa"));
    QCOMPARE(editor.SelStart(), 5);
    QCOMPARE(editor.SelLength(), 0);
    // After a line break Qt would take the next character's format; typing goes on in the insertion's.
    QTest::keyClick(&editor, Qt::Key_X);
    // 'x' lands at 5, right after the line break.
    QCOMPARE(editor.Text(), QStringLiteral("a<p>\nxaa"));
    // The red bold run covers the inserted "<p>\n" and the typed "x" (1 + 5 = 6), while the green
    // "aa" after it is untouched.
    QCOMPARE(editor.TextRTF().runs,
             (QVector<TextRun>{{0, 1, kGreen, false}, {1, 5, kRed, true}, {6, 2, kGreen, false}}));
}

void TstRichTextBox::formatWithSelectionFormatsItAndWhatReplacesIt()
{
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{"abcdef", kGreen, false}}));
    editor.SetSelStart(1);
    editor.SetSelLength(2);
    // With a selection, format setters change the selected "bc" and leave the selection as it was.
    editor.SetSelColor(kRed);
    QCOMPARE(editor.SelStart(), 1);
    QCOMPARE(editor.SelLength(), 2);
    editor.SetSelBold(true);
    // Only "bc" is red and bold; the green on both sides is unchanged.
    QCOMPARE(editor.TextRTF().runs,
             (QVector<TextRun>{{0, 1, kGreen, false}, {1, 2, kRed, true}, {3, 3, kGreen, false}}));

    // Typing over the selection, even selected backwards, takes the format just set.
    editor.Select(4, 1);
    editor.SetSelColor(kBlue);
    QTest::keyClick(&editor, Qt::Key_Q);
    // The typed 'q' replaces "bcd" in blue, and bold comes from the first selected character 'b',
    // which is bold.
    QCOMPARE(editor.Text(), QStringLiteral("aqef"));
    QCOMPARE_COLOR(editor.ColorAt(1), kBlue);
    QVERIFY(editor.BoldAt(1));
    // 'e' after the replacement keeps its own green.
    QCOMPARE_COLOR(editor.ColorAt(2), kGreen);

    // So does SelText.
    editor.SetSelStart(2);
    editor.SetSelLength(2);
    editor.SetSelColor(kGrey);
    editor.SetSelText(QStringLiteral("Z"));
    QCOMPARE(editor.Text(), QStringLiteral("aqZ"));
    QCOMPARE_COLOR(editor.ColorAt(2), kGrey);
    QVERIFY(!editor.BoldAt(2));
}

void TstRichTextBox::replacingSelectionKeepsItsFirstCharacterFormat()
{
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{"ab", kRed, false}, {"cd", kBlue, true}}));
    editor.SetSelStart(1);
    editor.SetSelLength(2);
    // The selection spans the run boundary, "b" red and "c" blue bold.
    QCOMPARE(editor.SelText(), QStringLiteral("bc"));
    // SelColor reports the first selected character's colour.
    QCOMPARE_COLOR(editor.SelColor(), kRed);
    editor.SetSelText(QStringLiteral("XY"));
    // "XY" takes red, not bold, from 'b', so 'a', 'X' and 'Y' form one run of three and 'd' keeps
    // blue bold.
    QCOMPARE(editor.TextRTF().runs, (QVector<TextRun>{{0, 3, kRed, false}, {3, 1, kBlue, true}}));
}

void TstRichTextBox::typingAfterCaretMoveTakesFormatOfCharacterBefore()
{
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{"<b>", kGrey, true}, {"text", kRed, false}}));
    // Position 3 is right after the grey bold "<b>", so the typing format comes from its '>'.
    editor.SetSelStart(3);
    QCOMPARE_COLOR(editor.SelColor(), kGrey);
    QTest::keyClick(&editor, Qt::Key_Y);
    QCOMPARE_COLOR(editor.ColorAt(3), kGrey);
    QVERIFY(editor.BoldAt(3));
    // Right moves the caret over the 't' (now at 4) to 5, so the next key takes the format of that
    // red 't'.
    QTest::keyClick(&editor, Qt::Key_Right);
    QTest::keyClick(&editor, Qt::Key_Z);
    QCOMPARE(editor.Text(), QStringLiteral("<b>ytzext"));
    QCOMPARE_COLOR(editor.ColorAt(5), kRed);
    QVERIFY(!editor.BoldAt(5));
}

void TstRichTextBox::positionsCountLineBreakAsOne()
{
    RichTextBox editor;
    // The text is 12 characters: "<p>", '\n', 'x', U+00A0, 'y', "\r\n", '\n', "z>", with CR and LF
    // each counting as one.
    const QString text = QStringLiteral("<p>\nx%1y\r\n\nz>").arg(kNbsp);
    editor.SetText(text);
    const QString shown = editor.Text();
    QCOMPARE(shown, text);
    QCOMPARE(editor.Length(), shown.size());
    // Every position from 1 to 12 can be set, and the character before it is the text's own, so no
    // character is skipped or doubled.
    for (int p = 1; p <= shown.size(); ++p) {
        editor.SetSelStart(p);
        QCOMPARE(editor.SelStart(), p);
        QCOMPARE(editor.CharAt(p - 1), shown.at(p - 1));
    }
    editor.SetSelStart(0);
    // Each Right press moves exactly one position, across CR and LF alike.
    for (int p = 0; p < shown.size(); ++p) { // arrow keys step over a line break in one press
        QCOMPARE(editor.SelStart(), p);
        QTest::keyClick(&editor, Qt::Key_Right);
    }
    editor.SetSelStart(2);
    editor.SetSelLength(7);
    // Positions 2 to 8 are ">\nx", U+00A0, "y\r\n", taken straight from the text.
    QCOMPARE(editor.SelText(), shown.mid(2, 7));
    // Out-of-range positions give a null QChar on both sides.
    QCOMPARE(editor.CharAt(-1), QChar());
    QCOMPARE(editor.CharAt(shown.size()), QChar());
}

void TstRichTextBox::selectionSettersClamp_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    // clang-format off
    QTest::newRow("inside") << 2 << 3 << 2 << 3;
    // 4 + 100 runs past 6, so the length is cut to 6 - 4 = 2.
    QTest::newRow("length past the end") << 4 << 100 << 4 << 2;
    // Start is clamped to 6, where no character remains, so length 1 becomes 0.
    QTest::newRow("start past the end") << 100 << 1 << 6 << 0;
    QTest::newRow("negative start") << -5 << 2 << 0 << 2;
    QTest::newRow("negative length") << 3 << -2 << 3 << 0;
    // clang-format on
}

void TstRichTextBox::selectionSettersClamp()
{
    QFETCH(int, start);
    QFETCH(int, length);
    RichTextBox editor;
    editor.SetText(QStringLiteral("ab\ncde"));
    // A selection is made first so that the next SetSelStart shows it resets the length to 0.
    editor.SetSelStart(1);
    editor.SetSelLength(3);
    editor.SetSelStart(start);
    QCOMPARE(editor.SelLength(), 0);
    editor.SetSelLength(length);
    QTEST(editor.SelStart(), "selStart");
    QTEST(editor.SelLength(), "selLength");
}

void TstRichTextBox::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("found");
    // clang-format off
    QTest::newRow("at start") << "abab" << "ab" << 0 << 0;
    QTest::newRow("after start") << "abab" << "ab" << 1 << 2;
    QTest::newRow("none after start") << "abab" << "ab" << 3 << -1;
    // Matching is case-sensitive: "Abc" at 0 is passed over for "abc" at 4.
    QTest::newRow("case told apart") << "Abc abc" << "abc" << 0 << 4;
    QTest::newRow("no match in other case") << "ABC" << "abc" << 0 << -1;
    QTest::newRow("across a line break") << "x\nb\nc" << "b\nc" << 0 << 2;
    QTest::newRow("a carriage return is one character") << "x\r\nb" << "\r\nb" << 0 << 1;
    // The no-break space in "a b" at 0 does not match a blank, so the match is at 4.
    QTest::newRow("blank does not match non-breaking space")
        << QStringLiteral("a%1b a b").arg(kNbsp) << "a b" << 0 << 4;
    QTest::newRow("start beyond the end") << "abc" << "c" << 10 << -1;
    // A negative start searches from 0.
    QTest::newRow("negative start") << "abc" << "a" << -3 << 0;
    // An empty search string is found at start itself.
    QTest::newRow("empty text is found at start") << "abc" << "" << 1 << 1;
    // clang-format on
}

void TstRichTextBox::find()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, start);
    RichTextBox editor;
    editor.SetText(text);
    // The selection 1..2 is set so that Find can be shown to leave it alone.
    editor.SetSelStart(1);
    editor.SetSelLength(1);
    QTEST(editor.Find(what, start), "found");
    QCOMPARE(editor.SelStart(), 1);
    QCOMPARE(editor.SelLength(), 1);
}

void TstRichTextBox::span_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("spanLength");
    // clang-format off
    QTest::newRow("up to a blank") << "<a href=x>" << 0 << 0 << 2;
    QTest::newRow("up to a greater-than sign") << "<hr>x" << 0 << 0 << 3;
    // The caret is on the blank at 2, so the selection does not grow.
    QTest::newRow("caret on a stop character") << "<a href>" << 2 << 0 << 0;
    // Neither stop character occurs, so the selection runs to the end, 4 characters, across the
    // line break.
    QTest::newRow("no stop character: to the end") << "<a\nb" << 0 << 0 << 4;
    // Extension starts from the selection's end at 4, past the blank at 3, and stops before the
    // '>' at 11.
    QTest::newRow("selection is extended from its end") << "<td width=1>" << 0 << 4 << 11;
    // clang-format on
}

void TstRichTextBox::span()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    RichTextBox editor;
    editor.SetText(text);
    editor.SetSelStart(start);
    editor.SetSelLength(length);
    // The selection grows up to, but not including, the first blank or '>' at or after its end.
    editor.Span(QStringLiteral(" >"));
    // The start never moves.
    QCOMPARE(editor.SelStart(), start);
    QTEST(editor.SelLength(), "spanLength");
}

void TstRichTextBox::keyEventsReportCodesInOrder_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text"); // as the X11 keyboard sends it
    // keyCode and shift are the values KeyDown, KeyApplied and KeyUp must report.
    QTest::addColumn<int>("keyCode");
    // As the rows show, Shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Shift is 3.
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("charCode");  // 0: no key-press
    QTest::addColumn<QString>("typed"); // the text after the key, typed over the selected "sel"
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    // clang-format off
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << 65 << 0 << 97 << "a";
    QTest::newRow("shifted letter") << int(Qt::Key_A) << shift << "A" << 65 << 1 << 65 << "A";
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << 55 << 0 << 55 << "7";
    QTest::newRow("greater-than") << int(Qt::Key_Greater) << shift << ">" << 190 << 1 << 62 << ">";
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 32 << 0 << 32 << " ";
    QTest::newRow("non-ascii letter") << int(Qt::Key_Eacute) << none << "\u00e9" << 0 << 0 << 0xE9 << "\u00e9";
    // Enter arrives as "\r" but types "\n", the line break of the text.
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << 13 << 0 << 13 << "\n";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << 13 << 0
                                  << 13 << "\n";
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << 9 << 0 << 9 << "\t";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 0 << 8 << "";
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << 46 << 0 << 0 << "";
    // Ctrl+C copies, so "sel" stays; Ctrl+X cuts it to "".
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << "\x03" << 67 << 2 << 3 << "sel";
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << "\x18" << 88 << 2 << 24 << "";
    // A control key whose text is a plain letter still reports its control character as KeyPress
    // and types nothing.
    QTest::newRow("ctrl+letter without control text") << int(Qt::Key_Q) << ctrl << "q" << 81 << 2 << 17 << "sel";
    QTest::newRow("ctrl+i types no tab") << int(Qt::Key_I) << ctrl << "\t" << 73 << 2 << 9 << "sel";
    QTest::newRow("ctrl+m types no break") << int(Qt::Key_M) << ctrl << "\r" << 77 << 2 << 13 << "sel";
    QTest::newRow("ctrl+shift+z") << int(Qt::Key_Z) << (ctrl | shift) << "\x1a" << 90 << 3 << 26 << "sel";
    // Alt+F reports no KeyPress (charCode 0) and leaves the text alone.
    QTest::newRow("alt+f types nothing") << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::AltModifier) << "f" << 70 << 4
                                         << 0 << "sel";
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 27 << 0 << 27 << "sel";
    // Keys that move the caret report no KeyPress and leave the selected text in place.
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << 37 << 0 << 0 << "sel";
    QTest::newRow("down") << int(Qt::Key_Down) << none << "" << 40 << 0 << 0 << "sel";
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << 36 << 0 << 0 << "sel";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << "" << 34 << 0 << 0 << "sel";
    QTest::newRow("f1") << int(Qt::Key_F1) << none << "" << 112 << 0 << 0 << "sel";
    QTest::newRow("f12") << int(Qt::Key_F12) << none << "" << 123 << 0 << 0 << "sel";
    QTest::newRow("insert") << int(Qt::Key_Insert) << none << "" << 45 << 0 << 0 << "sel";
    // clang-format on
}

void TstRichTextBox::keyEventsReportCodesInOrder()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, keyCode);
    QFETCH(int, shift);
    QFETCH(int, charCode);
    QFETCH(QString, typed);
    RichTextBox editor;
    editor.SetText(QStringLiteral("sel"));
    // The whole "sel" is selected, so a typed key replaces it.
    editor.SetSelLength(3);
    // Events are recorded with the editor's text at the moment each signal fires, to show their
    // order against the edit.
    QStringList events;
    // QTest presses and releases the modifier keys around the key itself.
    auto isModifier = [](int code) { return code >= 16 && code <= 18; };
    connect(&editor, &RichTextBox::KeyDown, this, [&](int code, int state) {
        if (code == keyCode || !isModifier(code))
            events << QStringLiteral("down %1 %2 [%3]").arg(code).arg(state).arg(editor.Text());
    });
    connect(&editor, &RichTextBox::KeyPress, this,
            [&](int code) { events << QStringLiteral("press %1 [%2]").arg(code).arg(editor.Text()); });
    connect(&editor, &RichTextBox::KeyApplied, this, [&](int code, int state) {
        if (code == keyCode || !isModifier(code))
            events << QStringLiteral("applied %1 %2 [%3]").arg(code).arg(state).arg(editor.Text());
    });
    connect(&editor, &RichTextBox::KeyUp, this, [&](int code, int state) {
        if (code == keyCode || !isModifier(code))
            events << QStringLiteral("up %1 %2 [%3]").arg(code).arg(state).arg(editor.Text());
    });

    // Sends press and release with the row's exact text, not the text QTest would derive from the
    // key.
    QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key(key), text, modifiers);

    // Down and press come before the key takes effect; applied and up after it.
    QStringList expected{QStringLiteral("down %1 %2 [sel]").arg(keyCode).arg(shift)};
    // KeyPress is expected only when the row gives a character code.
    if (charCode != 0)
        expected << QStringLiteral("press %1 [sel]").arg(charCode);
    expected << QStringLiteral("applied %1 %2 [%3]").arg(keyCode).arg(shift).arg(typed);
    expected << QStringLiteral("up %1 %2 [%3]").arg(keyCode).arg(shift).arg(typed);
    QCOMPARE(events, expected);
    QCOMPARE(editor.Text(), typed);
}

void TstRichTextBox::consumedKeyHasNoEffect()
{
    RichTextBox editor;
    editor.SetText(QStringLiteral("ab"));
    editor.SetSelStart(2);
    // Consuming Q inside KeyDown, before the key is handled, must stop it entirely.
    connect(&editor, &RichTextBox::KeyDown, &editor, [&](int code, int) {
        if (code == 'Q')
            editor.ConsumeKey();
    });
    QSignalSpy presses(&editor, &RichTextBox::KeyPress);
    QSignalSpy applied(&editor, &RichTextBox::KeyApplied);
    QTest::keyClick(&editor, Qt::Key_Q);
    QCOMPARE(editor.Text(), QStringLiteral("ab"));
    // A consumed key emits neither KeyPress nor KeyApplied.
    QCOMPARE(presses.count(), 0);
    QCOMPARE(applied.count(), 0);
    // Only the key that was consumed.
    QTest::keyClick(&editor, Qt::Key_R);
    QCOMPARE(editor.Text(), QStringLiteral("abr"));
    QCOMPARE(applied.count(), 1);
}

void TstRichTextBox::autoRepeatReportsNoKeyUp()
{
    RichTextBox editor;
    QSignalSpy downs(&editor, &RichTextBox::KeyDown);
    QSignalSpy ups(&editor, &RichTextBox::KeyUp);
    // The first press is not an auto-repeat and the next two are; the releases between them are
    // marked as auto-repeat.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), i > 0);
        QApplication::sendEvent(&editor, &press);
        if (i < 2) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
            QApplication::sendEvent(&editor, &release);
        }
    }
    // Only this final release is a real key-up.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), false);
    QApplication::sendEvent(&editor, &release);
    QCOMPARE(editor.Text(), QStringLiteral("bbb"));
    // Every press, repeated or not, reports KeyDown and types a 'b'.
    QCOMPARE(downs.count(), 3);
    // Auto-repeat releases report no KeyUp, so only the final release counts.
    QCOMPARE(ups.count(), 1);
}

void TstRichTextBox::typedLineSeparatorIsALineBreak()
{
    RichTextBox editor;
    editor.SetText(QStringLiteral("ab"));
    editor.SetSelStart(1);
    // Shift+Return inserts '\n', not U+2028, so it makes a new block.
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(editor.Text(), QStringLiteral("a\nb"));
    QCOMPARE(editor.blockCount(), 2);
    // The caret is just after the new line break.
    QCOMPARE(editor.SelStart(), 2);
    // So is a line separator an input method commits: a line of the text is a line of the document,
    // so keys that stop at a line's end stop there (overwrite mode types before the break).
    QInputMethodEvent commit;
    // The U+2028 between 'x' and 'y' is committed at the caret (2), giving "a\nx\nyb".
    commit.setCommitString(QStringLiteral("x\u2028y"));
    QApplication::sendEvent(&editor, &commit);
    QCOMPARE(editor.Text(), QStringLiteral("a\nx\nyb"));
    QCOMPARE(editor.blockCount(), 3);
    // Position 3 is after 'x', at the end of the middle line.
    editor.SetSelStart(3);
    editor.setOverwriteMode(true);
    QTest::keyClick(&editor, Qt::Key_Z);
    // In overwrite mode at a line's end, 'z' is inserted before the break rather than replacing
    // it.
    QCOMPARE(editor.Text(), QStringLiteral("a\nxz\nyb"));
}

void TstRichTextBox::insertTogglesOverwrite()
{
    RichTextBox editor;
    editor.SetText(QStringLiteral("abc"));
    QVERIFY(!editor.overwriteMode());
    QTest::keyClick(&editor, Qt::Key_Insert);
    QVERIFY(editor.overwriteMode());
    // With the caret at 0 after SetText, 'x' overwrites 'a'.
    QTest::keyClick(&editor, Qt::Key_X);
    QCOMPARE(editor.Text(), QStringLiteral("xbc"));
    // A selection is replaced once, not one character more.
    editor.SetSelStart(1);
    editor.SetSelLength(1);
    // Only the selected 'b' is replaced; 'c' is not overwritten as well.
    QTest::keyClick(&editor, Qt::Key_Y);
    QCOMPARE(editor.Text(), QStringLiteral("xyc"));
    QVERIFY(editor.overwriteMode());
    QTest::keyClick(&editor, Qt::Key_Insert);
    QVERIFY(!editor.overwriteMode());
    QTest::keyClick(&editor, Qt::Key_Z);
    // With overwrite off, 'z' is inserted at 2 after 'y' and 'c' moves along.
    QCOMPARE(editor.Text(), QStringLiteral("xyzc"));
}

void TstRichTextBox::lockedEditorReportsKeysButKeepsText()
{
    RichTextBox editor;
    editor.SetText(QStringLiteral("abc"));
    editor.SetLocked(true);
    QVERIFY(editor.Locked());
    QSignalSpy presses(&editor, &RichTextBox::KeyPress);
    // "x", "y" and Backspace each emit KeyPress even though the text does not change, 3 in all.
    QTest::keyClicks(&editor, QStringLiteral("xy"));
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(editor.Text(), QStringLiteral("abc"));
    QCOMPARE(presses.count(), 3);
    // The program's own edits still work.
    editor.SetSelText(QStringLiteral("<"));
    QCOMPARE(editor.Text(), QStringLiteral("<abc"));
    editor.SetLocked(false);
    QVERIFY(!editor.Locked());
}

void TstRichTextBox::pasteInsertsPlainTextInTypingFormat()
{
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{"<b>", kGrey, true}, {"[]", kBlue, false}}));
    // Position 4 is between "[" and "]", with red set as the typing format.
    editor.SetSelStart(4);
    editor.SetSelColor(kRed);
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<span style=\"color:#00ff00\"><b>RICH</b></span>"));
    // The clipboard carries both HTML and plain text; setMimeData takes ownership of data.
    data->setText(QStringLiteral("one\r\ntwo"));
    QApplication::clipboard()->setMimeData(data);

    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    // Only the plain text is pasted, with its CRLF turned into '\n', so "one\ntwo" is 7 characters
    // and the caret ends at 4 + 7 = 11.
    QCOMPARE(editor.Text(), QStringLiteral("<b>[one\ntwo]"));
    QCOMPARE(editor.SelStart(), 11);
    // The paste is red and not bold from the typing format, not green bold from the HTML.
    QCOMPARE(editor.TextRTF().runs,
             (QVector<TextRun>{{0, 3, kGrey, true}, {3, 1, kBlue, false}, {4, 7, kRed, false}, {11, 1, kBlue, false}}));

    // A selection is replaced in the format of its first character; data without plain text
    // inserts nothing.
    editor.SetSelStart(3);
    editor.SetSelLength(2);
    editor.paste();
    QCOMPARE(editor.Text(), QStringLiteral("<b>one\ntwone\ntwo]"));
    // "<b>" stays grey, the pasted "one\ntwo" is blue at 3..9, the rest of the earlier red paste
    // "ne\ntwo" follows at 10..15, and "]" is blue at 16.
    QCOMPARE(
        editor.TextRTF().runs,
        (QVector<TextRun>{{0, 3, kGrey, true}, {3, 7, kBlue, false}, {10, 6, kRed, false}, {16, 1, kBlue, false}}));
    auto *image = new QMimeData;
    image->setHtml(QStringLiteral("<img src=x>"));
    QApplication::clipboard()->setMimeData(image);
    // Data with HTML but no plain text cannot be pasted.
    QVERIFY(!editor.canPaste());
    editor.paste();
    // The length stays 17, so that paste inserted nothing.
    QCOMPARE(editor.Length(), 17);
}

void TstRichTextBox::copyPutsPlainTextOnly()
{
    RichTextBox editor;
    editor.SetTextRTF(Formatted({{QStringLiteral("<b>%1\n").arg(kNbsp), kGrey, true}, {"x", kRed, false}}));
    editor.SetSelStart(1);
    // Selects "b>", U+00A0, '\n' and "x": five characters across the line break and both runs.
    editor.SetSelLength(5);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Only plain text goes to the clipboard, with no HTML.
    QVERIFY(!copied->hasHtml());
    QCOMPARE(copied->text(), QStringLiteral("b>%1\nx").arg(kNbsp));
}

void TstRichTextBox::qtUndoIsOff()
{
    RichTextBox editor;
    // undoAvailable must never report true while keys and SetSelText edit the text.
    QSignalSpy undo(&editor, &QPlainTextEdit::undoAvailable);
    editor.SetText(QStringLiteral("start"));
    editor.SetSelStart(5);
    QTest::keyClicks(&editor, QStringLiteral("ab"));
    editor.SetSelText(QStringLiteral("cd"));
    QCOMPARE(editor.Text(), QStringLiteral("startabcd"));
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z must leave "startabcd" exactly as typed.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.Text(), QStringLiteral("startabcd"));
    for (const QList<QVariant> &available : undo)
        QVERIFY(!available.at(0).toBool());
}

void TstRichTextBox::mouseDownReportsButtonShiftAndPosition_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // code is the button value MouseDown must report: 1, 2 and 4 for left, right and middle.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    // clang-format off
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << 2 << 0;
    QTest::newRow("right with ctrl") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 2 << 2;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << 4 << 0;
    // clang-format on
}

void TstRichTextBox::mouseDownReportsButtonShiftAndPosition()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    RichTextBox editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.SetText(QStringLiteral("abcdef"));
    editor.SetSelStart(1);
    // A selection of "bcde" that non-left clicks must keep.
    editor.SetSelLength(4);
    QSignalSpy downs(&editor, &RichTextBox::MouseDown);

    const QPoint at(150, 100);
    // The click goes to the viewport at (150, 100).
    QTest::mouseClick(editor.viewport(), button, modifiers, at);
    QCOMPARE(downs.count(), 1);
    // MouseDown reports its position in the editor's coordinates, not the viewport's.
    const QPoint inEditor = editor.viewport()->mapTo(&editor, at);
    QTEST(downs.at(0).at(0).toInt(), "code");
    QTEST(downs.at(0).at(1).toInt(), "shift");
    QCOMPARE(downs.at(0).at(2).toInt(), inEditor.x());
    QCOMPARE(downs.at(0).at(3).toInt(), inEditor.y());
    if (button != Qt::LeftButton) {
        // The program's pop-up menu works on the selection, so other buttons keep it.
        QCOMPARE(editor.SelStart(), 1);
        QCOMPARE(editor.SelLength(), 4);
    }
}

void TstRichTextBox::pressInsideSelectionSelectsInsteadOfDragging()
{
    RichTextBox editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Selects "cdefghijkl" at 2..11.
    editor.SetText(QStringLiteral("abcdefghijklmnop"));
    editor.SetSelStart(2);
    editor.SetSelLength(10);
    // The points on screen of positions 5 (inside the selection) and 14 (after it).
    const QPoint inside = CaretPoint(editor, 5);
    const QPoint after = CaretPoint(editor, 14);
    // A press inside the selection followed by a move would start a drag in a stock text edit;
    // here it starts a new selection.
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, inside);
    QTest::mouseMove(editor.viewport(), after);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, after);
    // No text was moved.
    QCOMPARE(editor.Text(), QStringLiteral("abcdefghijklmnop"));
    QCOMPARE(editor.SelStart(), 5);
    // The new selection runs from the press at 5 to the release at 14, length 9.
    QCOMPARE(editor.SelLength(), 9);
}

void TstRichTextBox::noContextMenuAndNoDrops()
{
    RichTextBox editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A context-menu request at (10, 10), in the form a right click would send it.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), editor.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(editor.viewport(), &menu);
    // The event is accepted, so it does not reach parent widgets, and no pop-up menu opens.
    QVERIFY(menu.isAccepted());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Neither the editor nor its viewport accepts drops.
    QVERIFY(!editor.acceptDrops());
    QVERIFY(!editor.viewport()->acceptDrops());
}

// Registers the class with the suite's test runner; the moc include that follows is needed because
// Q_OBJECT is declared in this .cpp.
QV_REGISTER_TEST(TstRichTextBox)
#include "tst_richtextbox.moc"
