#include "platform/recordcodec.h"
#include "support/testregistry.h"

#include <QTest>

class TstRecordCodec : public QObject
{
    Q_OBJECT
private slots:
    void int16_data();
    void int16();
    void colour_data();
    void colour();
    void lengthString_data();
    void lengthString();
    void fixedField_data();
    void fixedField();
    void decodeText_data();
    void decodeText();
    void windows1252KeepsEveryByte();
    void windows1252MarksWhatItCannotHold();
    void readingPastTheEnd();
};

void TstRecordCodec::int16_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("zero") << 0 << QByteArray("\x00\x00", 2);
    QTest::newRow("low byte first") << 0x1234 << QByteArray("\x34\x12");
    QTest::newRow("minus one") << -1 << QByteArray("\xFF\xFF");
    QTest::newRow("most negative") << -32768 << QByteArray("\x00\x80", 2);
    QTest::newRow("most positive") << 32767 << QByteArray("\xFF\x7F");
    // clang-format on
}

void TstRecordCodec::int16()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    RecordWriter w;
    w.Int16(std::int16_t(value));
    QCOMPARE(w.Bytes(), bytes);
    RecordReader r(bytes);
    QCOMPARE(int(r.Int16()), value);
    QVERIFY(!r.Truncated());
}

void TstRecordCodec::colour_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("black") << 0u << QByteArray(4, '\0');
    QTest::newRow("red in the low byte") << 0x00C08040u << QByteArray("\x40\x80\xC0\x00", 4);
    QTest::newRow("all bits") << 0xFFFFFFFFu << QByteArray("\xFF\xFF\xFF\xFF");
    // clang-format on
}

void TstRecordCodec::colour()
{
    QFETCH(uint, value);
    QFETCH(QByteArray, bytes);
    RecordWriter w;
    w.UInt32(value);
    QCOMPARE(w.Bytes(), bytes);
    QCOMPARE(RecordReader(bytes).UInt32(), value);
}

void TstRecordCodec::lengthString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("empty is two zero bytes") << QString() << QByteArray(2, '\0');
    QTest::newRow("ascii") << QStringLiteral("</P>") << QByteArray("\x04\x00</P>", 6);
    QTest::newRow("length counts bytes") << QStringLiteral("é€") << QByteArray("\x05\x00\xC3\xA9\xE2\x82\xAC", 7);
    QTest::newRow("line break as CR LF") << QStringLiteral("a\nb") << QByteArray("\x04\x00", 2) + "a\r\nb";
    // clang-format on
}

void TstRecordCodec::lengthString()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    RecordWriter w;
    w.LengthString(text);
    QCOMPARE(w.Bytes(), bytes);
    RecordReader r(bytes);
    QCOMPARE(r.LengthString(), text);
    QCOMPARE(r.Remaining(), 0);
}

void TstRecordCodec::fixedField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("padded with blanks") << QStringLiteral("ab") << 5 << QByteArray("ab   ");
    QTest::newRow("exact fit") << QStringLiteral("abcde") << 5 << QByteArray("abcde");
    QTest::newRow("cut to width") << QStringLiteral("abcdefg") << 4 << QByteArray("abcd");
    QTest::newRow("two-byte character not split") << QStringLiteral("aé") << 2 << QByteArray("a ");
    QTest::newRow("three-byte character not split") << QStringLiteral("x€y") << 3 << QByteArray("x  ");
    QTest::newRow("four-byte character not split")
        << QString::fromUtf8("ab\xF0\x9F\x98\x80") << 5 << QByteArray("ab   ");
    QTest::newRow("multi-byte character that fits") << QStringLiteral("x€y") << 4 << QByteArray("x\xE2\x82\xAC");
    QTest::newRow("line break not split") << QStringLiteral("ab\ncd") << 3 << QByteArray("ab ");
    QTest::newRow("line break stored as CR LF") << QStringLiteral("a\nb") << 6 << QByteArray("a\r\nb  ");
    QTest::newRow("empty") << QString() << 3 << QByteArray("   ");
    // clang-format on
}

void TstRecordCodec::fixedField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FixedField(text, width), bytes);
    RecordReader r(bytes);
    QCOMPARE(r.Fixed(width), DecodeRecordText(bytes));
    QVERIFY(!r.Truncated());
}

void TstRecordCodec::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QStringLiteral("café €");
    QTest::newRow("not utf-8 reads as 1252") << QByteArray("caf\xE9") << QStringLiteral("café");
    QTest::newRow("1252 high controls") << QByteArray("\x80\x85\x8C\x99\x9F") << QStringLiteral("€…Œ™Ÿ");
    QTest::newRow("1252 unassigned bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("overlong form is not utf-8") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("encoded surrogate is not utf-8") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    QTest::newRow("cut character is not utf-8") << QByteArray("a\xE2\x82") << QStringLiteral("aâ‚");
    QTest::newRow("above U+10FFFF is not utf-8") << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
    QTest::newRow("CR LF reads as one line break") << QByteArray("a\r\nb\nc") << QStringLiteral("a\nb\nc");
    // clang-format on
}

void TstRecordCodec::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeRecordText(bytes), text);
}

void TstRecordCodec::windows1252KeepsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = DecodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    bool lossless = false;
    QCOMPARE(EncodeWindows1252(text, &lossless), all);
    QVERIFY(lossless);
}

void TstRecordCodec::windows1252MarksWhatItCannotHold()
{
    bool lossless = true;
    QCOMPARE(EncodeWindows1252(QString::fromUtf8("a\xE4\xB8\xAD\xF0\x9F\x98\x80") + QLatin1Char('b'), &lossless),
             QByteArray("a??b"));
    QVERIFY(!lossless);
}

void TstRecordCodec::readingPastTheEnd()
{
    RecordReader numbers(QByteArray("\x01\x00\x02", 3));
    QCOMPARE(numbers.Int16(), std::int16_t(1));
    QVERIFY(!numbers.Truncated());
    QCOMPARE(numbers.UInt32(), 0u); // only one byte of it is there
    QVERIFY(numbers.Truncated());
    QCOMPARE(numbers.Remaining(), 0);
    QCOMPARE(numbers.Int16(), std::int16_t(0));

    // A length larger than what is left reads as empty, and so does everything after it.
    RecordReader text(QByteArray("\x0A\x00", 2) + "abc");
    QCOMPARE(text.LengthString(), QString());
    QVERIFY(text.Truncated());
    QCOMPARE(text.Int16(), std::int16_t(0));

    RecordReader fixed(QByteArray("abc"));
    QCOMPARE(fixed.Fixed(5), QString());
    QVERIFY(fixed.Truncated());

    RecordReader empty{QByteArray()};
    QCOMPARE(empty.LengthString(), QString());
    QCOMPARE(empty.Fixed(0), QString());
}

QV_REGISTER_TEST(TstRecordCodec)
#include "tst_recordcodec.moc"
