/*
 * Tests a binary record codec: little-endian 16- and 32-bit integers, strings prefixed with a
 * 16-bit byte count, fixed-width blank-padded fields, and text decoding that accepts strict UTF-8
 * and otherwise falls back to Windows-1252. RecordWriter appends bytes in call order. When a text
 * does not fit, it leaves that field blank and keeps a message about the first such text in Unfit.
 * RecordReader consumes bytes in order; once a read runs past the end it sets Truncated and
 * returns zero or empty from then on. A FieldsAsRead object, filled by a reader and then handed to
 * a writer, lets unchanged text go back out as its original bytes.
 */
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
    void writerSaysWhatDoesNotFit();
    void fieldsAreWrittenBackAsTheyWereRead_data();
    void fieldsAreWrittenBackAsTheyWereRead();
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
    // 0x1234 is stored as 34 12, low byte first.
    QTest::newRow("low byte first") << 0x1234 << QByteArray("\x34\x12");
    QTest::newRow("minus one") << -1 << QByteArray("\xFF\xFF");
    // In two's complement, -32768 is 0x8000, so the bytes are 00 80; the length is given because
    // the first byte is NUL.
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
    // Reading exactly the two bytes present must not count as reading past the end.
    QVERIFY(!r.Truncated());
}

void TstRecordCodec::colour_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("black") << 0u << QByteArray(4, '\0');
    // 0x00C08040 is stored as 40 80 C0 00; the trailing NUL is why the length is given.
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
    // Two characters become five UTF-8 bytes (2 for é, 3 for €), so the prefix holds 5: it counts
    // bytes, not characters.
    QTest::newRow("length counts bytes") << QStringLiteral("é€") << QByteArray("\x05\x00\xC3\xA9\xE2\x82\xAC", 7);
    // Three characters are written as a, CR, LF, b, which is 4 bytes; reading turns CR LF back
    // into one line break, so the round trip compares equal.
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
    // A remainder of zero shows the reader took the prefix plus exactly the counted bytes.
    QCOMPARE(r.Remaining(), 0);
}

void TstRecordCodec::fixedField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes"); // "(does not fit)": nothing is stored
    // Stands for FixedField's empty result, so every row can be compared as one byte array.
    const QByteArray unfit = "(does not fit)";
    // clang-format off
    QTest::newRow("padded with blanks") << QStringLiteral("ab") << 5 << QByteArray("ab   ");
    QTest::newRow("exact fit") << QStringLiteral("abcde") << 5 << QByteArray("abcde");
    // A text is refused whole rather than cut to its width.
    QTest::newRow("longer than its field: never cut") << QStringLiteral("abcdefg") << 4 << unfit;
    // Trailing blanks are dropped before the length is measured, so six characters fit a width of
    // 2.
    QTest::newRow("trailing blanks are padding") << QStringLiteral("ab    ") << 2 << QByteArray("ab");
    QTest::newRow("multi-byte character that fits") << QStringLiteral("x€") << 4 << QByteArray("x\xE2\x82\xAC");
    // In UTF-8 the text is 5 bytes, which is over 4. In Windows-1252, € is the single byte 0x80,
    // so 3 bytes are stored plus one blank.
    QTest::newRow("Windows-1252 where UTF-8 does not fit") << QStringLiteral("x€y") << 4 << QByteArray("x\x80y ");
    // ő takes 2 UTF-8 bytes (3 with the a), and Windows-1252 has no byte for it, so neither
    // encoding fits.
    QTest::newRow("two-byte character Windows-1252 lacks") << QStringLiteral("aő") << 2 << unfit;
    // The emoji takes 4 UTF-8 bytes, 6 with "ab", and has no Windows-1252 byte.
    QTest::newRow("four-byte character") << QString::fromUtf8("ab\xF0\x9F\x98\x80") << 5 << unfit;
    QTest::newRow("line break stored as CR LF") << QStringLiteral("a\nb") << 6 << QByteArray("a\r\nb  ");
    // With CR LF the text is 6 bytes in either encoding, over 3.
    QTest::newRow("line break that does not fit") << QStringLiteral("ab\ncd") << 3 << unfit;
    // In UTF-8 this is 5 bytes. In Windows-1252 it is x C3 A9, which would read back as valid
    // UTF-8 "xé", so it is refused rather than stored as a different text.
    QTest::newRow("Windows-1252 bytes that would read as UTF-8") << QStringLiteral("xÃ©") << 3 << unfit;
    QTest::newRow("empty") << QString() << 3 << QByteArray("   ");
    // clang-format on
}

