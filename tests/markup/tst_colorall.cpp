/*
 * Checks ColorAllTags, which recolours every tag in the editor by category while leaving the text
 * unchanged. runColours gives each text with one letter per character for the colour it must end
 * in, and the other tests check that the caret, scroll position and undo stack are kept. They also
 * check that the recoloured page rebuilds into an identical page and that undo and redo cross a
 * recolour intact. Every test gets a fresh MarkupFixture from init, reset in cleanup.
 */
#include "fixture.h"
#include "markup/colorall.h"
#include "markup/insertion.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"

#include <QScrollBar>
#include <QTest>
#include <memory>

namespace
{
using F = MarkupFixture;

// One letter per character: the colour recolouring must give it.
VbColor ColourOf(QChar letter)
{
    // Maps each legend letter to the fixture colour it stands for. Any other letter falls to the
    // default value.
    switch (letter.unicode()) {
    case 't':
        return F::kText;
    case 'g':
        return F::kTag;
    case 'a':
        return F::kLink;
    case 'T':
        return F::kTable;
    case 'F':
        return F::kFontStyle;
    case 'S':
        return F::kStructure;
    case 'L':
        return F::kList;
    case 'M':
        return F::kMedia;
    case 'C':
        return F::kComment;
    default:
        return 0xFFFFFFFF;
    }
}
} // namespace

class TstColorAll : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture for each test means the editor, document table and undo stack never carry over
    // from one test to the next.
    void init() { fx = std::make_unique<MarkupFixture>(); }
    void cleanup() { fx.reset(); }

    void runColours_data();
    void runColours();
    void caretAndUndoKept();
    void viewStaysScrolled();
    void recolouredPageIsThePageBuiltInItsColours_data();
    void recolouredPageIsThePageBuiltInItsColours();
    void undoAndRedoAcrossARecolour();

private:
    std::unique_ptr<MarkupFixture> fx;
};

void TstColorAll::runColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colours");

    // Letters: t text, g tag colour, a link, T table, F font style, S structure, L list, M media, C comment.
    // clang-format off
    QTest::newRow("empty document") << "" << "";
    QTest::newRow("no less-than sign") << "plain > text" << "tttttttttttt";
    QTest::newRow("unclosed less-than sign stays text") << "<B>x<I y" << "FFFttttt";
    // A '>' that comes before any '<' is ordinary text.
    QTest::newRow("stray greater-than before the first tag") << "a>b<B>c</B>" << "tttFFFtFFFF";
    // A comment runs from "<!--" to the first '>', so "<!-- a >" is 8 comment characters and " b
    // -->" is text.
    QTest::newRow("comment ends at its first greater-than") << "<!-- a > b -->" << "CCCCCCCCtttttt";
    QTest::newRow("definition term and its end tag differ") << "<dt>x</dt>" << "LLLLtFFFFF";
    QTest::newRow("table header takes the tag colour") << "<TH>x</TH>" << "ggggtggggg";
    QTest::newRow("rule, html and head in lower case") << "<hr><html><head x>" << "SSSSSSSSSSSSSSSSSS";
    QTest::newRow("closing headings and body") << "</h1></HTML></body>" << "SSSSSSSSSSSSSSSSSSS";
    // Some entries match only with their bracket: "<BR>" is structure, but "<BR CLEAR=all>" falls
    // to the plain tag colour.
    QTest::newRow("bracketed entries need the bracket") << "<BR><BR CLEAR=all>" << "SSSSgggggggggggggg";
    QTest::newRow("centre and blockquote with attributes") << "<CENTER><CENTER X><BLOCKQUOTE>"
                                                           << "SSSSSSSSggggggggggSSSSSSSSSSSS";
    QTest::newRow("paragraph but not preformatted") << "<P><PRE></PRE></P>" << "SSSFFFFFFFFFFFSSSS";
    QTest::newRow("list item but not link") << "<LI><LINK REL=x></LI>" << "LLLLggggggggggggLLLLL";
    // "<A " with its blank and "</A>" take the link colour, while a bare "<A>" takes the tag
    // colour.
    QTest::newRow("anchor needs the blank") << "<A HREF=x></A><A>" << "aaaaaaaaaaaaaaggg";
    QTest::newRow("table tags") << "<TABLE><TR><TD></TD></TR></TABLE>" << "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT";
    QTest::newRow("media") << "<IMG SRC=x><EMBED></EMBED>" << "MMMMMMMMMMMMMMMMMMMMMMMMMM";
    QTest::newRow("font styles") << "<FONT><B><U><I><TT><SUB><SUP><STRIKE><BASEFONT>"
                                 << "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
    QTest::newRow("bold needs its bracket") << "<BIG><BLINK>" << "gggggggggggg";
    QTest::newRow("lists") << "<UL></UL><OL><MENU><DIR><DL><DD>" << "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL";
    QTest::newRow("forms are structure") << "<FORM><INPUT X><SELECT><TEXTAREA>" << "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS";
    QTest::newRow("other tags") << "<EM><STRONG></CODE>" << "ggggggggggggggggggg";
    // A second '<' before the '>' does not start a new run, so all of "<a<b>" is one tag in the
    // tag colour.
    QTest::newRow("second less-than inside a run") << "<a<b>x" << "gggggt";
    // A tag spanning a newline is coloured as one run: the 16 characters of "<TABLE\nBORDER=1>"
    // all take the table colour.
    QTest::newRow("tag across a line break") << "<TABLE\nBORDER=1>\nx" << "TTTTTTTTTTTTTTTTtt";
    // clang-format on
}

