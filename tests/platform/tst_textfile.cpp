/*
 * Checks that DecodeTextFile turns a file's bytes into text and reports the format it found
 * (encoding, byte order mark, CR LF or CR line breaks), and that EncodeTextFile given that same
 * format writes the original bytes back. Each test decodes first and hands the found format to the
 * encoder, so saving depends on what opening reported. Line breaks follow one majority style: the
 * text holds only "\n" for breaks of that style, while breaks of any other style stay in the text
 * as the characters they were. Text that Windows-1252 cannot hold is saved as UTF-8 instead.
 */
#include "platform/textfile.h"
#include "support/testregistry.h"

#include <QTest>

namespace
{

// The expected format of a row; cr defaults to false, so only rows of CR files name it.
TextFileFormat Format(TextFileFormat::Encoding encoding, bool bom, bool crlf, bool cr = false)
{
    TextFileFormat f;
    f.encoding = encoding;
    f.byteOrderMark = bom;
    f.crlf = crlf;
    f.cr = cr;
    return f;
}

constexpr auto kUtf8 = TextFileFormat::Encoding::Utf8;
constexpr auto k1252 = TextFileFormat::Encoding::Windows1252;

} // namespace

class TstTextFile : public QObject
{
    Q_OBJECT
private slots:
    void openAndSaveUnchanged_data();
    void openAndSaveUnchanged();
    void everyByteOfWindows1252Survives();
    void mixedLineBreaksSaveInTheMajorityStyle_data();
    void mixedLineBreaksSaveInTheMajorityStyle();
    void textWindows1252CannotHoldIsSavedAsUtf8();
};

void TstTextFile::openAndSaveUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextFileFormat>("format");
    // clang-format off
    QTest::newRow("empty file") << QByteArray() << QString() << Format(kUtf8, false, false);
    QTest::newRow("utf-8 LF") << QByteArray("<p>\xC3\xA9</p>\n<br>\n") << QStringLiteral("<p>é</p>\n<br>\n")
                              << Format(kUtf8, false, false);
    // The text holds bare "\n"; only the crlf flag lets the encoder put each "\r" back.
    QTest::newRow("utf-8 CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << Format(kUtf8, false, true);
    QTest::newRow("utf-8 with mark, CR LF")
        << QByteArray("\xEF\xBB\xBF\xE2\x82\xAC\r\nx") << QStringLiteral("€\nx") << Format(kUtf8, true, true);
    QTest::newRow("utf-8 with mark, LF") << QByteArray("\xEF\xBB\xBFx\ny") << QStringLiteral("x\ny")
                                         << Format(kUtf8, true, false);
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << QString() << Format(kUtf8, true, false);
    // Only the first mark counts as the file's mark; the second stays in the text as the character
    // U+FEFF.
    QTest::newRow("a second mark is a character")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx") << Format(kUtf8, true, false);
    QTest::newRow("no final line break") << QByteArray("one\r\ntwo") << QStringLiteral("one\ntwo")
                                         << Format(kUtf8, false, true);
    // Bytes 81, 8D, 8F, 90 and 9D become the control characters of the same number, so every byte
    // comes back on saving.
    QTest::newRow("1252 CR LF with high bytes")
        << QByteArray("caf\xE9\r\n\x80\x81\x8D\x8F\x90\x9D\x9F\xFF\r\n")
        << QStringLiteral("café\n€\u0081\u008D\u008F\u0090\u009DŸÿ\n") << Format(k1252, false, true);
    // Lone bytes 93 and 94 are not UTF-8, so the file is read as Windows-1252, where they are the
    // quotes in the text.
    QTest::newRow("1252 LF") << QByteArray("\x93q\x94\n") << QStringLiteral("“q”\n") << Format(k1252, false, false);
    // One lone CR against one LF is a tie, which goes to LF, so the CR stays in the text.
    QTest::newRow("lone CR is not a line break")
        << QByteArray("a\rb\nc") << QStringLiteral("a\rb\nc") << Format(kUtf8, false, false);
    // One CR LF against one lone CR is a tie that goes to CR LF: the CR LF becomes "\n" and the
    // lone CR stays.
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringLiteral("a\r\nb")
                                     << Format(kUtf8, false, true);
    // All four CRs are breaks, the doubled one an empty line, and each becomes "\n".
    QTest::newRow("CR line breaks") << QByteArray("a\rb\r\rc\r") << QStringLiteral("a\nb\n\nc\n")
                                    << Format(kUtf8, false, false, true);
    QTest::newRow("CR line breaks in 1252")
        << QByteArray("caf\xE9\r\x81\r") << QStringLiteral("café\n\u0081\n") << Format(k1252, false, false, true);
    // Two LFs outvote one CR LF and one lone CR, so the CRs stay as they were.
    QTest::newRow("CR before CR LF in an LF file")
        << QByteArray("a\r\r\nb\nc\n") << QStringLiteral("a\r\r\nb\nc\n") << Format(kUtf8, false, false);
    QTest::newRow("CR LF lines in a mostly LF file end in a stray CR")
        << QByteArray("a\nb\nc\r\nd") << QStringLiteral("a\nb\nc\r\nd") << Format(kUtf8, false, false);
    QTest::newRow("a tie of CR LF and LF is an LF file")
        << QByteArray("a\r\nb\nc") << QStringLiteral("a\r\nb\nc") << Format(kUtf8, false, false);
    // Two CR LFs outvote the lone CR: a CR LF file whose lone CR is kept.
    QTest::newRow("stray CR in a CR LF file")
        << QByteArray("a\rb\r\nc\r\n") << QStringLiteral("a\rb\nc\n") << Format(kUtf8, false, true);
    // U+2028 and U+2029 are neither counted as breaks nor converted.
    QTest::newRow("separators are no line breaks")
        << QByteArray("a\xE2\x80\xA8"
                      "b\xE2\x80\xA9"
                      "c\n")
        << QStringLiteral("a\u2028b\u2029c\n") << Format(kUtf8, false, false);
    // The length is given because the literal would end at its NUL; the NUL stays in the text.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\n", 4) << QString::fromLatin1("a\0b\n", 4)
                               << Format(kUtf8, false, false);
    // clang-format on
}

