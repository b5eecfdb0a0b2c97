// The pure builders: attribute texts, URLs, anchors, images, local paths and preview pages.
#include "elements/attributedialog.h"
#include "elements/bordersize_tag.h"
#include "elements/cellpadding_tag.h"
#include "elements/cellspacing_tag.h"
#include "elements/colspan_tag.h"
#include "elements/hspace_tag.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/local_file.h"
#include "elements/rowspan_tag.h"
#include "elements/tablecols_tag.h"
#include "elements/tablewidth_tag.h"
#include "elements/url_tag.h"
#include "elements/vspace_tag.h"
#include "platform/windowregistry.h"
#include "support/testregistry.h"

#include <QTest>

using namespace Qt::StringLiterals;

// FieldValues and Insertion must be registered as metatypes before QTest::addColumn can use them
// as data columns and QFETCH can read them back.
Q_DECLARE_METATYPE(FieldValues)
Q_DECLARE_METATYPE(Insertion)

class TstTagBuilder : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls each X_data slot first to build a table of named rows, then runs X once per
    // row, with QFETCH reading that row's columns.
    void attributeTexts_data();
    void attributeTexts();
    void urls_data();
    void urls();
    void anchors_data();
    void anchors();
    void rewrites_data();
    void rewrites();
    void images_data();
    void images();
    void urlStylePaths_data();
    void urlStylePaths();
    void previewPages_data();
    void previewPages();
};

// Each row names a registered attribute dialog by its window name, together with the text typed
// into its field. The expected text shows that HSPACE, VSPACE, COLS and WIDTH start with a blank
// while the others do not. It also shows that the value is written with no quotes, no trimming and
// no check.
void TstTagBuilder::attributeTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("border size, no blank") << WindowName<bordersize_tag>() << u"3"_s << u"BORDER=3"_s;
    QTest::newRow("cell padding") << WindowName<cellpadding_tag>() << u"4"_s << u"CELLPADDING=4"_s;
    QTest::newRow("cell spacing") << WindowName<cellspacing_tag>() << u"2"_s << u"CELLSPACING=2"_s;
    QTest::newRow("column span") << WindowName<colspan_tag>() << u"2"_s << u"COLSPAN=2"_s;
    QTest::newRow("row span") << WindowName<rowspan_tag>() << u"5"_s << u"ROWSPAN=5"_s;
    QTest::newRow("hspace, leading blank") << WindowName<hspace_tag>() << u"3"_s << u" HSPACE=3"_s;
    QTest::newRow("vspace, leading blank") << WindowName<vspace_tag>() << u"10"_s << u" VSPACE=10"_s;
    QTest::newRow("table columns, leading blank") << WindowName<tablecols_tag>() << u"3"_s << u" COLS=3"_s;
    QTest::newRow("table width as typed, no quotes") << WindowName<tablewidth_tag>() << u"50%"_s << u" WIDTH=50%"_s;
    // An empty field still writes the prefix: "" gives "CELLPADDING=" and not an empty string.
    QTest::newRow("empty field writes the name alone") << WindowName<cellpadding_tag>() << u""_s << u"CELLPADDING="_s;
    QTest::newRow("blanks are kept") << WindowName<bordersize_tag>() << u" 1 "_s << u"BORDER= 1 "_s;
    // clang-format on
}

void TstTagBuilder::attributeTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, value);
    QFETCH(QString, text);
    // The window name is turned into Latin-1 to look up the dialog's registered row. Its one
    // AttributePart is passed as a one-element span, and that part always reads the field "Text1".
    const AttributeDialogRow &row = AttributeDialogRowOf(window.toLatin1().constData());
    QCOMPARE(BuildAttributes({&row.part, 1}, {{QStringLiteral("Text1"), value}}), text);
}

