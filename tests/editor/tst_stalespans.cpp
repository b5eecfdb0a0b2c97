// The spans whose colours the document has not taken yet: marking (and joining what lies close),
// taking them as they are brought up to date, and moving them with the text an edit changes.
// Spans are written "from-to", in order.
#include "editor/stalespans.h"
#include "support/testregistry.h"

#include <QStringList>
#include <QTest>
#include <climits>

namespace
{

// Each "from-to" is marked in the order written, because several rows depend on a later mark
// landing before, inside, around or between earlier ones.
void MarkAll(StaleSpans &stale, const QString &spans)
{
    for (const QString &span : spans.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = span.split(u'-');
        stale.Mark(ends[0].toInt(), ends[1].toInt());
    }
}

QString Written(const QVector<TextSpan> &spans)
{
    // Each span becomes "from-to", joined by single spaces, so an empty vector gives the empty
    // string that the rows expect when nothing is marked.
    QStringList written;
    for (const TextSpan &span : spans)
        written << QStringLiteral("%1-%2").arg(span.from).arg(span.to);
    return written.join(u' ');
}

// What is marked, read by taking all of it.
QString Left(StaleSpans &stale)
{
    // Taking the whole range from 0 to INT_MAX also removes every mark, so a test calls this only
    // as its last read of the object.
    return Written(stale.Take(0, INT_MAX));
}

} // namespace

class TstStaleSpans : public QObject
{
    Q_OBJECT
private slots:
    void marksJoinWhatLiesClose_data();
    void marksJoinWhatLiesClose();
    void takeGivesWhatWasMarkedInARange_data();
    void takeGivesWhatWasMarkedInARange();
    void spansMoveWithAnEdit_data();
    void spansMoveWithAnEdit();
    void overlaps_data();
    void overlaps();
};

void TstStaleSpans::marksJoinWhatLiesClose_data()
{
    // The gap runs from one span's end to the next one's start, and spans join when it is at most
    // kJoinGap: from 10 to 266 is 256 and joins, but from 10 to 267 is 257 and does not.
    static_assert(StaleSpans::kJoinGap == 256, "the rows count on this gap");
    QTest::addColumn<QString>("marks"); // in the order they are made
    QTest::addColumn<QString>("spans");
    // clang-format off
    QTest::newRow("one") << "3-8" << "3-8";
    // Both a zero-length mark and a reversed one, where from is greater than to, leave nothing
    // marked.
    QTest::newRow("an empty mark marks nothing") << "5-5 9-7" << "";
    QTest::newRow("farther apart than the gap") << "0-10 267-300" << "0-10 267-300";
    QTest::newRow("as far apart as the gap: joined") << "0-10 266-300" << "0-300";
    QTest::newRow("close: joined") << "0-10 200-210" << "0-210";
    QTest::newRow("overlapping: joined") << "5-20 10-30" << "5-30";
    QTest::newRow("inside one") << "0-100 20-30" << "0-100";
    QTest::newRow("around one") << "20-30 0-100" << "0-100";
    QTest::newRow("before one, apart") << "300-310 0-10" << "0-10 300-310";
    QTest::newRow("before one, close") << "300-310 0-100" << "0-310";
    // 200-500 lies 190 after the first span and 100 before the second, so one mark joins all three
    // into 0-610.
    QTest::newRow("bridging two") << "0-10 600-610 200-500" << "0-610";
    // 500-510 lies 490 from each neighbour, so it stays apart but is still kept in order between
    // them.
    QTest::newRow("between two, apart from both") << "0-10 1000-1010 500-510" << "0-10 500-510 1000-1010";
    // clang-format on
}

void TstStaleSpans::marksJoinWhatLiesClose()
{
    QFETCH(QString, marks);
    StaleSpans stale;
    MarkAll(stale, marks);
    QTEST(Left(stale), "spans");
}

void TstStaleSpans::takeGivesWhatWasMarkedInARange_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("left");
    // clang-format off
    QTest::newRow("nothing marked") << "" << 0 << 10 << "" << "";
    QTest::newRow("a whole span") << "5-10" << 0 << 20 << "5-10" << "";
    // Taking from the middle leaves two spans only 20 apart, and they are not joined again, so
    // joining happens only when a mark is made.
    QTest::newRow("its middle") << "0-100" << 40 << 60 << "40-60" << "0-40 60-100";
    QTest::newRow("its head") << "0-100" << 0 << 30 << "0-30" << "30-100";
    QTest::newRow("its tail") << "0-100" << 70 << 200 << "70-100" << "0-70";
    // Each span is clipped to the range, and the unmarked gap between them adds nothing to what is
    // taken.
    QTest::newRow("parts of two") << "0-10 300-310" << 5 << 305 << "5-10 300-305" << "0-5 305-310";
    QTest::newRow("between two") << "0-10 300-310" << 20 << 290 << "" << "0-10 300-310";
    // Ranges are half-open, so a range that only touches a span at one end takes nothing from it.
    QTest::newRow("ending where one begins") << "10-20" << 0 << 10 << "" << "10-20";
    QTest::newRow("beginning where one ends") << "10-20" << 20 << 30 << "" << "10-20";
    QTest::newRow("an empty range") << "10-20" << 15 << 15 << "" << "10-20";
    // clang-format on
}