void TstTextFile::openAndSaveUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextFileFormat, format);
    TextFileFormat found;
    // Decoding must give both the text and the format of the row.
    QCOMPARE(DecodeTextFile(bytes, &found), text);
    QVERIFY(found == format);
    TextFileFormat written;
    // Saving with the found format must reproduce the bytes and report writing that same format.
    QCOMPARE(EncodeTextFile(text, found, &written), bytes);
    QVERIFY(written == format);
}

// Bytes 10 (LF) and 13 (CR) are apart, one of each, a tie that goes to LF; the bytes that are not
// valid UTF-8 make the file Windows-1252.
void TstTextFile::everyByteOfWindows1252Survives()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    TextFileFormat found;
    const QString text = DecodeTextFile(all, &found);
    QVERIFY(found == Format(k1252, false, false));
    // Every one of the 256 bytes, undefined ones and the stray CR included, must encode back to
    // itself.
    QCOMPARE(EncodeTextFile(text, found), all);
}

void TstTextFile::mixedLineBreaksSaveInTheMajorityStyle_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("saved");
    // clang-format off
    QTest::newRow("mostly CR LF") << QByteArray("a\r\nb\r\nc\nd") << QStringLiteral("a\nb\nc\nd")
                                  << QByteArray("a\r\nb\r\nc\r\nd");
    // Three CRs outvote one LF, which becomes a break too and is saved as CR.
    QTest::newRow("CR lines with one LF are CR lines")
        << QByteArray("a\rb\rc\nd\r") << QStringLiteral("a\nb\nc\nd\n") << QByteArray("a\rb\rc\rd\r");
    // Two CRs outvote the CR LF, which is saved as a single CR.
    QTest::newRow("mostly CR, a CR LF among them")
        << QByteArray("a\rb\r\nc\rd") << QStringLiteral("a\nb\nc\nd") << QByteArray("a\rb\rc\rd");
    // Three LFs outvote two CRs, which stay in the text and are saved unchanged.
    QTest::newRow("mostly LF, stray CRs stay")
        << QByteArray("a\rb\nc\rd\ne\n") << QStringLiteral("a\rb\nc\rd\ne\n") << QByteArray("a\rb\nc\rd\ne\n");
    QTest::newRow("mostly CR LF, a stray CR stays")
        << QByteArray("a\rb\r\nc\r\n") << QStringLiteral("a\rb\nc\n") << QByteArray("a\rb\r\nc\r\n");
    QTest::newRow("a tie of CR and LF goes to LF")
        << QByteArray("a\rb\nc") << QStringLiteral("a\rb\nc") << QByteArray("a\rb\nc");
    QTest::newRow("a tie of CR and CR LF goes to CR LF")
        << QByteArray("a\rb\r\nc") << QStringLiteral("a\rb\nc") << QByteArray("a\rb\r\nc");
    // clang-format on
}

// Here the saved bytes differ from the read ones wherever a break of the minority style was
// converted.
void TstTextFile::mixedLineBreaksSaveInTheMajorityStyle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, saved);
    TextFileFormat found;
    QCOMPARE(DecodeTextFile(bytes, &found), text);
    QCOMPARE(EncodeTextFile(text, found), saved);
}

void TstTextFile::textWindows1252CannotHoldIsSavedAsUtf8()
{
    TextFileFormat found;
    QString text = DecodeTextFile(QByteArray("caf\xE9\r\n"), &found);
    // This character has no Windows-1252 byte, so the whole file must be written as UTF-8.
    text += QStringLiteral("中\n");
    TextFileFormat written;
    // The é becomes two bytes and both breaks keep CR LF, as the found format had.
    QCOMPARE(EncodeTextFile(text, found, &written), QByteArray("caf\xC3\xA9\r\n\xE4\xB8\xAD\r\n"));
    QVERIFY(written == Format(kUtf8, false, true));
}

QV_REGISTER_TEST(TstTextFile)
#include "tst_textfile.moc"
