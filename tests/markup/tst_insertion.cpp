/*
 * Exercises tag insertion: InsertRequest wraps the selection in an opening and a closing text,
 * InsertTagText re-inserts the texts stored in the state, and LowercaseTagNames lowers names in
 * markup. Each test gets a fresh MarkupFixture. The tests set flags in state.options_record, load
 * a document with a selection and insert. They then check the text, the caret, the colour runs
 * (through FirstMismatch), the stored request strings, the current document table entry, and that
 * one undo step was added and undone. The data tables pin down which category colour an opening
 * text selects, how the three options combine, and which parts of markup, pasted text and script,
 * style or comment code keep their case.
 */
#include "fixture.h"
#include "markup/insertion.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace
{
using F = MarkupFixture;
}

class TstInsertion : public QObject
{
    Q_OBJECT

private slots:
    void init() { fx = std::make_unique<MarkupFixture>(); }
    // No insertion test queues a message-box answer, so unlike the conversion tests cleanup checks
    // none.
    void cleanup() { fx.reset(); }

    void categoryColours_data();
    void categoryColours();
    void pairOptions_data();
    void pairOptions();
    void tagText_data();
    void tagText();
    void lowercaseNames_data();
    void lowercaseNames();
    void lowercasePastedText_data();
    void lowercasePastedText();
    void lowercaseLeavesCodeInThePage_data();
    void lowercaseLeavesCodeInThePage();

private:
    std::unique_ptr<MarkupFixture> fx;
};

void TstInsertion::categoryColours_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<VbColor>("colour");

    // Rows are kept as UTF-8 C strings and converted in the loop, so one list gives both the row
    // names and the data.
    const struct {
        const char *open;
        VbColor colour;
    } rows[] = {
        // Every prefix of the table, in its order.
        {"<H1>", F::kStructure},
        {"<h2>", F::kStructure},
        {"<H3>", F::kStructure},
        {"<H4>", F::kStructure},
        {"<H5>", F::kStructure},
        {"<H6>", F::kStructure},
        {"<P>", F::kStructure},
        {"<BR>", F::kStructure},
        {"<HTML>", F::kStructure},
        {"<HEAD>", F::kStructure},
        {"<TITLE>", F::kStructure},
        {"<META NAME=x>", F::kStructure},
        {"<BODY BGCOLOR=#FFFFFF>", F::kStructure},
        {"<HR>", F::kStructure},
        {"<DIV ALIGN=left>", F::kStructure},
        {"<CENTER>", F::kStructure},
        {"<BLOCKQUOTE>", F::kStructure},
        {"<TABLE BORDER=1>", F::kTable},
        {"<TR>", F::kTable},
        {"<TD>", F::kTable},
        {"<B>", F::kFontStyle},
        {"<I>", F::kFontStyle},
        {"<U>", F::kFontStyle},
        {"<STRIKE>", F::kFontStyle},
        {"<FONT SIZE=2>", F::kFontStyle},
        {"<PRE>", F::kFontStyle},
        {"<SUB>", F::kFontStyle},
        {"<SUP>", F::kFontStyle},
        {"<BLINK>", F::kFontStyle},
        {"<TT>", F::kFontStyle},
        {"<BASEFONT SIZE=3>", F::kFontStyle},
        {"<UL>", F::kList},
        {"<OL>", F::kList},
        {"<MENU>", F::kList},
        {"<DIR>", F::kList},
        {"<DL>", F::kList},
        {"<DD>", F::kList},
        {"<LI>", F::kList},
        {"<DT>", F::kList},
        {"<FORM>", F::kStructure},
        {"<INPUT TYPE=text>", F::kStructure},
        {"<SELECT>", F::kStructure},
        {"<TEXTAREA>", F::kStructure},
        {"<A HREF=\"x.htm\">", F::kLink},
        {"<IMG SRC=x.gif>", F::kMedia},
        {"<EMBED SRC=x.mid>", F::kMedia},
        {"<!--", F::kComment},
        // Order and exceptions: the first matching row wins.
        {"<pre>", F::kFontStyle},
        {"<Pre>", F::kFontStyle},
        {"<PARAM NAME=x>", F::kStructure},
        {"<LINK REL=x>", F::kTag},
        {"<li>", F::kList},
        {"<DIV>", F::kStructure},
        // Everything else is other.
        {"<BIG>", F::kTag},
        {"<BASE HREF=x>", F::kTag},
        {"<A>", F::kTag},
        {"<AHREF=x>", F::kTag},
        {"<TH>", F::kTag},
        {"<CAPTION>", F::kTag},
        {"<EM>", F::kTag},
        {"<STRONG>", F::kTag},
        {"<SCRIPT>", F::kTag},
        {"<!DOCTYPE HTML>", F::kTag},
        {"</TABLE>", F::kTag},
        {"<", F::kTag},
        {"<h", F::kTag},
        {" <B>", F::kTag},
        {"\n<H1>", F::kTag},
        {"ALIGN=left", F::kTag},
        {"", F::kTag},
    };
    for (const auto &row : rows) {
        const QString open = QString::fromUtf8(row.open);
        // The opening text doubles as the row name; the empty text is named "empty" and newlines
        // become "/", so every name is non-empty and on one line.
        const QString name = open.isEmpty() ? QStringLiteral("empty") : QString(open).replace(u'\n', u'/');
        QTest::newRow(qPrintable(name)) << open << row.colour;
    }
}