void TstStaleSpans::takeGivesWhatWasMarkedInARange()
{
    QFETCH(QString, marked);
    QFETCH(int, from);
    QFETCH(int, to);
    StaleSpans stale;
    MarkAll(stale, marked);
    QTEST(Written(stale.Take(from, to)), "taken");
    QTEST(Left(stale), "left");
}

void TstStaleSpans::spansMoveWithAnEdit_data()
{
    // [position, position + removed) became `added` characters, which are not marked: an edit
    // brings its place up to date before it, and what it puts there is the document's own.
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("spans");
    // clang-format off
    QTest::newRow("nothing marked") << "" << 5 << 2 << 3 << "";
    QTest::newRow("inserted before: moves") << "10-20" << 5 << 0 << 3 << "13-23";
    QTest::newRow("deleted before: moves back") << "10-20" << 2 << 5 << 0 << "5-15";
    QTest::newRow("inserted at its start: moves") << "10-20" << 10 << 0 << 3 << "13-23";
    // The 3 inserted characters at 15 to 18 are not marked, so the span splits into its part
    // before them and its tail moved by 3.
    QTest::newRow("inserted inside: split around it") << "10-20" << 15 << 0 << 3 << "10-15 18-23";
    QTest::newRow("inserted at its end: stays") << "10-20" << 20 << 0 << 3 << "10-20";
    QTest::newRow("inserted after: stays") << "10-20" << 25 << 0 << 4 << "10-20";
    // The cut at 12 to 17 leaves 10-12 and 17-20, and the latter moves back by 5 to 12-15; the two
    // touching parts are not rejoined.
    QTest::newRow("deleted inside: shorter") << "10-20" << 12 << 5 << 0 << "10-12 12-15";
    // Only 15-20 survives the removal of 5 to 15, and it moves by 1 - 10 = -9 to 6-11.
    QTest::newRow("replaced across its start") << "10-20" << 5 << 10 << 1 << "6-11";
    QTest::newRow("replaced across its end") << "10-20" << 15 << 10 << 2 << "10-15";
    QTest::newRow("deleted around it: gone") << "10-20" << 5 << 20 << 0 << "";
    // The first span keeps 0-5, and the second keeps 305-310, which moves by 1 - 300 = -299 to
    // 6-11.
    QTest::newRow("replaced across two") << "0-10 300-310" << 5 << 300 << 1 << "0-5 6-11";
    QTest::newRow("those after move, those before stay")
        << "0-10 1000-1010 3000-3010" << 500 << 0 << 7 << "0-10 1007-1017 3007-3017";
    // clang-format on
}

void TstStaleSpans::spansMoveWithAnEdit()
{
    QFETCH(QString, marked);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(int, added);
    StaleSpans stale;
    MarkAll(stale, marked);
    stale.Replaced(position, removed, added);
    QTEST(Left(stale), "spans");
}

void TstStaleSpans::overlaps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Overlap is half-open, so ranges that only touch a span (0-10, 20-300, 310-400) do not count,
    // and an empty range never overlaps.
    QTest::addColumn<bool>("overlaps"); // with "10-20 300-310" marked
    // clang-format off
    QTest::newRow("before") << 0 << 10 << false;
    QTest::newRow("into the first") << 0 << 11 << true;
    QTest::newRow("out of the first") << 19 << 25 << true;
    QTest::newRow("between") << 20 << 300 << false;
    QTest::newRow("inside the second") << 305 << 306 << true;
    QTest::newRow("after") << 310 << 400 << false;
    QTest::newRow("empty, inside") << 15 << 15 << false;
    // clang-format on
}

void TstStaleSpans::overlaps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    StaleSpans stale;
    MarkAll(stale, QStringLiteral("10-20 300-310"));
    // Each row makes a fresh object with the same two spans, so the rows do not depend on each
    // other.
    QTEST(stale.Overlaps(from, to), "overlaps");
}

QV_REGISTER_TEST(TstStaleSpans)
#include "tst_stalespans.moc"
