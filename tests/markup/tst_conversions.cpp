/*
 * Exercises the markup conversion commands (entity decoding and encoding, line-break insertion,
 * case changes and tag stripping) against a fresh MarkupFixture that is built before each test and
 * dropped after it. The data-driven tests pick a command by a short key through ConversionNamed,
 * load the text and selection, and run the command on the fixture's context. They then check the
 * text, check that exactly one undo step was added, and check that undoing restores the original.
 * The other tests cover colour runs, selection tracking, a case change with no selection, and the
 * confirmation box StripHtmlTags shows; cleanup requires every queued message-box answer to have
 * been taken.
 */
#include "fixture.h"
#include "markup/colorall.h"
#include "markup/conversions.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace
{
using F = MarkupFixture;
using Conversion = void (*)(AppContext &);

// Maps a row's key to the command under test; any key other than the four tested, "lower"
// included, falls through to the lowercase command, so a misspelt key silently tests lowercasing.
Conversion ConversionNamed(const QString &name)
{
    if (name == u"decode")
        return ConvertEntitiesToCharacters;
    if (name == u"encode")
        return ConvertCharactersToEntities;
    if (name == u"breaks")
        return ConvertLineBreaksToBr;
    if (name == u"upper")
        return ConvertSelectionToUppercase;
    return ConvertSelectionToLowercase;
}
} // namespace

class TstConversions : public QObject
{
    Q_OBJECT

private slots:
    void init() { fx = std::make_unique<MarkupFixture>(); }
    void cleanup()
    {
        // Fails the test if an answer queued with messages.Answer was never consumed by a message
        // box, which catches a command that skipped its confirmation.
        QVERIFY(fx->messages.AllAnswered());
        fx.reset();
    }

    void convert_data();
    void convert();
    void encodeThenDecodeRestores();
    void coloursKept();
    void selectionMovesWithText();
    void caseWithoutSelection();
    void strip_data();
    void strip();
    void stripAnsweredNo();

private:
    std::unique_ptr<MarkupFixture> fx;
};

void TstConversions::convert_data()
{
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("decode rows") << "decode"
                                 << "&lt;&gt;&cent;&hibar;&Aelig;&aelig;&ETH;&pound;&amp;&yuml;&Yacute;&shy;" << 0 << 0
                                 << QString::fromUtf8("<>¢¯ÆæÐ£&ÿÝ\u00AD");
    // Entity names match only in the table's case: "&AElig;" is left as it is, while "&Aelig;" in
    // the row above decodes.
    QTest::newRow("decode needs the table's case")
        << "decode"
        << "&AElig; &Eacute;&eacute;" << 0 << 0 << QString::fromUtf8("&AElig; Éé");
    // An escaped pound decodes twice to "£" while the escaped cent in the next row stays "&cent;",
    // so whether the text left after "&amp;" is decoded again depends on the order in which
    // entities are replaced.
    QTest::newRow("escaped pound decodes twice") << "decode" << "&amp;pound;" << 0 << 0 << QString::fromUtf8("£");
    QTest::newRow("escaped cent stays an entity") << "decode" << "&amp;cent;" << 0 << 0 << "&cent;";
    // Each "&amp;" loses exactly one level of escaping, so "&amp;amp;" ends as "&amp;" and not as
    // "&".
    QTest::newRow("escaped ampersand once") << "decode" << "&amp;amp; &amp;" << 0 << 0 << "&amp; &";
    QTest::newRow("unknown entities stay") << "decode" << "&nbsp; &frac; & x;" << 0 << 0 << "&nbsp; &frac; & x;";
    // Decoding converts the whole document; the selection (start 4, length 1) has no effect on the
    // result.
    QTest::newRow("decode ignores the selection") << "decode" << "&lt;x&gt;" << 4 << 1 << "<x>";

    QTest::newRow("encode tags and signs")
        << "encode" << QString::fromUtf8("<B>±¯Æ</B>") << 0 << 0 << "&lt;B&gt;&plusmn;&hibar;&Aelig;&lt;/B&gt;";
    // Encoding leaves "&" as it is, so encoding after decoding does not restore text that held
    // entities: "&amp;" decodes to "&" and then stays "&".
    QTest::newRow("encode keeps the ampersand") << "encode" << "a & b" << 0 << 0 << "a & b";
    QTest::newRow("characters without a row stay")
        << "encode" << QString::fromUtf8("×÷ø\u00A0¡") << 0 << 0 << QString::fromUtf8("×÷ø\u00A0¡");
    QTest::newRow("encode lower and upper") << "encode" << QString::fromUtf8("éÉ") << 0 << 0 << "&eacute;&Eacute;";

    QTest::newRow("no line breaks") << "breaks" << "abc" << 0 << 0 << "abc";
    // Each "\n" becomes "\n<BR>\n", so "a\nb" (3 characters) grows to "a\n<BR>\nb" (8 characters).
    QTest::newRow("one line break") << "breaks" << "a\nb" << 0 << 0 << "a\n<BR>\nb";
    QTest::newRow("two line breaks") << "breaks" << "a\n\nb" << 0 << 0 << "a\n<BR>\n\n<BR>\nb";

    // Start 2 with length 7 covers "c <b>de", so tag letters inside the selection change too, and
    // the text outside it, "ab" and "f</b>", keeps its case.
    QTest::newRow("upper case of the selection") << "upper" << "abc <b>def</b>" << 2 << 7 << "abC <B>DEf</b>";
    QTest::newRow("lower case of the selection") << "lower" << "ABC <B>DEF</B>" << 4 << 10 << "ABC <b>def</b>";
    // A case change may lengthen the text: six characters become the seven of "STRASSE".
    QTest::newRow("upper case that grows") << "upper" << QString::fromUtf8("straße") << 0 << 6 << "STRASSE";
    // clang-format on
}