void TstTagBuilder::urls_data()
{
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<QString>("url");
    // The five positional arguments become Text1 to Text5 in the order protocol, domain, port,
    // file, target, so each row below reads left to right as a URL.
    const auto fields = [](QString protocol, QString domain, QString port, QString file, QString target) {
        return FieldValues{{"Text1", protocol}, {"Text2", domain}, {"Text3", port}, {"Text4", file}, {"Text5", target}};
    };
    // clang-format off
    QTest::newRow("every part in order") << fields("http://", "example.org", "8080", "index.htm", "top") << u"http://example.org:8080/index.htm#top"_s;
    QTest::newRow("no domain: no slash before the file") << fields("http://", "", "", "index.htm", "") << u"http://index.htm"_s;
    QTest::newRow("file protocol and a local path") << fields("file:///", "", "", "home/ann/a.gif", "") << u"file:///home/ann/a.gif"_s;
    QTest::newRow("local host") << fields("file://localhost/", "", "", "srv/page.htm", "") << u"file://localhost/srv/page.htm"_s;
    QTest::newRow("mail") << fields("mailto:", "ann@example.org", "", "", "") << u"mailto:ann@example.org"_s;
    QTest::newRow("all empty: the protocol alone") << fields("http://", "", "", "", "") << u"http://"_s;
    // An empty protocol with every other field empty gives an empty URL, so no separator is ever
    // written on its own.
    QTest::newRow("protocol None and nothing else") << fields("", "", "", "", "") << u""_s;
    QTest::newRow("port without file") << fields("telnet://", "host", "23", "", "") << u"telnet://host:23"_s;
    QTest::newRow("target alone") << fields("http://", "", "", "", "top") << u"http://#top"_s;
    QTest::newRow("nothing trimmed") << fields("ftp:// ", " h ", "", " f ", "") << u"ftp://  h / f "_s;
    // clang-format on
}

void TstTagBuilder::urls()
{
    QFETCH(FieldValues, fields);
    QFETCH(QString, url);
    QCOMPARE(BuildUrl(fields), url);
}

void TstTagBuilder::anchors_data()
{
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<Insertion>("insertion");
    // Field roles, as read from the expected tag: Text1 is the description written after the tag,
    // Text2 HREF, Text3 NAME, Text4 TITLE, Text5 MD and Text6 TARGET. The output order HREF, NAME,
    // TARGET, TITLE, MD is not the field order.
    const FieldValues all{{"Text1", "Home"}, {"Text2", "index.htm"}, {"Text3", "n"},
                          {"Text4", "t"},    {"Text5", "m"},         {"Text6", "main"}};
    // clang-format off
    QTest::newRow("URL and description") << FieldValues{{"Text2", "a.htm"}, {"Text1", "Go"}} << u""_s << u"<A HREF=\"a.htm\">Go"_s << u"</A>"_s << Insertion::Pair;
    QTest::newRow("every attribute in order") << all << u""_s << u"<A HREF=\"index.htm\" NAME=\"n\" TARGET=\"main\" TITLE=\"t\" MD=\"m\">Home"_s << u"</A>"_s << Insertion::Pair;
    // With no fields the anchor is a bare "<A>" with its "</A>", and no empty attributes are
    // written.
    QTest::newRow("empty fields") << FieldValues{} << u""_s << u"<A>"_s << u"</A>"_s << Insertion::Pair;
    QTest::newRow("values as typed") << FieldValues{{"Text2", " a b "}} << u""_s << u"<A HREF=\" a b \">"_s << u"</A>"_s << Insertion::Pair;
    // Quoting rule: a value holding a double quote and no single quote is wrapped in single
    // quotes. One holding both kinds, as in the next row, stays in double quotes exactly as typed.
    QTest::newRow("a value holding double quotes, in single quotes") << FieldValues{{"Text4", "A \"quoted\" title"}} << u""_s << u"<A TITLE='A \"quoted\" title'>"_s << u"</A>"_s << Insertion::Pair;
    QTest::newRow("a value holding both quotes, as typed") << FieldValues{{"Text4", "it's \"x\""}} << u""_s << u"<A TITLE=\"it's \"x\"\">"_s << u"</A>"_s << Insertion::Pair;
    // A non-empty edited tag switches to rewrite mode. The request's open text is that tag
    // rewritten by RewriteOpeningTag, close is empty, and insertion is Text, so only the tag
    // itself is replaced.
    QTest::newRow("edited: the tag rewritten alone") << FieldValues{{"Text2", "b.htm"}} << u"<a href=\"a.htm\" class=c>"_s << u"<a href=\"b.htm\" class=c>"_s << u""_s << Insertion::Text;
    // In rewrite mode the description in Text1 is dropped, and a value already equal to the tag's
    // keeps the tag unchanged.
    QTest::newRow("edited: no description") << FieldValues{{"Text1", "d"}, {"Text6", "f"}} << u"<a target=\"f\">"_s << u"<a target=\"f\">"_s << u""_s << Insertion::Text;
    // clang-format on
}

