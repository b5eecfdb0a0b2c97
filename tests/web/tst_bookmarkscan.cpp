// Reading links from bookmark files and favourites: the scan, the HREF value and the favourite's
// link.
#include "platform/textfile.h"
#include "support/testregistry.h"
#include "web/bookmarkfixture.h"
#include "web/bookmarkscan.h"

#include <QTest>

using Links = QList<BookmarkLink>;

// Shown by QCOMPARE when two lists of links differ.
char *toString(const Links &links)
{
    // QTest frees the string it gets from toString with delete[], which matches the buffer qstrdup
    // allocates.
    QStringList shown;
    for (const BookmarkLink &link : links)
        shown << QStringLiteral("{%1, %2}").arg(link.url, link.title);
    return qstrdup(shown.join(QStringLiteral(", ")).toUtf8().constData());
}

// Table-driven checks of ScanBookmarkLinks, ExtractHref and MakeFavoriteLink, each fed text or
// bytes with no window involved.
class TstBookmarkScan : public QObject
{
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void scanKeepsAtMostCapacity_data();
    void scanKeepsAtMostCapacity();
    void extractHref_data();
    void extractHref();
    void favoriteLink_data();
    void favoriteLink();
};

void TstBookmarkScan::scan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Links>("links");

    // clang-format off
    QTest::newRow("exported file, folders, lower case, non-ASCII")
        << DecodeTextFile(kExportedBookmarks)
        << Links{{"\"https://www.example.org/\"", "Example Domain"},
                 {"\"https://de.example.org/\"", QStringLiteral("Straße und Weg")},
                 {"\"https://news.example.net/today\"", "Today's <b>news</b>"},
                 {"\"https://jp.example.org/\"", QStringLiteral("日本語のページ")},
                 {"\"https://last.example.org/\"", "Last &amp; least"}};
    // The title is everything between the tag's > and </A>, left untouched.
    QTest::newRow("title keeps markup and line breaks")
        << "<A HREF=\"a.htm\">one <I>two</I>\r\nthree</A>" << Links{{"\"a.htm\"", "one <I>two</I>\r\nthree"}};
    // ADDRESS and AREA begin with <A but no blank follows, so neither starts a link. An unquoted
    // value comes back without quotes.
    QTest::newRow("address and area are no links")
        << "<ADDRESS>me</ADDRESS><AREA HREF=\"m.htm\"><A HREF=b.htm>B</A>" << Links{{"b.htm", "B"}};
    QTest::newRow("link needs the blank") << "<A\tHREF=\"a\">A</A>" << Links{};
    // The second link has no </A>, so the scan stops there and keeps only the first.
    QTest::newRow("missing closing tag ends the scan") << "<A HREF=\"a\">A</A><A HREF=\"b\">B" << Links{{"\"a\"", "A"}};
    // An unclosed link's title runs to the next </A>, taking in the following link.
    QTest::newRow("missing closing tag takes in the next link")
        << "<A HREF=\"a\">A <A HREF=\"b\">B</A>" << Links{{"\"a\"", "A <A HREF=\"b\">B"}};
    // A tag that never reaches > ends the scan.
    QTest::newRow("tag without end ends the scan") << "<A HREF=\"a\">A</A><A HREF=\"b\"" << Links{{"\"a\"", "A"}};
    QTest::newRow("no href reads from the fifth character") << "<A NAME=top>Top</A>" << Links{{"AME=top", "Top"}};
    QTest::newRow("no links") << "plain text, not a bookmark file" << Links{};
    QTest::newRow("empty") << "" << Links{};
    // clang-format on
}

void TstBookmarkScan::scan()
{
    QFETCH(QString, text);
    QFETCH(Links, links);
    QCOMPARE(ScanBookmarkLinks(text), links);
}

void TstBookmarkScan::scanKeepsAtMostCapacity_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("more");
    // clang-format off
    QTest::newRow("full") << kBookmarkCapacity << false;
    QTest::newRow("one more") << kBookmarkCapacity + 1 << true;
    // clang-format on
}