// Both tag runs take the opening text's colour and the tag bold state; the wrapped word the text
// colour and text bold state; the neighbours keep theirs.
void TstInsertion::categoryColours()
{
    QFETCH(QString, open);
    QFETCH(VbColor, colour);
    // The closing text is always "</X>", which on its own would match no category; the check at
    // the closing run shows it takes the opening text's colour.
    const QString close = QStringLiteral("</X>");
    // In "xwordy" the selection is "word" (start 1, length 4), with "x" and "y" as the neighbours
    // whose runs must stay unchanged.
    fx->SetDocument(QStringLiteral("xwordy"), 1, 4);

    InsertRequest(fx->ctx, {open, close});

    QCOMPARE(fx->editor.Text(), u'x' + open + QStringLiteral("word") + close + u'y');
    // For "<B>" the opening run is 1..4, "word" is 4..8, and "</X>" is 8..12, with "y" at 12.
    const int openEnd = 1 + int(open.size());
    const int closeStart = openEnd + 4;
    const int end = closeStart + int(close.size());
    QCOMPARE(fx->FirstMismatch(0, 1, F::kOld, true), -1);
    QCOMPARE(fx->FirstMismatch(1, openEnd, colour, true), -1);
    QCOMPARE(fx->FirstMismatch(openEnd, closeStart, F::kText, false), -1);
    QCOMPARE(fx->FirstMismatch(closeStart, end, colour, true), -1);
    QCOMPARE(fx->FirstMismatch(end, end + 1, F::kOld, true), -1);
}