void TstTagBuilder::anchors()
{
    QFETCH(FieldValues, fields);
    QFETCH(QString, edited);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(Insertion, insertion);
    // BuildAnchor returns a TagRequest whose open, close and insertion fields tell the inserter
    // what to wrap around or put in place of the selection.
    const TagRequest request = BuildAnchor(fields, edited);
    QCOMPARE(request.open, open);
    QCOMPARE(request.close, close);
    QCOMPARE(request.insertion, insertion);
}

void TstTagBuilder::rewrites_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<QString>("rewritten");
    // Text1 is HREF (quoted), Text2 NAME (quoted), Text3 WIDTH (bare), as the dialogs write them.
    const auto v = [](QString href, QString name, QString width) {
        return FieldValues{{"Text1", href}, {"Text2", name}, {"Text3", width}};
    };
    // clang-format off
    QTest::newRow("unchanged: every byte kept") << u"<a  HREF = 'x' Name=y data-z=\"1\"  width=5 >"_s << v("x", "y", "5") << u"<a  HREF = 'x' Name=y data-z=\"1\"  width=5 >"_s;
    QTest::newRow("changed value keeps name, place and quotes") << u"<a href='x' class=c>"_s << v("new", "", "") << u"<a href='new' class=c>"_s;
    QTest::newRow("bare value stays bare") << u"<a width=5 class=c>"_s << v("", "", "10") << u"<a width=10 class=c>"_s;
    // A quoted part gives quotes to a value that was bare in the tag, while a Bare part keeps its
    // value bare unless the value holds a blank or quote, as the next row shows.
    QTest::newRow("quoted part gets quotes where it was bare") << u"<a href=x>"_s << v("y", "", "") << u"<a href=\"y\">"_s;
    QTest::newRow("bare part takes quotes when the value needs them") << u"<a width=5>"_s << v("", "", "5 %") << u"<a width=\"5 %\">"_s;
    QTest::newRow("a quote inside takes the other quotes") << u"<a href=\"x\">"_s << v("say \"hi\"", "", "") << u"<a href='say \"hi\"'>"_s;
    // Emptying a value removes the whole attribute along with one separating blank. Here "<a
    // class=c name=\"n\" id=i>" becomes "<a class=c id=i>", with the neighbours untouched.
    QTest::newRow("emptied value removes the attribute") << u"<a class=c name=\"n\" id=i>"_s << v("", "", "") << u"<a class=c id=i>"_s;
    // Values absent from the tag are appended in kParts order using each part's own prefix text,
    // which is upper case with a leading blank. They go after the last attribute and before any
    // blanks that precede '>'.
    QTest::newRow("new values added after the last attribute, as written") << u"<a class=c >"_s << v("h", "n", "3") << u"<a class=c HREF=\"h\" NAME=\"n\" WIDTH=3 >"_s;
    // A name written without "=value" is treated as present and gets the value in place, in its
    // original case.
    QTest::newRow("name without a value gets one") << u"<a href>"_s << v("h", "n", "") << u"<a href=\"h\" NAME=\"n\">"_s;
    // Only the first matching attribute is changed, and later duplicates are left as written.
    QTest::newRow("only the first of two is edited") << u"<a href=\"1\" href=\"2\">"_s << v("3", "", "") << u"<a href=\"3\" href=\"2\">"_s;
    // Text inside quoted values is never scanned for names, so "href=x" inside the title does not
    // count and HREF is appended.
    QTest::newRow("names inside values are no attributes") << u"<a title=\"href=x\">"_s << v("h", "", "") << u"<a title=\"href=x\" HREF=\"h\">"_s;
    QTest::newRow("new value with a double quote takes single quotes") << u"<a href=\"x\">"_s << v("x", "A \"quoted\" title", "") << u"<a href=\"x\" NAME='A \"quoted\" title'>"_s;
    QTest::newRow("new value with a single quote keeps double quotes") << u"<a href=\"x\">"_s << v("x", "it's", "") << u"<a href=\"x\" NAME=\"it's\">"_s;
    QTest::newRow("new bare value takes quotes when it needs them") << u"<a>"_s << v("", "", "5 \"") << u"<a WIDTH='5 \"'>"_s;
    // The closing " />" of a self-closing tag stays at the end, and new attributes go in front of
    // it.
    QTest::newRow("self-closing tag keeps its slash") << u"<img src=a.gif />"_s << v("h", "", "") << u"<img src=a.gif HREF=\"h\" />"_s;
    // clang-format on
}