void TstRecordCodec::fixedField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FixedField(text, width).value_or("(does not fit)"), bytes);
    RecordWriter w;
    w.Fixed(text, width);
    // Unfit is set exactly for the rows marked as not fitting.
    QCOMPARE(w.Unfit().isEmpty(), bytes != "(does not fit)");
    if (!w.Unfit().isEmpty()) {
        // A refused text still takes its full width in blanks, so later fields keep their offsets.
        QCOMPARE(w.Bytes(), QByteArray(width, ' '));
        return;
    }
    RecordReader r(bytes);
    // Both sides are trimmed because the reader returns the padding and some rows carry trailing
    // blanks.
    QCOMPARE(r.Fixed(width).trimmed(), text.trimmed());
    QVERIFY(!r.Truncated());
}

void TstRecordCodec::writerSaysWhatDoesNotFit()
{
    // The first text that does not fit is named without its padding; its field is left blank.
    RecordWriter fixed;
    fixed.Fixed(QStringLiteral("firefox"), 20);
    // This is 23 characters plus 7 blanks; the message quotes it without them.
    fixed.Fixed(QStringLiteral("Netscape Navigator Gold") + QString(7, u' '), 20);
    fixed.Fixed(QStringLiteral("Mozilla Firefox Nightly"), 20);
    // That is "firefox" plus 13 blanks, then 20 blanks for the second field. The third text does
    // not fit either, so its field is also 20 blanks, but only the first misfit is named.
    QCOMPARE(fixed.Bytes(), QByteArray("firefox") + QByteArray(33, ' ') + QByteArray(20, ' '));
    QCOMPARE(fixed.Unfit(),
             QStringLiteral("\"Netscape Navigator Gold\" is longer than the 20 bytes its place in the file holds."));

    RecordWriter strings;
    strings.LengthString(QStringLiteral("fits"));
    // 65536 bytes is more than a 16-bit count can hold, so a zero length is written with no text.
    strings.LengthString(QString(65536, u'a'));
    QCOMPARE(strings.Bytes(), QByteArray("\x04\x00"
                                         "fits"
                                         "\x00\x00",
                                         8));
    QVERIFY(strings.Unfit().endsWith(QStringLiteral(" is longer than the 65535 bytes its place in the file holds.")));
}

// A field is written back as the bytes it was read from while its text is unchanged, in whichever
// field it goes (narrower: with less padding); a changed text is stored anew.
void TstRecordCodec::fieldsAreWrittenBackAsTheyWereRead_data()
{
    QTest::addColumn<QString>("kind"); // "fixed" or "length"
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("width");      // of the field written
    QTest::addColumn<QString>("change"); // put after the text read, without its padding
    QTest::addColumn<QByteArray>("written");
    // 100 bytes in Windows-1252, 106 in UTF-8: stored anew it would not fit.
    const QByteArray path = QByteArray("/opt/navigateur-\xE9"
                                       "dition-\xE9"
                                       "tendue/programmes/navigateur-\xE9"
                                       "dition-\xE9"
                                       "tendue/bin/navigateur-\xE9"
                                       "dition-\xE9"
                                       "tendue");
    // "Navigateur étendu" is 17 Windows-1252 bytes; with 13 blanks it is 30.
    const QByteArray name = QByteArray("Navigateur \xE9"
                                       "tendu") +
                            QByteArray(13, ' ');
    // clang-format off
    QTest::newRow("a Windows-1252 path of 100 bytes comes back whole") << "fixed" << path << 100 << "" << path;
    QTest::newRow("a Windows-1252 name stays Windows-1252") << "fixed" << name << 30 << "" << name;
    // The 17 text bytes are kept, and only the padding shrinks to 3 blanks.
    QTest::newRow("a Windows-1252 name into a narrower field") << "fixed" << name << 20 << "" << name.left(17) + "   ";
    QTest::newRow("a UTF-8 name stays UTF-8") << "fixed" << QByteArray("caf\xC3\xA9  ") << 7 << "" << QByteArray("caf\xC3\xA9  ");
    // Reused bytes keep a lone LF; it is not widened to CR LF.
    QTest::newRow("a lone line feed stays one") << "fixed" << QByteArray("a\nb ") << 4 << "" << QByteArray("a\nb ");
    // The trimmed text plus "!" is re-encoded as UTF-8: 11 + 2 + 6 = 19 bytes, padded with 11
    // blanks to 30.
    QTest::newRow("a changed name is stored anew") << "fixed" << name << 30 << "!" << QByteArray("Navigateur \xC3\xA9tendu!") + QByteArray(11, ' ');
    // With "!" added, the text is 107 UTF-8 bytes or 101 Windows-1252 bytes, both over 100, so the
    // field is left blank.
    QTest::newRow("a changed path that no longer fits is refused") << "fixed" << path << 100 << "!" << QByteArray(100, ' ');
    // The width is unused for length-prefixed strings.
    QTest::newRow("a Windows-1252 string stays Windows-1252") << "length" << QByteArray("\x05\x00" "Cour\xE9", 7) << 0 << "" << QByteArray("\x05\x00" "Cour\xE9", 7);
    // clang-format on
}