void TstInsertion::pairOptions_data()
{
    // The option columns are ints and are narrowed to std::int16_t, the type the OptionsRecord
    // fields take here.
    QTest::addColumn<int>("lowercase");
    QTest::addColumn<int>("lineBreaks");
    QTest::addColumn<int>("center");
    QTest::addColumn<QString>("selection"); // the document is "x" + selection + "y"
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    const QString b = QStringLiteral("<B>"), eb = QStringLiteral("</B>");
    // clang-format off
    QTest::newRow("no options, no selection") << 0 << 0 << 0 << "" << b << eb << "x<B></B>y" << 8;
    // Centring puts the caret between the tags, at 1 + 3 = 4, ready for typing.
    QTest::newRow("centre caret, no selection") << 0 << 0 << 1 << "" << b << eb << "x<B></B>y" << 4;
    QTest::newRow("no options, selection") << 0 << 0 << 0 << "word" << b << eb << "x<B>word</B>y" << 12;
    QTest::newRow("centre caret, selection") << 0 << 0 << 1 << "word" << b << eb << "x<B>word</B>y" << 8;
    // With an empty closing text there is nothing to step back over, so the caret stays after
    // "word" at 8.
    QTest::newRow("centre caret, empty closing text") << 0 << 0 << 1 << "word" << "<P>" << "" << "x<P>wordy" << 8;
    // Line breaks add "\n\n" after the opening text and "\n" after the closing text; with no
    // centring the caret sits after that last "\n", at 11, just before "y".
    QTest::newRow("line breaks, no selection") << 0 << 1 << 0 << "" << b << eb << "x<B>\n\n</B>\ny" << 11;
    QTest::newRow("line breaks and centre caret") << 0 << 1 << 1 << "word" << b << eb << "x<B>\n\nword</B>\ny" << 10;
    QTest::newRow("line breaks, attribute alone") << 0 << 1 << 0 << "word"
                                                  << "ALIGN=left"
                                                  << ""
                                                  << "xALIGN=left\n\nword\ny" << 18;
    // Even an empty request gets the breaks; the stored closing text is then "\n", so the centred
    // caret moves back before it to 7.
    QTest::newRow("line breaks, empty request") << 0 << 1 << 1 << "word" << "" << "" << "x\n\nword\ny" << 7;
    QTest::newRow("lower case, no selection") << 1 << 0 << 0 << "" << "<H1>" << "</H1>" << "x<h1></h1>y" << 10;
    QTest::newRow("lower case, line breaks, centre caret, selection") << 1 << 1 << 1 << "word"
                                                                      << "<H1>"
                                                                      << "</H1>"
                                                                      << "x<h1>\n\nword</h1>\ny" << 11;
    QTest::newRow("lower case keeps values") << 1 << 0 << 1 << "Word"
                                             << "<A HREF=\"Page.HTM\" TITLE='Big Cat'>"
                                             << "</A>"
                                             << "x<a href=\"Page.HTM\" title='Big Cat'>Word</a>y" << 40;
    QTest::newRow("lower case, attribute alone keeps its value") << 1 << 0 << 0 << ""
                                                                 << "TYPE=A"
                                                                 << ""
                                                                 << "xtype=Ay" << 7;
    QTest::newRow("lower case leaves pasted text") << 1 << 0 << 1 << ""
                                                   << "&Agrave; Hello World"
                                                   << ""
                                                   << "x&Agrave; Hello Worldy" << 21;
    // clang-format on
}

void TstInsertion::pairOptions()
{
    QFETCH(int, lowercase);
    QFETCH(int, lineBreaks);
    QFETCH(int, center);
    QFETCH(QString, selection);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    // Options are written straight into the fixture's state before the document is loaded, so the
    // insertion reads them when it runs.
    OptionsRecord &o = fx->state.options_record;
    o.lowercase_tags = std::int16_t(lowercase);
    o.add_line_breaks = std::int16_t(lineBreaks);
    o.center_caret = std::int16_t(center);
    const QString before = u'x' + selection + u'y';
    fx->SetDocument(before, 1, int(selection.size()));
    const int depth = fx->UndoDepth();

    InsertRequest(fx->ctx, {open, close});

    QCOMPARE(fx->editor.Text(), expected);
    QCOMPARE(fx->editor.SelStart(), caret);
    QCOMPARE(fx->editor.SelLength(), 0);
    // The request strings hold the texts as inserted.
    QCOMPARE(u'x' + fx->state.tag_open_text + selection + fx->state.tag_close_text + u'y', expected);
    // A caret moved back is stored with the document, as a key release would store it.
    if (center == 1 && !fx->state.tag_close_text.isEmpty()) {
        QCOMPARE(fx->state.DocumentTable.current().doc_caret, caret);
        QCOMPARE(fx->state.DocumentTable.current().doc_text.Text(), expected);
    }

    QCOMPARE(fx->UndoDepth(), depth + 1);
    fx->docs.UndoFromMenu();
    QCOMPARE(fx->editor.Text(), before);
}

void TstInsertion::tagText_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    QTest::addColumn<VbColor>("colour");

    // clang-format off
    QTest::newRow("replaces a selected tag") << "x<IMG SRC=old.gif>y" << 1 << 17 << "<IMG SRC=new.gif>"
                                             << ""
                                             << "x<IMG SRC=new.gif>y" << 18 << F::kMedia;
    // The selected "word" is dropped rather than wrapped: InsertTagText replaces the selection,
    // and the caret at 17 sits after the 16-character opening text.
    QTest::newRow("caret before the closing text") << "xwordy" << 1 << 4 << "<A HREF=\"a.htm\">"
                                                   << "</A>"
                                                   << "x<A HREF=\"a.htm\"></A>y" << 17 << F::kLink;
    QTest::newRow("no selection") << "xy" << 1 << 0 << "<B>" << "</B>" << "x<B></B>y" << 4 << F::kFontStyle;
    QTest::newRow("closing text with a line break") << "xy" << 1 << 0 << "<TABLE>\n"
                                                    << "\n</TABLE>\n"
                                                    << "x<TABLE>\n\n</TABLE>\ny" << 9 << F::kTable;
    // clang-format on
}