void TstColorAll::runColours()
{
    QFETCH(QString, text);
    QFETCH(QString, colours);
    // A legend shorter or longer than the text is a mistyped row and fails here, before any colour
    // is read.
    QCOMPARE(colours.size(), text.size());
    fx->SetDocument(text, 0);

    ColorAllTags(fx->ctx);

    QCOMPARE(fx->editor.Text(), text);
    for (int i = 0; i < text.size(); ++i) {
        const VbColor expected = ColourOf(colours[i]);
        // Only text characters are not bold, because the fixture sets tag_bold and leaves
        // text_bold off.
        const bool bold = colours[i] != u't';
        if (fx->editor.ColorAt(i) != expected || fx->editor.BoldAt(i) != bold)
            QFAIL(qPrintable(
                QStringLiteral("position %1 ('%2') is not in colour '%3'").arg(i).arg(text[i]).arg(colours[i])));
    }
}

void TstColorAll::caretAndUndoKept()
{
    fx->SetDocument(QStringLiteral("<B>bold</B> text\n<I>x</I>"), 3);
    // doc_caret is first set to a different value, so the check below shows that ColorAllTags
    // stores the restored caret back into the document table.
    fx->state.DocumentTable.current().doc_caret = 0;
    const int depth = fx->UndoDepth();

    ColorAllTags(fx->ctx);

    QCOMPARE(fx->editor.SelStart(), 3);
    QCOMPARE(fx->editor.SelLength(), 0);
    QCOMPARE(fx->state.DocumentTable.current().doc_caret, 3);
    QCOMPARE(fx->UndoDepth(), depth);
    // Typing goes on in the user's text colour, not in black.
    QCOMPARE_COLOR(fx->editor.SelColor(), F::kText);
    QCOMPARE(fx->editor.SelBold(), false);
}

void TstColorAll::viewStaysScrolled()
{
    // The editor is given a real size so that 300 lines overflow and the scroll bar has a range to
    // hold 120 in.
    fx->editor.resize(300, 200);
    fx->SetDocument(QStringLiteral("<P>line</P>\n").repeated(300), 0);
    fx->editor.verticalScrollBar()->setValue(120);
    ColorAllTags(fx->ctx);
    QCOMPARE(fx->editor.verticalScrollBar()->value(), 120);
}

// A page with a tag of every category, comments, entities, a tag across a line break and
// characters the editor shows as stand-ins, inside and outside tags.
const QString kEveryCategory = QStringLiteral(
    "<HTML>\n<HEAD><TITLE>t</TITLE><META X></HEAD>\n<BODY BGCOLOR=x>\n<H1>h</H1><P>p &amp; <A HREF=\"x\">a</A> "
    "<B>b</B> <FONT SIZE=2>f</FONT><BR></P>\n<TABLE><TR><TD>c</TD></TR></TABLE>\n<UL><LI>i</LI></UL>"
    "<DL><DT>t</DT><DD>d</DD></DL>\n<IMG SRC=x><EMBED></EMBED>\n<FORM><INPUT X></FORM>\n<!-- note > rest -->\n"
    "<EM>e</EM> <TABLE\nBORDER=1>\r\n<X\r>\u2029</X>\n</BODY>\n</HTML>");

