// The pure builders: attribute texts, URLs, anchors, images, local paths and preview pages.
#include "elements/attributedialog.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/local_file.h"
#include "elements/url_tag.h"
#include "support/testregistry.h"

#include <QTest>

Q_DECLARE_METATYPE(FieldValues)
Q_DECLARE_METATYPE(Insertion)

class TestTagBuilder : public QObject
{
    Q_OBJECT

private slots:
    void attributeTexts_data();
    void attributeTexts();
    void urls_data();
    void urls();
    void anchors_data();
    void anchors();
    void images_data();
    void images();
    void urlStylePaths_data();
    void urlStylePaths();
    void previewPages_data();
    void previewPages();
};

void TestTagBuilder::attributeTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("border size, no blank") << "bordersize_tag"
                                           << "3"
                                           << "BORDER=3";
    QTest::newRow("cell padding") << "cellpadding_tag"
                                  << "4"
                                  << "CELLPADDING=4";
    QTest::newRow("cell spacing") << "cellspacing_tag"
                                  << "2"
                                  << "CELLSPACING=2";
    QTest::newRow("column span") << "colspan_tag"
                                 << "2"
                                 << "COLSPAN=2";
    QTest::newRow("row span") << "rowspan_tag"
                              << "5"
                              << "ROWSPAN=5";
    QTest::newRow("hspace, leading blank") << "hspace_tag"
                                           << "3"
                                           << " HSPACE=3";
    QTest::newRow("vspace, leading blank") << "vspace_tag"
                                           << "10"
                                           << " VSPACE=10";
    QTest::newRow("table columns, leading blank") << "tablecols_tag"
                                                  << "3"
                                                  << " COLS=3";
    QTest::newRow("table width as typed, no quotes") << "tablewidth_tag"
                                                     << "50%"
                                                     << " WIDTH=50%";
    QTest::newRow("empty field writes the name alone") << "cellpadding_tag"
                                                       << ""
                                                       << "CELLPADDING=";
    QTest::newRow("blanks are kept") << "bordersize_tag"
                                     << " 1 "
                                     << "BORDER= 1 ";
}

void TestTagBuilder::attributeTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, value);
    QFETCH(QString, text);
    const AttributeDialogRow &row = AttributeDialogRowOf(window.toLatin1().constData());
    QCOMPARE(BuildAttributes({&row.part, 1}, {{QStringLiteral("Text1"), value}}), text);
}

void TestTagBuilder::urls_data()
{
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<QString>("url");
    const auto fields = [](QString protocol, QString domain, QString port, QString file, QString target) {
        return FieldValues{{"Text1", protocol}, {"Text2", domain}, {"Text3", port}, {"Text4", file}, {"Text5", target}};
    };
    QTest::newRow("every part in order") << fields("http://", "example.org", "8080", "index.htm", "top")
                                         << "http://example.org:8080/index.htm#top";
    QTest::newRow("no domain: no slash before the file")
        << fields("http://", "", "", "index.htm", "") << "http://index.htm";
    QTest::newRow("file protocol and a local path")
        << fields("file:///", "", "", "home/ann/a.gif", "") << "file:///home/ann/a.gif";
    QTest::newRow("local host") << fields("file://localhost/", "", "", "srv/page.htm", "")
                                << "file://localhost/srv/page.htm";
    QTest::newRow("mail") << fields("mailto:", "ann@example.org", "", "", "") << "mailto:ann@example.org";
    QTest::newRow("all empty: the protocol alone") << fields("http://", "", "", "", "") << "http://";
    QTest::newRow("protocol None and nothing else") << fields("", "", "", "", "") << "";
    QTest::newRow("port without file") << fields("telnet://", "host", "23", "", "") << "telnet://host:23";
    QTest::newRow("target alone") << fields("http://", "", "", "", "top") << "http://#top";
    QTest::newRow("nothing trimmed") << fields("ftp:// ", " h ", "", " f ", "") << "ftp://  h / f ";
}

void TestTagBuilder::urls()
{
    QFETCH(FieldValues, fields);
    QFETCH(QString, url);
    QCOMPARE(BuildUrl(fields), url);
}

void TestTagBuilder::anchors_data()
{
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<Insertion>("insertion");
    const FieldValues all{{"Text1", "Home"}, {"Text2", "index.htm"}, {"Text3", "n"},
                          {"Text4", "t"},    {"Text5", "m"},         {"Text6", "main"}};
    QTest::newRow("URL and description") << FieldValues{{"Text2", "a.htm"}, {"Text1", "Go"}} << false
                                         << "<A HREF=\"a.htm\">Go"
                                         << "</A>" << Insertion::Pair;
    QTest::newRow("every attribute in order")
        << all << false << "<A HREF=\"index.htm\" NAME=\"n\" TARGET=\"main\" TITLE=\"t\" MD=\"m\">Home"
        << "</A>" << Insertion::Pair;
    QTest::newRow("empty fields") << FieldValues{} << false << "<A>"
                                  << "</A>" << Insertion::Pair;
    QTest::newRow("edit mode: the opening tag alone") << FieldValues{{"Text2", "b.htm"}} << true << "<A HREF=\"b.htm\">"
                                                      << "" << Insertion::Text;
    QTest::newRow("edit mode keeps a description and a target")
        << FieldValues{{"Text1", "d"}, {"Text6", "f"}} << true << "<A TARGET=\"f\">d"
        << "" << Insertion::Text;
    QTest::newRow("values as typed") << FieldValues{{"Text2", " a b "}} << false << "<A HREF=\" a b \">"
                                     << "</A>" << Insertion::Pair;
}

