// The link map of the open documents: the addresses each one links to, and which of the other
// documents link to it.
#include "support/testregistry.h"
#include "web/linkmap.h"

#include <QTest>

using PerDocument = QList<QStringList>;

// Table-driven checks of BuildLinkMap: each row gives parallel lists of titles and stored texts,
// then the expected outgoing and incoming lists, one list per document in title order.
class TstLinkMap : public QObject
{
    Q_OBJECT

private slots:
    void links_data();
    void links();
    void atMostCapacityPerList();
};

void TstLinkMap::links_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<PerDocument>("outgoing");
    QTest::addColumn<PerDocument>("incoming");

    // Most rows use these two documents; document 0 carries the links and document 1 is usually
    // empty, so its incoming list shows what matched.
    const QStringList ab{"a.htm", "b.htm"};
    // clang-format off
    QTest::newRow("anchor links both ways") << ab << QStringList{"<A HREF=\"b.htm\">B</A>", "<a href=\"a.htm\">A</a>"}
                                            << PerDocument{{"b.htm"}, {"a.htm"}} << PerDocument{{"b.htm"}, {"a.htm"}};
    QTest::newRow("area with a quoted href counts")
        << ab << QStringList{"<MAP><AREA SHAPE=rect HREF=\"b.htm\"></MAP>", ""} << PerDocument{{"b.htm"}, {}}
        << PerDocument{{}, {"a.htm"}};
    // ADDRESS and ABBR start like an anchor tag but are neither anchor nor area, and an href value
    // without quotes is not read.
    QTest::newRow("other tags and unquoted hrefs add nothing")
        << ab << QStringList{"<ADDRESS>me</ADDRESS><ABBR title=\"x\"><a href=b.htm>B</a>", ""} << PerDocument{{}, {}}
        << PerDocument{{}, {}};
    // Incoming lists hold the linking document's title once per link, not once per document.
    QTest::newRow("duplicate links listed twice")
        << ab << QStringList{"<a href=\"b.htm\">1</a> <a href=\"b.htm\">2</a>", ""}
        << PerDocument{{"b.htm", "b.htm"}, {}} << PerDocument{{}, {"a.htm", "a.htm"}};
    QTest::newRow("self-link stays outgoing only")
        << ab << QStringList{"<a href=\"a.htm\">top</a>", ""} << PerDocument{{"a.htm"}, {}} << PerDocument{{}, {}};
    // Outgoing addresses come back lower-cased while titles are compared as given, so a title with
    // a capital letter never collects incoming links.
    QTest::newRow("capitalised title never matches")
        << QStringList{"a.htm", "Index.htm"} << QStringList{"<A HREF=\"Index.htm\">Home</A>", ""}
        << PerDocument{{"index.htm"}, {}} << PerDocument{{}, {}};
    QTest::newRow("folder part or fragment never matches")
        << ab << QStringList{"<a href=\"site/b.htm\">1</a><a href=\"b.htm#top\">2</a>", ""}
        << PerDocument{{"site/b.htm", "b.htm#top"}, {}} << PerDocument{{}, {}};
    QTest::newRow("untitled new page has no links")
        << QStringList{"Untitled1", "a.htm"} << QStringList{"", "<a href=\"untitled1\">new</a>"}
        << PerDocument{{}, {"untitled1"}} << PerDocument{{}, {}};
    // The last tag has no closing angle bracket, so its link is dropped while the finished tag
    // before it still counts.
    QTest::newRow("an unclosed tag ends the scan") << ab << QStringList{"<a href=\"b.htm\">1</a><a href=\"a.htm\"", ""}
                                                   << PerDocument{{"b.htm"}, {}} << PerDocument{{}, {"a.htm"}};
    QTest::newRow("href without closing quote adds nothing")
        << ab << QStringList{"<a href=\"b.htm>1</a><a href=\"b.htm\">2</a>", ""} << PerDocument{{"b.htm"}, {}}
        << PerDocument{{}, {"a.htm"}};
    // İ lower-cases to two characters under Unicode, so the lower-cased text is longer than the
    // original; the href after it must still be read whole as b.htm.
    QTest::newRow("text longer in lower case") << ab << QStringList{QStringLiteral("İİİ <a href=\"b.htm\">b</a>"), ""}
                                               << PerDocument{{"b.htm"}, {}} << PerDocument{{}, {"a.htm"}};
    // clang-format on
}

void TstLinkMap::links()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, texts);
    QFETCH(PerDocument, outgoing);
    QFETCH(PerDocument, incoming);
    const LinkMap map = BuildLinkMap(titles, texts);
    QCOMPARE(map.outgoing_links, outgoing);
    QCOMPARE(map.incoming_links, incoming);
}

// The loop writes one link more than kLinkMapCapacity, all from a.htm to b.htm; both the outgoing
// list of a.htm and the incoming list of b.htm stop at the capacity.
void TstLinkMap::atMostCapacityPerList()
{
    QString text;
    for (int k = 0; k <= kLinkMapCapacity; ++k)
        text += QStringLiteral("<a href=\"b.htm\">%1</a>").arg(k);
    const LinkMap map = BuildLinkMap({"a.htm", "b.htm"}, {text, ""});
    QCOMPARE(map.outgoing_links.at(0).size(), kLinkMapCapacity);
    QCOMPARE(map.incoming_links.at(1).size(), kLinkMapCapacity);
}

QV_REGISTER_TEST(TstLinkMap)
#include "tst_linkmap.moc"
