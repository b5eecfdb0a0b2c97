/*
 * Holds the quick-tag rows in the order the list shows them, and derives from a row's kind what
 * the list previews and what text goes before and after the selection. Pair and Document rows
 * store only their opening tag and get the end tag from its element name. Own rows carry their own
 * opening and closing text, and Single rows insert only their tag. Link and Blank rows insert
 * nothing here, though a Link row still previews its tag.
 */
#include "tools/HTML_float_list.h"

#include <QRegularExpression>

namespace
{
using K = QuickTagKind;
using Row = QuickTagRow;

// Each row holds the text the list shows, its kind and its tag field. Own rows add their opening
// and closing text as two further fields, and their tag field is only what the preview shows. The
// Blank row separates the element rows from the ALIGN attribute rows.
constexpr Row kRows[] = {
    {u"Anchor", K::Pair, u"<A HREF=\"\">"},
    {u"Abbreviation", K::Pair, u"<ABBREV>"},
    {u"Acronym", K::Pair, u"<ACRONYM>"},
    {u"Address", K::Pair, u"<ADDRESS>"},
    {u"Applet", K::Pair, u"<APPLET>"},
    {u"Area", K::Single, u"<AREA>"},
    {u"Argument", K::Pair, u"<ARG>"},
    {u"Author", K::Pair, u"<AU>"},
    {u"Background Sound", K::Single, u"<BGSOUND SRC=\"\">"},
    {u"Banner", K::Pair, u"<BANNER>"},
    {u"Base", K::Single, u"<BASE HREF=\"\">"},
    {u"Basefont", K::Single, u"<BASEFONT SIZE=>"},
    {u"Big font", K::Pair, u"<BIG>"},
    {u"Blinking text", K::Pair, u"<BLINK>"},
    {u"Blockquote (Indent)", K::Pair, u"<BLOCKQUOTE>"},
    {u"Body (Document body)", K::Document, u"<BODY>"},
    {u"Bold", K::Own, u"<B></B> ", u"<B>", u"</B>"},
    {u"Break (Line break)", K::Single, u"<BR>"},
    {u"Caption", K::Pair, u"<CAPTION>"},
    {u"Center", K::Pair, u"<CENTER>"},
    {u"Citation", K::Pair, u"<CITE>"},
    {u"Code", K::Pair, u"<CODE>"},
    {u"Column group", K::Pair, u"<COLGROUP>"},
    {u"Credit", K::Pair, u"<CREDIT>"},
    // These two insert each other's element; kept, as users know the entries by what they insert.
    {u"Definition (Font style)", K::Own, u"<DFN></DFN>", u"<DD>", u""},
    {u"Definition data", K::Own, u"<DD>", u"<DFN>", u"</DFN>"},
    {u"Definition list", K::Pair, u"<DL>"},
    {u"Definition term", K::Single, u"<DT>"},
    {u"Directory list", K::Pair, u"<DIR>"},
    {u"Division of text", K::Pair, u"<DIV ALIGN=>"},
    {u"Emphasis", K::Pair, u"<EM>"},
    {u"Embed", K::Single, u"<EMBED SRC=\"\">"},
    {u"Figure", K::Single, u"<FIG SRC=\"\">"},
    {u"Font color", K::Single, u"<FONT COLOR=>"},
    {u"Font size", K::Single, u"<FONT SIZE=>"},
    {u"Form container", K::Pair, u"<FORM>"},
    {u"Frame", K::Single, u"<FRAME SRC=\"\">"},
    {u"Frame setup", K::Pair, u"<FRAMESET>"},
    {u"Heading 1 (Very large)", K::Pair, u"<H1>"},
    {u"Heading 2 (Large)", K::Pair, u"<H2>"},
    {u"Heading 3 (Medium)", K::Pair, u"<H3>"},
    {u"Heading 4 (Small)", K::Pair, u"<H4>"},
    {u"Heading 5 (Very small)", K::Pair, u"<H5>"},
    {u"Heading 6 (Smallest)", K::Pair, u"<H6>"},
    {u"Head (Document head)", K::Document, u"<HEAD>"},
    {u"Horizontal rule", K::Single, u"<HR>"},
    {u"HTML", K::Document, u"<HTML>"},
    {u"Italic", K::Pair, u"<I>"},
    {u"Image", K::Single, u"<IMG SRC=\"\">"},
    {u"Input", K::Single, u"<INPUT TYPE=\"\">"},
    {u"Is index", K::Single, u"<ISINDEX>"},
    {u"Keyboard (Font style)", K::Pair, u"<KBD>"},
    {u"List header", K::Single, u"<LH>"},
    {u"List item", K::Single, u"<LI>"},
    {u"Link", K::Link, u"<LINK HREF=\"\" REL=\"\" REV=\"\">"},
    {u"Map", K::Single, u"<MAP NAME=\"\">"},
    {u"Marquee", K::Pair, u"<MARQUEE>"},
    {u"Menu list", K::Pair, u"<MENU>"},
    {u"Meta", K::Single, u"<META CONTENT=\"\" HTTP-EQUIV=\"\">"},
    {u"No break", K::Single, u"<NOBR>"},
    {u"No embed", K::Single, u"<NOEMBED>"},
    {u"No frames", K::Single, u"<NOFRAMES>"},
    {u"Ordered list", K::Pair, u"<OL>"},
    {u"Option", K::Single, u"<OPTION VALUE=\"\">"},
    {u"Paragraph", K::Own, u"<P></P>", u"<P>", u""},
    {u"Parameter", K::Single, u"<PARAM NAME=\"\" VALUE=\"\">"},
    {u"Preformatted", K::Pair, u"<PRE>"},
    {u"Strikethrough", K::Pair, u"<S>"},
    {u"Sample", K::Pair, u"<SAMP>"},
    {u"Select", K::Pair, u"<SELECT>"},
    {u"Small font", K::Pair, u"<SMALL>"},
    {u"Strong emphasis", K::Pair, u"<STRONG>"},
    {u"Subscript", K::Pair, u"<SUB>"},
    {u"Superscript", K::Pair, u"<SUP>"},
    {u"Table container", K::Pair, u"<TABLE>"},
    {u"Table header", K::Pair, u"<TH>"},
    {u"Table data", K::Pair, u"<TD>"},
    {u"Table row", K::Pair, u"<TR>"},
    {u"Text area", K::Pair, u"<TEXTAREA>"},
    {u"Title", K::Pair, u"<TITLE>"},
    {u"Typewrite text (Teletype)", K::Pair, u"<TT>"},
    {u"Underline", K::Pair, u"<U>"},
    {u"Unordered list", K::Pair, u"<UL>"},
    {u"Variable", K::Pair, u"<VAR>"},
    {u"", K::Blank},
    {u"Align text top", K::Single, u"ALIGN=texttop"},
    {u"Align absolute middle", K::Single, u"ALIGN=absmiddle"},
    {u"Align absoulte bottom", K::Single, u"ALIGN=absbottom"},
    {u"Align baseline", K::Single, u"ALIGN=baseline"},
    {u"Align bleedleft", K::Single, u"ALIGN=bleedleft"},
    {u"Align bleedright", K::Single, u"ALIGN=bleedright"},
    {u"Align left", K::Single, u"ALIGN=left"},
    {u"Align center", K::Single, u"ALIGN=center"},
    {u"Align right", K::Single, u"ALIGN=right"},
    {u"Align top", K::Single, u"ALIGN=top"},
    {u"Align middle", K::Single, u"ALIGN=middle"},
    {u"Align bottom", K::Single, u"ALIGN=bottom"},
};

// "</" + the element name (the first word after "<") + ">".
QString EndTagOf(const QString &tag)
{
    // The search starts at index 1, past the "<", and stops at the first space or ">". "<DIV
    // ALIGN=>" gives 4, "<H1>" gives 3.
    const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[ >]")), 1);
    // With end at 4, mid(1, 3) takes "DIV", giving "</DIV>". "<A HREF=\"\">" gives "</A>".
    return QStringLiteral("</") + tag.mid(1, end - 1) + QLatin1Char('>');
}
} // namespace