void TstConversions::convert()
{
    QFETCH(QString, conversion);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    fx->SetDocument(text, selStart, selLength);
    // The depth is taken after SetDocument so that only the conversion's own undo step is counted.
    const int depth = fx->UndoDepth();

    ConversionNamed(conversion)(fx->ctx);

    QCOMPARE(fx->editor.Text(), expected);
    QCOMPARE(fx->UndoDepth(), depth + 1);
    // Undo goes through the documents' menu path, which shows the step holds the full original
    // text and not just the changed part.
    fx->docs.UndoFromMenu();
    QCOMPARE(fx->editor.Text(), text);
}

void TstConversions::encodeThenDecodeRestores()
{
    // The text holds no "&", so the round trip is exact; the check in between proves the tags
    // themselves were encoded, not only the accented letters.
    const QString text = QString::fromUtf8("Ærger <b>über</b> ± ¿ <a href=\"x\">ß</a>");
    fx->SetDocument(text, 0);
    ConvertCharactersToEntities(fx->ctx);
    QVERIFY(!fx->editor.Text().contains(u'<'));
    ConvertEntitiesToCharacters(fx->ctx);
    QCOMPARE(fx->editor.Text(), text);
}

void TstConversions::coloursKept()
{
    // Recoloured text: tags, text and an entity in its own run; converted text keeps each colour.
    fx->SetDocument(QStringLiteral("<B>x &lt; y</B>\nz"), 0);
    // Colouring first gives the document several runs, so the check shows decoding rewrites text
    // without merging or shifting runs.
    ColorAllTags(fx->ctx);
    ConvertEntitiesToCharacters(fx->ctx);
    QCOMPARE(fx->editor.Text(), QStringLiteral("<B>x < y</B>\nz"));
    // After "&lt;" (4 characters) shrinks to "<", the runs are "<B>" at 0..3, "x < y" at 3..8 and
    // "</B>" at 8..12, each still in its colour.
    QCOMPARE(fx->FirstMismatch(0, 3, F::kFontStyle, true), -1);
    QCOMPARE(fx->FirstMismatch(3, 8, F::kText, false), -1);
    QCOMPARE(fx->FirstMismatch(8, 12, F::kFontStyle, true), -1);

    // The run list is saved before lowercasing so the test can show that a case change alters
    // letters only and leaves every run exactly as it was.
    const RichText before = fx->editor.TextRTF();
    fx->editor.SetSelStart(1);
    // Start 1 with length 12 covers "B>x < y</B>\n", which takes in both tag names.
    fx->editor.SetSelLength(12);
    ConvertSelectionToLowercase(fx->ctx);
    QCOMPARE(fx->editor.Text(), QStringLiteral("<b>x < y</b>\nz"));
    QCOMPARE(fx->editor.TextRTF().runs, before.runs);
    // The selection collapses to its former end, 1 + 12 = 13.
    QCOMPARE(fx->editor.SelStart(), 13);
    QCOMPARE(fx->editor.SelLength(), 0);
}