void TstRecordCodec::fieldsAreWrittenBackAsTheyWereRead()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, read);
    QFETCH(int, width);
    QFETCH(QString, change);
    FieldsAsRead asRead;
    // The reader records in asRead the bytes each text came from; the writer below consults the
    // same object.
    RecordReader r(read, &asRead);
    // A fixed field is read across the whole input.
    QString text = kind == u"fixed" ? r.Fixed(int(read.size())) : r.LengthString();
    if (!change.isEmpty())
        text = text.trimmed() + change;
    RecordWriter w(&asRead);
    if (kind == u"fixed")
        w.Fixed(text, width);
    else
        w.LengthString(text);
    QTEST(w.Bytes(), "written");
    QCOMPARE(w.Unfit().isEmpty(),
             QTest::currentDataTag() != QByteArray("a changed path that no longer fits is refused"));
}

void TstRecordCodec::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QStringLiteral("café €");
    // A lone E9 is not valid UTF-8, so the bytes are read as Windows-1252.
    QTest::newRow("not utf-8 reads as 1252") << QByteArray("caf\xE9") << QStringLiteral("café");
    QTest::newRow("1252 high controls") << QByteArray("\x80\x85\x8C\x99\x9F") << QStringLiteral("€…Œ™Ÿ");
    // Bytes with no Windows-1252 character map to the code point with the same number.
    QTest::newRow("1252 unassigned bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // The UTF-8 check is strict: overlong forms, encoded surrogates, cut sequences and values
    // above U+10FFFF all fall back.
    QTest::newRow("overlong form is not utf-8") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("encoded surrogate is not utf-8") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    QTest::newRow("cut character is not utf-8") << QByteArray("a\xE2\x82") << QStringLiteral("aâ‚");
    QTest::newRow("above U+10FFFF is not utf-8") << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
    // CR LF collapses to LF, and a lone LF is kept.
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
    // Each byte decodes to exactly one character.
    QCOMPARE(text.size(), 256);
    // Starts false so the check shows the encoder sets it to true.
    bool lossless = false;
    QCOMPARE(EncodeWindows1252(text, &lossless), all);
    QVERIFY(lossless);
}

void TstRecordCodec::windows1252MarksWhatItCannotHold()
{
    // Starts true so the check shows the encoder clears it.
    bool lossless = true;
    // The CJK character and the emoji each become one '?', even though the emoji is two UTF-16
    // units, so replacement is per code point.
    QCOMPARE(EncodeWindows1252(QString::fromUtf8("a\xE4\xB8\xAD\xF0\x9F\x98\x80") + QLatin1Char('b'), &lossless),
             QByteArray("a??b"));
    QVERIFY(!lossless);
}

void TstRecordCodec::readingPastTheEnd()
{
    RecordReader numbers(QByteArray("\x01\x00\x02", 3));
    QCOMPARE(numbers.Int16(), std::int16_t(1));
    QVERIFY(!numbers.Truncated());
    // Only one byte is left for a 4-byte read; it yields 0 and consumes that byte.
    QCOMPARE(numbers.UInt32(), 0u); // only one byte of it is there
    QVERIFY(numbers.Truncated());
    QCOMPARE(numbers.Remaining(), 0);
    // After truncation, later reads yield 0 even though nothing remains.
    QCOMPARE(numbers.Int16(), std::int16_t(0));

    // A length larger than what is left reads as empty, and so does everything after it.
    RecordReader text(QByteArray("\x0A\x00", 2) + "abc");
    // A length of 10 is more than the 3 bytes left.
    QCOMPARE(text.LengthString(), QString());
    QVERIFY(text.Truncated());
    QCOMPARE(text.Int16(), std::int16_t(0));

    RecordReader fixed(QByteArray("abc"));
    // A short fixed field yields nothing, not the partial "abc".
    QCOMPARE(fixed.Fixed(5), QString());
    QVERIFY(fixed.Truncated());

    RecordReader empty{QByteArray()};
    QCOMPARE(empty.LengthString(), QString());
    // A zero-width field on empty input yields empty text.
    QCOMPARE(empty.Fixed(0), QString());
}

// Adds the class to the program's shared list of test classes.
QV_REGISTER_TEST(TstRecordCodec)
#include "tst_recordcodec.moc"