// The span views the constant table itself, so it stays valid for the whole run and keeps the
// table's order.
std::span<const QuickTagRow> QuickTagRows()
{
    return kRows;
}

QString QuickTagPreview(const QuickTagRow &row)
{
    // Pair and Document rows preview as the full element, for example "<H1></H1>". Every other
    // kind previews its tag field as stored, so "Bold" shows "<B></B> " rather than what it
    // inserts.
    const QString tag = QString::fromUtf16(row.tag);
    switch (row.kind) {
    case K::Pair:
    case K::Document:
        return tag + EndTagOf(tag);
    case K::Single:
    case K::Own:
    case K::Link:
    case K::Blank:
        break;
    }
    return tag;
}

// Text put before the selection. Own rows use their own opening text, so "Definition data" inserts
// "<DFN>". Link and Blank rows give an empty string.
QString QuickTagOpen(const QuickTagRow &row, const QString &lineBreak)
{
    switch (row.kind) {
    case K::Pair:
    case K::Single:
        return QString::fromUtf16(row.tag);
    case K::Document:
        // The two line breaks leave an empty line between the tag and the selection, for example
        // "<BODY>", break, break.
        return QString::fromUtf16(row.tag) + lineBreak + lineBreak;
    case K::Own:
        return QString::fromUtf16(row.ownOpen);
    case K::Link:
    case K::Blank:
        break;
    }
    return {};
}

// Text put after the selection. Own rows give their closing text, which may be empty, as in
// "Paragraph", which inserts only "<P>". Single, Link and Blank rows give an empty string.
QString QuickTagClose(const QuickTagRow &row, const QString &lineBreak)
{
    const QString tag = QString::fromUtf16(row.tag);
    switch (row.kind) {
    case K::Pair:
        return EndTagOf(tag);
    case K::Document:
        // A Document row closes with one line break after the end tag, for example "</HTML>" and a
        // break.
        return EndTagOf(tag) + lineBreak;
    case K::Own:
        return QString::fromUtf16(row.ownClose);
    case K::Single:
    case K::Link:
    case K::Blank:
        break;
    }
    return {};
}