// One run in the opening text's colour, the caret before the closing text, and no option applies.
void TstInsertion::tagText()
{
    QFETCH(QString, document);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    QFETCH(VbColor, colour);
    OptionsRecord &o = fx->state.options_record;
    // Lowercasing and line breaks are switched on and centring off, yet the expected texts keep
    // their case, gain no breaks and put the caret before the closing text, showing that
    // InsertTagText applies none of the options.
    o.lowercase_tags = o.add_line_breaks = 1;
    o.center_caret = 0;
    fx->SetDocument(document, start, length);
    const int depth = fx->UndoDepth();
    fx->state.tag_open_text = open;
    fx->state.tag_close_text = close;

    InsertTagText(fx->ctx);

    QCOMPARE(fx->editor.Text(), expected);
    QCOMPARE(fx->editor.SelStart(), caret);
    QCOMPARE(fx->state.tag_open_text, open);
    QCOMPARE(fx->state.tag_close_text, close);
    // Nothing lies between the two texts, so a single run from 1 to the end of the closing text
    // must carry the opening text's colour.
    const int end = 1 + int(open.size() + close.size());
    QCOMPARE(fx->FirstMismatch(1, end, colour, true), -1);
    QCOMPARE(fx->FirstMismatch(end, end + 1, F::kOld, true), -1);
    // With a closing text the moved-back caret is stored; without one the stored caret stays at
    // the selection start.
    QCOMPARE(fx->state.DocumentTable.current().doc_caret, close.isEmpty() ? start : caret);
    QCOMPARE(fx->UndoDepth(), depth + 1);
    fx->docs.UndoFromMenu();
    QCOMPARE(fx->editor.Text(), document);
}