void TstTagBuilder::rewrites()
{
    QFETCH(QString, tag);
    QFETCH(FieldValues, fields);
    QFETCH(QString, rewritten);
    // Each AttributePart pairs a field key with the text written before a new value. Parts default
    // to quoted values, and Quoting::Bare marks WIDTH as written without quotes. The array is
    // static constexpr so the span passed below refers to storage that outlives the call.
    static constexpr AttributePart kParts[] = {
        {"Text1", " HREF="},
        {"Text2", " NAME="},
        {"Text3", " WIDTH=", Quoting::Bare},
    };
    QCOMPARE(RewriteOpeningTag(tag, kParts, fields), rewritten);
}

void TstTagBuilder::images_data()
{
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("withName");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("tag");
    // Field roles, as read from the expected tag: Text10 NAME, Text1 SRC, Text2 LOWSRC, Text3
    // WIDTH, Text4 HEIGHT, Text5 HSPACE, Text6 VSPACE, Text7 BORDER, Text8 ALT, Combo1 ALIGN and
    // Text9 the link target, which is used only when linked is set.
    const FieldValues all{{"Text10", "n"},  {"Text1", "a.gif"},   {"Text2", "lo.gif"}, {"Text3", "100"},
                          {"Text4", "50"},  {"Text5", "2"},       {"Text6", "3"},      {"Text7", "0"},
                          {"Text8", "alt"}, {"Combo1", "textop"}, {"Text9", "x.htm"}};
    // clang-format off
    QTest::newRow("source and width: two blanks before WIDTH") << FieldValues{{"Text1", "a.gif"}, {"Text3", "100"}} << false << true << u""_s << u"<IMG SRC=\"a.gif\"  WIDTH=100>"_s;
    QTest::newRow("every attribute in order") << all << false << true << u""_s << u"<IMG NAME=\"n\" SRC=\"a.gif\" LOWSRC=\"lo.gif\"  WIDTH=100 HEIGHT=50 HSPACE=2 VSPACE=3 BORDER=0 ALT=\"alt\" ALIGN=\"textop\">"_s;
    QTest::newRow("empty fields") << FieldValues{} << false << true << u""_s << u"<IMG>"_s;
    // The linked flag alone adds the surrounding anchor, even when the target URL is empty, which
    // gives HREF="".
    QTest::newRow("linked without a target URL") << FieldValues{} << true << true << u""_s << u"<A HREF=\"\"><IMG></A>"_s;
    QTest::newRow("linked") << FieldValues{{"Text1", "a.gif"}, {"Text9", "x.htm"}} << true << true << u""_s << u"<A HREF=\"x.htm\"><IMG SRC=\"a.gif\"></A>"_s;
    QTest::newRow("target URL ignored unless linked") << FieldValues{{"Text9", "x.htm"}} << false << true << u""_s << u"<IMG>"_s;
    // withName false leaves NAME out of a new tag even though Text10 holds a value.
    QTest::newRow("double click leaves NAME out") << FieldValues{{"Text10", "n"}, {"Text1", "a.gif"}} << false << false << u""_s << u"<IMG SRC=\"a.gif\">"_s;
    QTest::newRow("edited: the tag rewritten") << FieldValues{{"Text1", "b.gif"}, {"Text3", "7"}} << false << true << u"<img src='a.gif' class=c width=5>"_s << u"<img src='b.gif' class=c width=7>"_s;
    // When editing, withName false does not strip a NAME already in the tag, because the tag goes
    // through the rewriter and NAME is simply not one of the parts it edits.
    QTest::newRow("edited, double click keeps the tag's NAME") << FieldValues{{"Text1", "a.gif"}} << false << false << u"<img name=n src=a.gif>"_s << u"<img name=n src=a.gif>"_s;
    // An edited tag that is also linked is rewritten and then wrapped in a new upper-case anchor,
    // while its own lower-case spelling is kept.
    QTest::newRow("edited and linked") << FieldValues{{"Text1", "a.gif"}, {"Text9", "x.htm"}} << true << true << u"<img src=a.gif>"_s << u"<A HREF=\"x.htm\"><img src=a.gif></A>"_s;
    // clang-format on
}