void TstBookmarkScan::scanKeepsAtMostCapacity()
{
    QFETCH(int, links);
    QFETCH(bool, more);
    // found starts opposite to the expected value, so the final check proves the scan set it in
    // both rows.
    bool found = !more;
    const Links kept = ScanBookmarkLinks(GeneratedLinks(links), &found);
    QCOMPARE(kept.size(), kBookmarkCapacity);
    // mid returns the last kept link alone. It is link 500, with its value still quoted.
    QCOMPARE(kept.mid(kBookmarkCapacity - 1), (Links{{"\"500\"", "Link 500"}}));
    QCOMPARE(found, more);
}

void TstBookmarkScan::extractHref_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("href");
    // clang-format off
    QTest::newRow("quoted, more attributes follow") << "<A HREF=\"https://a.example/\" ADD_DATE=\"1\" ICON=\"data:x\">"
                                                    << "\"https://a.example/\"";
    QTest::newRow("quoted, last attribute") << "<A HREF=\"page.htm\">" << "\"page.htm\"";
    QTest::newRow("lower case, unquoted") << "<a href=page.htm>" << "page.htm";
    // Straße grows by one character when capitalised. The expected value shows that the position
    // of HREF still lines up with the tag as written.
    QTest::newRow("after a title longer in capitals")
        << QStringLiteral("<A TITLE=\"Straße\" HREF=\"page.htm\">") << "\"page.htm\"";
    QTest::newRow("no href") << "<A NAME=top>" << "AME=top";
    // A blank value, a tag ending right after HREF= and a tag too short to hold HREF all give an
    // empty string.
    QTest::newRow("empty value") << "<A HREF= >" << "";
    QTest::newRow("no end") << "<A HREF=" << "";
    QTest::newRow("short tag") << "<A>" << "";
    // clang-format on
}

void TstBookmarkScan::extractHref()
{
    QFETCH(QString, tag);
    QFETCH(QString, href);
    QCOMPARE(ExtractHref(tag), href);
}

void TstBookmarkScan::favoriteLink_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("link");
    // clang-format off
    QTest::newRow("plain, LF") << QByteArray("[InternetShortcut]\nURL=http://www.example.com/\n") << "Home Page.url"
                               << "<A HREF=\"http://www.example.com/\">Home Page</A>";
    // The value runs to the end of its line, inner blank kept, and later keys stay out. The .URL
    // extension is dropped whatever its case.
    QTest::newRow("CRLF, later keys stay out")
        << QByteArray("[InternetShortcut]\r\nURL=http://www.example.com/a b\r\nIconIndex=0\r\nHotKey=0\r\n")
        << "News.URL"
        << "<A HREF=\"http://www.example.com/a b\">News</A>";
    // Only the URL key inside [InternetShortcut] counts.
    QTest::newRow("BASEURL of another section is not it")
        << QByteArray("[DEFAULT]\r\nBASEURL=http://base.example/\r\n[InternetShortcut]\r\nURL=http://real.example/\r\n"
                      "IDList=\r\n")
        << "Real.url"
        << "<A HREF=\"http://real.example/\">Real</A>";
    // The section and key match in any case, and blanks around = and after the value are trimmed.
    QTest::newRow("key in any case, blanks around")
        << QByteArray("[internetshortcut]\nurl = http://x.example/ \n") << "x.url"
        << "<A HREF=\"http://x.example/\">x</A>";
    // A file name without an extension is used whole as the title.
    QTest::newRow("name without the extension kept")
        << QByteArray("[InternetShortcut]\nURL=http://x.example/\n") << "shortcut"
        << "<A HREF=\"http://x.example/\">shortcut</A>";
    // No URL key, the key only in another section, an empty value and an empty file each give an
    // empty string.
    QTest::newRow("no URL key") << QByteArray("[InternetShortcut]\r\nIconFile=x.ico\r\n") << "None.url" << "";
    QTest::newRow("URL key only elsewhere") << QByteArray("[DEFAULT]\r\nURL=http://base.example/\r\n") << "D.url" << "";
    QTest::newRow("empty URL") << QByteArray("[InternetShortcut]\r\nURL=\r\n") << "E.url" << "";
    QTest::newRow("empty file") << QByteArray() << "F.url" << "";
    // clang-format on
}

void TstBookmarkScan::favoriteLink()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(QString, link);
    // The bytes go through DecodeTextFile first, as they would when read from a file.
    QCOMPARE(MakeFavoriteLink(DecodeTextFile(bytes), fileName), link);
}

QV_REGISTER_TEST(TstBookmarkScan)
#include "tst_bookmarkscan.moc"