void TstInsertion::lowercaseNames_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("expected");

    // In the default mode, text outside tags that has the form of an attribute, or a bare word
    // such as "CHECKED", is lowered as well, while plain text, entities and values keep their
    // case.
    const struct {
        const char *name, *request, *expected;
    } rows[] = {
        {"tag and attribute names", "<TABLE BORDER=1 WIDTH=\"100%\">", "<table border=1 width=\"100%\">"},
        {"closing tag", "</H1>", "</h1>"},
        {"unquoted value kept", "<DIV ALIGN=Left>", "<div align=Left>"},
        {"quoted values kept", "<A HREF=\"Http://X.COM/Page.HTM\" TITLE = 'A B'>",
         "<a href=\"Http://X.COM/Page.HTM\" title = 'A B'>"},
        {"value with an entity kept", "<IMG ALT=&Agrave;Z SRC=\"A.GIF\">", "<img alt=&Agrave;Z src=\"A.GIF\">"},
        {"tag over several lines", "<IMG\nSRC=A.GIF\nALT=\"X Y\">", "<img\nsrc=A.GIF\nalt=\"X Y\">"},
        {"empty element", "<BR/>", "<br/>"},
        {"unfinished tag", "<FONT SIZE=", "<font size="},
        {"text and entities between tags", "&Agrave;<P>Hello World</P>&Eacute;", "&Agrave;<p>Hello World</p>&Eacute;"},
        {"credit line", "Made with <A HREF=\"http://Q.ORG/\">Quorvane Pro.</A>",
         "Made with <a href=\"http://Q.ORG/\">Quorvane Pro.</a>"},
        {"comment kept", "<!-- KEEP <B>This</B> -->", "<!-- KEEP <B>This</B> -->"},
        {"declaration kept", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"},
        {"script body kept", "<SCRIPT LANGUAGE=\"JavaScript\">if (A<B) X = Y;</SCRIPT>",
         "<script language=\"JavaScript\">if (A<B) X = Y;</script>"},
        {"style body kept", "<STYLE>P {Color: Red}</STYLE><B>", "<style>P {Color: Red}</style><b>"},
        {"less-than sign in text", "A < B", "A < B"},
        {"attribute alone", "ALIGN=left", "align=left"},
        {"attribute alone keeps its value", "TYPE=A", "type=A"},
        {"bare attribute", "CHECKED", "checked"},
        {"attribute without a value", "COLS=", "cols="},
        {"attribute with a quoted value", "TITLE=\"Big Cat\"", "title=\"Big Cat\""},
        {"plain text", "Hello World", "Hello World"},
        {"entity alone", "&Agrave;", "&Agrave;"},
        {"date", "03-01-1998", "03-01-1998"},
        {"comment end", "-->", "-->"},
        {"empty", "", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.request) << QString::fromUtf8(row.expected);
}

void TstInsertion::lowercaseNames()
{
    QFETCH(QString, request);
    QFETCH(QString, expected);
    // Calls the pure function directly, with no fixture or editor involved, using its default
    // request kind.
    QCOMPARE(LowercaseTagNames(request), expected);
}

void TstInsertion::lowercasePastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("a word that looks like a bare attribute keeps its case") << "HELLO" << "HELLO";
    QTest::newRow("NAME=value text keeps its case") << "ALIGN=left" << "ALIGN=left";
    QTest::newRow("names inside tags are lowered, the text around them is not") << "SAY <B CLASS=Big>HI</B>" << "SAY <b class=Big>HI</b>";
    QTest::newRow("a comparison is no tag") << "if (a<Max) alert(Msg);" << "if (a<Max) alert(Msg);";
    QTest::newRow("a comparison before a tag") << "if (a<Max) <B>X</B>" << "if (a<Max) <b>X</b>";
    QTest::newRow("a < without a name") << "x <= Y < Z and <1>" << "x <= Y < Z and <1>";
    QTest::newRow("a tag without its > before the next <") << "<B CLASS=X <I>Y</I>" << "<B CLASS=X <i>Y</i>";
    // In pasted mode a "<" counts as a tag only if a ">" follows before the next "<"; the default
    // mode lowers the unfinished "<FONT SIZE=" and this mode keeps "<FONT SIZE=3".
    QTest::newRow("a tag without any >") << "A <FONT SIZE=3" << "A <FONT SIZE=3";
    QTest::newRow("an end tag without a name") << "</ B>" << "</ B>";
    QTest::newRow("a comment keeps the tags in it") << "<!-- <B>Old</B> --><I>" << "<!-- <B>Old</B> --><i>";
    QTest::newRow("a comment opened and not closed keeps the rest") << "<I>X<!-- <B>Old" << "<i>X<!-- <B>Old";
    // clang-format on
}

void TstInsertion::lowercasePastedText()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    // With RequestText::Pasted, text outside tags keeps its case even when it looks like an
    // attribute, unlike the default kind used in lowercaseNames.
    QCOMPARE(LowercaseTagNames(pasted, RequestText::Pasted), expected);
}