void TestTagBuilder::anchors()
{
    QFETCH(FieldValues, fields);
    QFETCH(bool, editMode);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(Insertion, insertion);
    const TagRequest request = BuildAnchor(fields, editMode);
    QCOMPARE(request.open, open);
    QCOMPARE(request.close, close);
    QCOMPARE(request.insertion, insertion);
}

void TestTagBuilder::images_data()
{
    QTest::addColumn<FieldValues>("fields");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("withName");
    QTest::addColumn<QString>("tag");
    const FieldValues all{{"Text10", "n"},  {"Text1", "a.gif"},   {"Text2", "lo.gif"}, {"Text3", "100"},
                          {"Text4", "50"},  {"Text5", "2"},       {"Text6", "3"},      {"Text7", "0"},
                          {"Text8", "alt"}, {"Combo1", "textop"}, {"Text9", "x.htm"}};
    QTest::newRow("source and width: two blanks before WIDTH")
        << FieldValues{{"Text1", "a.gif"}, {"Text3", "100"}} << false << true << "<IMG SRC=\"a.gif\"  WIDTH=100>";
    QTest::newRow("every attribute in order")
        << all << false << true
        << "<IMG NAME=\"n\" SRC=\"a.gif\" LOWSRC=\"lo.gif\"  WIDTH=100 HEIGHT=50 HSPACE=2 VSPACE=3 BORDER=0 "
           "ALT=\"alt\" ALIGN=\"textop\">";
    QTest::newRow("empty fields") << FieldValues{} << false << true << "<IMG>";
    QTest::newRow("linked without a target URL") << FieldValues{} << true << true << "<A HREF=\"\"><IMG></A>";
    QTest::newRow("linked") << FieldValues{{"Text1", "a.gif"}, {"Text9", "x.htm"}} << true << true
                            << "<A HREF=\"x.htm\"><IMG SRC=\"a.gif\"></A>";
    QTest::newRow("target URL ignored unless linked") << FieldValues{{"Text9", "x.htm"}} << false << true << "<IMG>";
    QTest::newRow("double click leaves NAME out")
        << FieldValues{{"Text10", "n"}, {"Text1", "a.gif"}} << false << false << "<IMG SRC=\"a.gif\">";
}

void TestTagBuilder::images()
{
    QFETCH(FieldValues, fields);
    QFETCH(bool, linked);
    QFETCH(bool, withName);
    QFETCH(QString, tag);
    QCOMPARE(BuildImageTag(fields, linked, withName), tag);
}

void TestTagBuilder::urlStylePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("urlPath");
    QTest::newRow("file in a folder") << "/home/ann/pics/a.gif"
                                      << "home/ann/pics/a.gif";
    QTest::newRow("file at the root") << "/a.gif"
                                      << "a.gif";
    QTest::newRow("folder without a file keeps its slash") << "/home/ann/"
                                                           << "home/ann/";
    QTest::newRow("root without a file") << "/"
                                         << "";
    QTest::newRow("no character replaced") << "/x/c:\\d|e #1%.gif"
                                           << "x/c:\\d|e #1%.gif";
}

void TestTagBuilder::urlStylePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, urlPath);
    QCOMPARE(UrlStylePath(path), urlPath);
}

void TestTagBuilder::previewPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("plain name") << "logo.gif" << QByteArray("<IMG SRC=\"logo.gif\" WIDTH=200 HEIGHT=165>");
    QTest::newRow("quote and markup cannot break out")
        << "a\"><script>x</script>.gif"
        << QByteArray("<IMG SRC=\"a%22%3E%3Cscript%3Ex%3C%2Fscript%3E.gif\" WIDTH=200 HEIGHT=165>");
    QTest::newRow("hash and percent stay in the name")
        << "50% #1.gif" << QByteArray("<IMG SRC=\"50%25%20%231.gif\" WIDTH=200 HEIGHT=165>");
    QTest::newRow("non-ASCII as UTF-8") << "é.gif" << QByteArray("<IMG SRC=\"%C3%A9.gif\" WIDTH=200 HEIGHT=165>");
}

void TestTagBuilder::previewPages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, page);
    QCOMPARE(ImagePreviewPage(name), page);
}

QV_REGISTER_TEST(TestTagBuilder)
#include "tst_tagbuilder.moc"
