// The shared piece value against a flat model: every edit, slice, comparison and read gives what
// the same work on one flat RichText gives, copies never change, and the table of pieces stays short.
#include "editor/textvalue.h"
#include "support/testregistry.h"

#include <QTest>
#include <random>
#include <vector>

namespace
{

RichText RandomPiece(std::mt19937 &random, int maxLength, bool plain)
{
    static const QString kChars = QStringLiteral("ab<>\n\r");
    RichText piece;
    piece.plain = plain;
    const int length = int(random() % unsigned(maxLength + 1));
    for (int i = 0; i < length; ++i) {
        piece.text += kChars[int(random() % unsigned(kChars.size()))];
        if (!plain)
            AppendRun(piece.runs, i, 1, RGB(int(random() % 3) * 100, 0, 0), random() % 2 == 0);
    }
    return piece;
}

// The longest common ends, counted character by character on flat values.
CommonEnds Ends(const RichText &a, const RichText &b)
{
    auto formats = [](const RichText &v) {
        std::vector<std::pair<VbColor, bool>> each;
        each.reserve(v.text.size());
        for (const TextRun &run : v.runs)
            each.insert(each.end(), run.length, {run.color, run.bold});
        return each;
    };
    const auto aFormats = formats(a);
    const auto bFormats = formats(b);
    auto same = [&](int i, int j) { return a.text[i] == b.text[j] && (a.plain || aFormats[i] == bFormats[j]); };
    const int shorter = int(std::min(a.text.size(), b.text.size()));
    CommonEnds ends;
    if (a.plain != b.plain)
        return ends;
    while (ends.prefix < shorter && same(ends.prefix, ends.prefix))
        ++ends.prefix;
    while (ends.suffix < shorter - ends.prefix &&
           same(int(a.text.size()) - 1 - ends.suffix, int(b.text.size()) - 1 - ends.suffix))
        ++ends.suffix;
    return ends;
}

} // namespace

class TstTextValue : public QObject
{
    Q_OBJECT
private slots:
    void editsMatchAFlatModel_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("maxPiece");
        // clang-format off
        QTest::newRow("formatted, short edits") << false << 6;
        QTest::newRow("formatted, edits across pieces") << false << 3000;
        QTest::newRow("plain text") << true << 40;
        // clang-format on
    }
    void editsMatchAFlatModel()
    {
        QFETCH(bool, plain);
        QFETCH(int, maxPiece);
        std::mt19937 random(11);
        RichText model = RandomPiece(random, 6000, plain);
        model.fontName = QStringLiteral("Serif");
        TextValue value(model);
        for (int round = 0; round < 1000; ++round) {
            const int length = int(model.text.size());
            const int from = int(random() % unsigned(length + 1));
            const int to = from + int(random() % unsigned(std::min(length - from, maxPiece) + 1));
            const RichText piece = RandomPiece(random, maxPiece, plain);

            // A copy taken before the edit is a stored level: it must not change.
            const TextValue copy = value;
            const RichText before = model;
            value.Replace(from, to, piece);
            SpliceRichText(model, from, to, piece);
            if (round % 50 == 0) {
                QCOMPARE(value.Flat(), model);
                QCOMPARE(copy.Flat(), before);
            }
            QCOMPARE(value.Length(), model.text.size());
            QCOMPARE(value.At(from), from < model.text.size() ? model.text[from] : QChar());
            const int a = int(random() % unsigned(model.text.size() + 1));
            const int b = a + int(random() % unsigned(model.text.size() - a + 1));
            QCOMPARE(value.Slice(a, b), SliceRichText(model, a, b));

            const CommonEnds ends = CompareTextValues(copy, value);
            const CommonEnds expected = Ends(before, model);
            QCOMPARE(ends.prefix, expected.prefix);
            QCOMPARE(ends.suffix, expected.suffix);
            QCOMPARE(copy == value, before == model);
            QVERIFY(value.PieceCount() <= TextValue::kMaxPieces);
        }
        // The same content however its pieces fall.
        QVERIFY(value == TextValue(model));
    }

    void typingAtOnePlaceKeepsFewPieces()
    {
        RichText page;
        page.plain = false;
        page.text = QString(200000, u'x');
        page.runs = {TextRun{0, 200000, RGB(1, 2, 3), false}};
        TextValue value(page);
        QList<TextValue> levels;
        for (int i = 0; i < 5000; ++i) {
            levels.append(value); // as the undo stack and the stored document do
            RichText key;
            key.plain = false;
            key.text = QStringLiteral("k");
            key.runs = {TextRun{0, 1, RGB(4, 5, 6), true}};
            value.Replace(100000 + i, 100000 + i, key);
            if (levels.size() > 20)
                levels.removeFirst();
        }
        // The typed characters share new buffers of a few thousand characters; the page's own
        // buffer is never copied.
        QVERIFY2(value.PieceCount() <= 2 + 5000 / (TextValue::kSmallPiece / 2),
                 qPrintable(QString::number(value.PieceCount())));
        QCOMPARE(value.Slice(99999, 100003).text, QStringLiteral("xkkk"));
        QCOMPARE(levels.first().Length(), 200000 + 5000 - 20);
        QCOMPARE(levels.first().Slice(104978, 104982).text, QStringLiteral("kkxx"));
    }

    void readingWholeKeepsThePiecesAndSharesTheBuild()
    {
        RichText page = RichText::FromPlain(QStringLiteral("abcdef"));
        TextValue value(page);
        value.Replace(2, 4, RichText::FromPlain(QStringLiteral("XYZ")));
        value.Replace(0, 1, RichText::FromPlain(QString(TextValue::kSmallPiece, u'q')));
        const TextValue copy = value;
        const int pieces = value.PieceCount();
        QVERIFY(pieces > 1);
        const RichText flat = value.Flat();
        QCOMPARE(flat.text, QString(TextValue::kSmallPiece, u'q') + QStringLiteral("bXYZef"));
        // The pieces stay shared with the copy, so comparing the two costs nothing...
        QCOMPARE(value.PieceCount(), pieces);
        QVERIFY(value.SameStorage(copy));
        // ...and the whole text is built once for both.
        QCOMPARE(value.Flat().text.constData(), flat.text.constData());
        QCOMPARE(copy.Flat().text.constData(), flat.text.constData());
        // A change of one drops the build (the page is not kept twice); each still reads as it is.
        value.Replace(0, 1, RichText::FromPlain(QStringLiteral("Z")));
        QVERIFY(value.Flat().text.startsWith(u'Z'));
        QCOMPARE(copy.Flat().text, flat.text);
    }

    void changesBetweenPlainAndFormattedGoThroughTheFlatValue()
    {
        RichText formatted;
        formatted.plain = false;
        formatted.fontName = QStringLiteral("Serif");
        formatted.text = QStringLiteral("abc");
        formatted.runs = {TextRun{0, 3, RGB(9, 9, 9), true}};
        RichText empty = RichText::FromPlain(QString());
        empty.fontName = QStringLiteral("Mono");
        const TextValue cleared = TextValue(formatted).Replaced(0, 3, empty);
        QVERIFY(cleared.Plain());
        QCOMPARE(cleared.Length(), 0);
        QCOMPARE(cleared.FontName(), QStringLiteral("Mono"));
        QVERIFY(!(cleared == TextValue(formatted)));
    }
};

QV_REGISTER_TEST(TstTextValue)
#include "tst_textvalue.moc"