void TstColorAll::recolouredPageIsThePageBuiltInItsColours_data()
{
    QTest::addColumn<bool>("colouredBefore");
    // clang-format off
    QTest::newRow("page as opened, in one colour") << false;
    QTest::newRow("page coloured before in other colours") << true;
    // clang-format on
}

void TstColorAll::recolouredPageIsThePageBuiltInItsColours()
{
    QFETCH(bool, colouredBefore);
    fx->SetDocument(kEveryCategory, 0);
    // In the second case the page is first coloured with tag, link and table sharing RGB(9, 9, 9)
    // and tags not bold, and then the options are restored. The final recolour must therefore
    // overwrite an earlier format and not just fill in plain text.
    if (colouredBefore) {
        OptionsRecord &o = fx->state.options_record;
        const OptionsRecord kept = o;
        o.tag_color = o.link_color = o.table_color = RGB(9, 9, 9);
        fx->state.tag_bold = false;
        ColorAllTags(fx->ctx);
        o = kept;
        fx->state.tag_bold = true;
    }
    fx->editor.SetSelStart(40);
    const int depth = fx->UndoDepth();
    const UndoLevel top = fx->state.DocumentTable.current().undo.Top();

    ColorAllTags(fx->ctx);

    // What a window reads: the same text, and a formatted value the document shows as it is.
    QCOMPARE(fx->editor.Text(), kEveryCategory);
    const RichText coloured = fx->editor.TextRTF();
    // ReadTextRTF must give the same value as TextRTF, and TextValue of it must equal what the
    // editor reports as its Value.
    QCOMPARE(fx->editor.ReadTextRTF(), coloured);
    QCOMPARE(TextValue(coloured), fx->editor.Value());
    // The same value built from scratch into an editor of its own reads back the same, stand-ins
    // included, and types on in the same colour and bold at every caret position.
    RichTextBox fresh;
    fresh.SetTextRTF(coloured);
    QCOMPARE(fresh.ReadTextRTF(), coloured);
    // The loop runs to size inclusive, so the caret position after the last character is compared
    // too.
    for (int i = 0; i <= kEveryCategory.size(); ++i) {
        fx->editor.SetSelStart(i);
        fresh.SetSelStart(i);
        if (fx->editor.SelColor() != fresh.SelColor() || fx->editor.SelBold() != fresh.SelBold())
            QFAIL(qPrintable(QStringLiteral("the typing format differs at %1").arg(i)));
    }
    // Nothing of the undo stack changes.
    QCOMPARE(fx->UndoDepth(), depth);
    QVERIFY(fx->state.DocumentTable.current().undo.Top().text == top.text);
}

void TstColorAll::undoAndRedoAcrossARecolour()
{
    fx->SetDocument(QStringLiteral("<B>x</B> y\n<P>z"), 9);
    const RichText before = fx->editor.TextRTF();
    // The insertion puts "<I></I>" at position 9, pushes one undo level, and gives ColorAllTags a
    // page with a change to recolour.
    InsertRequest(fx->ctx, {QStringLiteral("<I>"), QStringLiteral("</I>")});
    const int depth = fx->UndoDepth();
    ColorAllTags(fx->ctx);
    const RichText coloured = fx->editor.TextRTF();
    const quint64 revision = fx->editor.Revision();
    // Recolouring pushes no undo level of its own, so the next undo goes back through the
    // insertion.
    QCOMPARE(fx->UndoDepth(), depth);

    // Recolouring a page in its colours already changes nothing a window could see.
    ColorAllTags(fx->ctx);
    // A second recolour of a page already in its colours does not bump the editor's revision, so
    // nothing that watches for changes reacts.
    QCOMPARE(fx->editor.Revision(), revision);
    QCOMPARE(fx->editor.TextRTF(), coloured);

    // The insertion's level comes back whole, and redo gives the recoloured page.
    fx->docs.UndoFromToolbar();
    // One undo returns both the text and the old format from before the insertion, along with
    // caret 9. The redo after it must give the recoloured page and not the uncoloured one.
    QCOMPARE(fx->editor.TextRTF(), before);
    QCOMPARE(fx->editor.ReadTextRTF(), before);
    QCOMPARE(fx->editor.SelStart(), 9);
    fx->docs.Redo();
    QCOMPARE(fx->editor.TextRTF(), coloured);
    QCOMPARE(fx->editor.ReadTextRTF(), coloured);
}

// The moc output must be included because TstColorAll is a Q_OBJECT class defined in this .cpp.
QV_REGISTER_TEST(TstColorAll)
#include "tst_colorall.moc"
