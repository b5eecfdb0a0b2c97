// The characters the document cannot hold as themselves and the stand-ins shown for them: each is
// one character of its line, shows a visible glyph on a shaded ground, reads back as itself, and
// passes nothing of itself on to the text after it.
#include "editor/standins.h"
#include "editor/textvalue.h"
#include "support/testregistry.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class TstStandIns : public QObject
{
    Q_OBJECT
private slots:
    void eachShowsAsOneMarkedCharacter_data();
    void eachShowsAsOneMarkedCharacter();
    void positionsOfTheStandInsInAValue();
};

void TstStandIns::eachShowsAsOneMarkedCharacter_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QChar>("shown"); // a null character: the document holds it as itself
    // clang-format off
    QTest::newRow("carriage return") << QChar(u'\r') << QChar(0x21A4);
    QTest::newRow("line separator") << QChar(QChar::LineSeparator) << QChar(0x21B2);
    QTest::newRow("paragraph separator") << QChar(QChar::ParagraphSeparator) << QChar(0x00B6);
    QTest::newRow("frame mark U+FDD0") << QChar(0xFDD0) << QChar(0xFFFD);
    QTest::newRow("frame mark U+FDD1") << QChar(0xFDD1) << QChar(0xFFFD);
    QTest::newRow("a letter") << QChar(u'a') << QChar();
    QTest::newRow("a tab") << QChar(u'\t') << QChar();
    QTest::newRow("a non-breaking space") << QChar(0x00A0) << QChar();
    QTest::newRow("just below the line separator") << QChar(0x2027) << QChar();
    QTest::newRow("the stand-in of a carriage return") << QChar(0x21A4) << QChar();
    // clang-format on
}

void TstStandIns::eachShowsAsOneMarkedCharacter()
{
    QFETCH(QChar, character);
    QFETCH(QChar, shown);
    QCOMPARE(QChar(StandInFor(character)), shown);

    QTextCharFormat red;
    red.setForeground(Qt::red);
    QTextDocument document;
    QTextCursor cursor(&document);
    InsertLiteral(cursor, QStringLiteral("a") + character + QStringLiteral("b\nc"), red);
    // One line break, one character in its place.
    QCOMPARE(document.blockCount(), 2);
    const QChar inLine = shown.isNull() ? character : shown;
    QCOMPARE(document.firstBlock().text(), QStringLiteral("a") + inLine + QStringLiteral("b"));

    cursor.setPosition(2); // after it: its format
    const QTextCharFormat format = cursor.charFormat();
    QCOMPARE(format.foreground().color(), QColor(Qt::red));
    QCOMPARE(QChar(StandsFor(format)), shown.isNull() ? QChar() : character);
    QCOMPARE(format.hasProperty(QTextFormat::BackgroundBrush), !shown.isNull());
    cursor.setPosition(3); // after the b
    QCOMPARE(StandsFor(cursor.charFormat()), char16_t(0));
    QVERIFY(!cursor.charFormat().hasProperty(QTextFormat::BackgroundBrush));

    // Text typed after it takes its format without what marks it.
    const QTextCharFormat after = WithoutStandIn(format);
    QCOMPARE(StandsFor(after), char16_t(0));
    QVERIFY(!after.hasProperty(QTextFormat::BackgroundBrush));
    QCOMPARE(after.foreground().color(), QColor(Qt::red));
}

void TstStandIns::positionsOfTheStandInsInAValue()
{
    const TextValue value(RichText::FromPlain(QStringLiteral("\ra\u2028b\u2029\uFDD0c\r\n")));
    QCOMPARE(StandInPositions(value, 0, value.Length()), (QVector<int>{0, 2, 4, 5, 7}));
    QCOMPARE(StandInPositions(value, 1, 5), (QVector<int>{2, 4}));
    QCOMPARE(StandInPositions(value, 8, 9), QVector<int>());
}

QV_REGISTER_TEST(TstStandIns)
#include "tst_standins.moc"