void TstTagBuilder::images()
{
    QFETCH(FieldValues, fields);
    QFETCH(bool, linked);
    QFETCH(bool, withName);
    QFETCH(QString, edited);
    QFETCH(QString, tag);
    // Unlike BuildAnchor, BuildImageTag returns the finished string, with any anchor already
    // included.
    QCOMPARE(BuildImageTag(fields, linked, withName, edited), tag);
}

void TstTagBuilder::urlStylePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("urlPath");
    // clang-format off
    QTest::newRow("file in a folder") << u"/home/ann/pics/a.gif"_s << u"home/ann/pics/a.gif"_s;
    QTest::newRow("file at the root") << u"/a.gif"_s << u"a.gif"_s;
    QTest::newRow("folder without a file keeps its slash") << u"/home/ann/"_s << u"home/ann/"_s;
    QTest::newRow("root without a file") << u"/"_s << u""_s;
    // No character is escaped or converted, not even backslash, '|', '#' or '%', so the result is
    // only ever used as typed text inside a URL.
    QTest::newRow("no character replaced") << u"/x/c:\\d|e #1%.gif"_s << u"x/c:\\d|e #1%.gif"_s;
    // clang-format on
}

void TstTagBuilder::urlStylePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, urlPath);
    QCOMPARE(UrlStylePath(path), urlPath);
}

void TstTagBuilder::previewPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("page");
    // clang-format off
    QTest::newRow("plain name") << "logo.gif" << QByteArray("<IMG SRC=\"logo.gif\" WIDTH=200 HEIGHT=165>");
    // The double quote and angle brackets come out as %22, %3E and %3C, so a file name can never
    // close the SRC attribute or open a new tag.
    QTest::newRow("quote and markup cannot break out")
        << "a\"><script>x</script>.gif"
        << QByteArray("<IMG SRC=\"a%22%3E%3Cscript%3Ex%3C%2Fscript%3E.gif\" WIDTH=200 HEIGHT=165>");
    // '%' becomes %25, the blank %20 and '#' %23. Because of this the browser reads them as part
    // of the file name, not as an escape or a fragment.
    QTest::newRow("hash and percent stay in the name")
        << "50% #1.gif" << QByteArray("<IMG SRC=\"50%25%20%231.gif\" WIDTH=200 HEIGHT=165>");
    // A non-ASCII letter is encoded byte by byte from its UTF-8 form: é gives the two escapes
    // %C3%A9.
    QTest::newRow("non-ASCII as UTF-8") << "é.gif" << QByteArray("<IMG SRC=\"%C3%A9.gif\" WIDTH=200 HEIGHT=165>");
    // clang-format on
}

void TstTagBuilder::previewPages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, page);
    QCOMPARE(ImagePreviewPage(name), page);
}

// The moc output must be included because this .cpp defines a Q_OBJECT class.
QV_REGISTER_TEST(TstTagBuilder)
#include "tst_tagbuilder.moc"