void TstConversions::selectionMovesWithText()
{
    // "&lt;" before the selection shrinks to one character; the selection keeps covering "sel".
    fx->SetDocument(QStringLiteral("&lt;a sel &gt;"), 6, 3);
    ConvertEntitiesToCharacters(fx->ctx);
    QCOMPARE(fx->editor.SelText(), QStringLiteral("sel"));

    // The one break before the selection adds "<BR>\n", 5 characters, so "sel" moves from 4 to 9.
    fx->SetDocument(QStringLiteral("a\nb sel"), 4, 3);
    ConvertLineBreaksToBr(fx->ctx);
    QCOMPARE(fx->editor.SelText(), QStringLiteral("sel"));
}

void TstConversions::caseWithoutSelection()
{
    // Only a caret at 1 and no selection: the case commands do nothing and must not push an empty
    // undo step.
    fx->SetDocument(QStringLiteral("abc"), 1);
    const int depth = fx->UndoDepth();
    ConvertSelectionToUppercase(fx->ctx);
    QCOMPARE(fx->editor.Text(), QStringLiteral("abc"));
    QCOMPARE(fx->UndoDepth(), depth);
}

void TstConversions::strip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("every tag") << "<P>Hello <B>world</B></P>\n<BR>" << "Hello world\n";
    QTest::newRow("unclosed less-than sign and what follows stay") << "<B>x</B> y <I z" << "x y <I z";
    QTest::newRow("stray greater-than stays") << "a > b <c" << "a > b <c";
    // A tag runs from the first "<" to the next ">", so the second "<" inside "<<a>" is removed
    // with it instead of starting a new tag.
    QTest::newRow("run with a second less-than sign") << "x<<a>y" << "xy";
    // clang-format on
}

void TstConversions::strip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    fx->SetDocument(text, 0);
    const int depth = fx->UndoDepth();
    // The Yes answer is queued before the command runs; the confirmation box consumes it, and
    // cleanup checks that it did.
    fx->messages.Answer(MsgAnswer::Yes);

    StripHtmlTags(fx->ctx);

    QCOMPARE(fx->messages.boxes.size(), 1);
    const RecordedBox box = fx->messages.boxes.first();
    QCOMPARE(box.text, QStringLiteral("Are you sure you want to strip all HTML tags in the current document?"));
    QCOMPARE(box.title, QStringLiteral("Strip HTML Tags"));
    QCOMPARE(box.buttons, MsgButtons::YesNo);
    QCOMPARE(box.icon, MsgIcon::None);
    QCOMPARE(fx->editor.Text(), expected);
    // The current entry in the document table must hold the stripped text as well as the editor.
    QCOMPARE(fx->state.DocumentTable.current().doc_text.Text(), expected);
    QCOMPARE(fx->UndoDepth(), depth + 1);
    fx->docs.UndoFromMenu();
    QCOMPARE(fx->editor.Text(), text);
}

void TstConversions::stripAnsweredNo()
{
    const QString text = QStringLiteral("<P>Hello</P>");
    fx->SetDocument(text, 2);
    const int depth = fx->UndoDepth();
    // Answering No must leave the text, the caret position and the undo stack untouched.
    fx->messages.Answer(MsgAnswer::No);

    StripHtmlTags(fx->ctx);

    QCOMPARE(fx->messages.boxes.size(), 1);
    QCOMPARE(fx->editor.Text(), text);
    QCOMPARE(fx->editor.SelStart(), 2);
    QCOMPARE(fx->UndoDepth(), depth);
}

// Registers the class with the test registry; the moc include after it provides the meta-object
// code Q_OBJECT needs for a class declared in a .cpp file.
QV_REGISTER_TEST(TstConversions)
#include "tst_conversions.moc"