// With the lower-case option, pasted text that goes into a script, style or comment of the page
// keeps its case up to the element's end; a custom tag's closing text goes on where its opening
// text left off. The tags an insertion builds are lowered wherever they go, also after a field that
// holds a "<script>" or a "<!--".
void TstInsertion::lowercaseLeavesCodeInThePage_data()
{
    QTest::addColumn<QString>("page"); // "|" marks the caret
    QTest::addColumn<int>("kind");     // RequestText
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("expected");

    // The kinds go into an int column and are turned back with RequestText(kind) when the request
    // is built.
    constexpr int markup = int(RequestText::Markup), custom = int(RequestText::Custom),
                  pasted = int(RequestText::Pasted);
    const struct {
        const char *name, *page;
        int kind;
        const char *open, *close, *expected;
    } rows[] = {
        {"pasted code in a script", "<SCRIPT>|</SCRIPT>", pasted, "if (a<Max) alert(Msg);", "",
         "<SCRIPT>if (a<Max) alert(Msg);</SCRIPT>"},
        {"a script with attributes, in any case", "<Script Language=\"JavaScript\">\nvar X;\n|", pasted,
         "if (a<B) f(C);", "", "<Script Language=\"JavaScript\">\nvar X;\nif (a<B) f(C);"},
        {"pasted text that ends the script: the tags after it lowered", "<script>x=1;|", pasted,
         "if (a<B) y();</SCRIPT><P CLASS=Big>", "", "<script>x=1;if (a<B) y();</script><p class=Big>"},
        {"pasted tags in a comment", "<!-- old |", pasted, "<B>x</B> if (a<Max) alert(Msg);", "",
         "<!-- old <B>x</B> if (a<Max) alert(Msg);"},
        {"pasted text that ends the comment: the tags after it lowered", "<!-- old |", pasted, "x --><B>y</B>", "",
         "<!-- old x --><b>y</b>"},
        {"pasted code after a tag", "<P>|", pasted, "if (a<Max) alert(Msg);", "", "<P>if (a<Max) alert(Msg);"},
        {"after the script's end tag", "<SCRIPT>a<b</SCRIPT>\n|", pasted, "<B>", "", "<SCRIPT>a<b</SCRIPT>\n<b>"},
        {"a script inside a comment is no script", "<!-- <SCRIPT> -->|", pasted, "<B>", "", "<!-- <SCRIPT> --><b>"},
        {"a longer name is no script", "<SCRIPTS>|", pasted, "<B>", "", "<SCRIPTS><b>"},
        {"a custom tag pair in a script", "<SCRIPT>|</SCRIPT>", custom, "<B>", "</B>", "<SCRIPT><b></b></SCRIPT>"},
        {"a custom tag whose closing text holds the code", "|", custom, "<SCRIPT>", "if (a<Max) x();\n</SCRIPT>",
         "<script>if (a<Max) x();\n</script>"},
        {"a custom tag whose opening text holds the code", "|", custom, "<SCRIPT>if (a<Max) x();", "</SCRIPT>",
         "<script>if (a<Max) x();</script>"},
        {"a custom comment", "|", custom, "<!-- <B>", "</B> -->", "<!-- <B></B> -->"},
        {"the program's attribute in a style element", "<STYLE>\n|\n</STYLE>", markup, "ALIGN=left", "",
         "<STYLE>\nalign=left\n</STYLE>"},
        {"the program's tag pair in a script", "<SCRIPT>|</SCRIPT>", markup, "<B>", "</B>", "<SCRIPT><b></b></SCRIPT>"},
        {"the program's tag pair in a comment", "<!-- |", markup, "<B>", "</B>", "<!-- <b></b>"},
        {"in the opening tag itself", "<SCRIPT |>", markup, "LANGUAGE=JavaScript", "", "<SCRIPT language=JavaScript>"},
        {"a field holding a script tag: the closing tag", "|", markup, "<MARQUEE DIRECTION=left><script>", "</MARQUEE>",
         "<marquee direction=left><script></marquee>"},
        {"a field holding a script tag: the tags after it", "|", markup, "<UL>\n<LI><STYLE>\n<LI>B\n</UL>", "",
         "<ul>\n<li><style>\n<li>B\n</ul>"},
        {"a field holding a whole script keeps its code", "|", markup, "<TEXTAREA><SCRIPT>if (a<Max) x();</SCRIPT>",
         "</TEXTAREA>", "<textarea><script>if (a<Max) x();</script></textarea>"},
        {"a field holding a comment's start", "|", markup, "<APPLET ALT=\"a\"><!--", "</APPLET>",
         "<applet alt=\"a\"><!--</applet>"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.page) << row.kind << QString::fromUtf8(row.open)
                                << QString::fromUtf8(row.close) << QString::fromUtf8(row.expected);
}

void TstInsertion::lowercaseLeavesCodeInThePage()
{
    QFETCH(QString, page);
    QFETCH(int, kind);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, expected);
    // Only the lower-case option is set here, so these rows check case alone; the texts in
    // expected carry no added breaks.
    fx->state.options_record.lowercase_tags = 1;
    // Each page holds exactly one "|"; its index is where the caret goes once the marker is
    // removed, so "<P>|" loads "<P>" with the caret at 3.
    const qsizetype caret = page.indexOf(u'|');
    // QString::remove changes page in place, so the document loaded is the page without the
    // marker.
    fx->SetDocument(page.remove(caret, 1), int(caret));
    // The request carries both texts, Insertion::Pair and the row's kind; the page text before the
    // caret decides whether the insertion lands inside a script, style or comment.
    InsertRequest(fx->ctx, {open, close, Insertion::Pair, RequestText(kind)});
    QCOMPARE(fx->editor.Text(), expected);
}

QV_REGISTER_TEST(TstInsertion)
#include "tst_insertion.moc"
