/*
 * Checks the options record codec and file writer against a byte layout written out by hand. The
 * layout is three two-byte numbers, a string with a two-byte length, ten four-byte colours, two
 * more such strings, six two-byte numbers and the font string, little-endian throughout. Decoding
 * stops at the first field that does not fit and leaves the rest zero. Writing rewrites from the
 * first byte without shortening the file. Reading also creates a missing file.
 */
#include "core/optionsrecord.h"
#include "platform/recordcodec.h"
#include "support/bytes.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

namespace
{

// A record with every field set, and its bytes written out by hand.
OptionsRecord FullRecord()
{
    OptionsRecord r;
    r.autosave_minutes = 30;
    r.show_splash = 1;
    r.show_tips = 2;
    r.startup_document = QStringLiteral("/d/x.htm");
    // Fills the ten colour fields that make up the forty bytes between the start-up path and
    // "</P>" in the expected bytes.
    ApplyDefaultColors(r);
    r.paragraph_end_tag = QStringLiteral("</P>");
    r.list_item_end_tag = QStringLiteral("</LI>");
    r.center_caret = 1;
    r.lowercase_tags = 1;
    r.add_line_breaks = 0;
    // A -1 in a two-byte field is written as "ffff".
    r.bold_text = -1;
    r.bold_tags = -1;
    r.center_element = 0;
    r.editor_font = QStringLiteral("Arial");
    return r;
}

// clang-format off
const QByteArray kFullRecordBytes = QByteArray::fromHex("1e00"
                                                         "0100"
                                                         "0200"
                                                         "0800"
                                                         "2f642f782e68746d" // "/d/x.htm"
                                                         "ffffff00"
                                                         "00000000"
                                                         "80808000"
                                                         "0000ff00"
                                                         "c0000000"
                                                         "80ff8000"
                                                         "ff800000"
                                                         "00800000"
                                                         "c000c000"
                                                         "ff000000"
                                                         "0400"
                                                         "3c2f503e" // "</P>"
                                                         "0500"
                                                         "3c2f4c493e" // "</LI>"
                                                         "0100"
                                                         "0100"
                                                         "0000"
                                                         "ffff"
                                                         "ffff"
                                                         "0000"
                                                         "0500"
                                                         "417269616c"); // "Arial"
// clang-format on

} // namespace

// Lets OptionsRecord be a QTest data column, as used by shortFileReadsMissingFieldsAsZero_data.
Q_DECLARE_METATYPE(OptionsRecord)

class TstOptionsRecord : public QObject
{
    Q_OBJECT
private slots:
    void emptyRecordIsSixtySixZeroBytes();
    void fullRecordMatchesItsLayout();
    void shortFileReadsMissingFieldsAsZero_data();
    void shortFileReadsMissingFieldsAsZero();
    void shorterRecordLeavesStaleBytesThatAreNotRead();
    void stringsComeBackAsTheyWereRead();
    void missingFileIsCreatedEmpty();
    void unwritableFileIsReported();
};

void TstOptionsRecord::emptyRecordIsSixtySixZeroBytes()
{
    // With every string empty, the 66 bytes are 6 of numbers, 4 length fields of 2 each, 40 of
    // colours and 12 more of numbers.
    QCOMPARE(EncodeOptions(OptionsRecord()), QByteArray(66, '\0'));
    QVERIFY(DecodeOptions(QByteArray(66, '\0')) == OptionsRecord());
}

void TstOptionsRecord::fullRecordMatchesItsLayout()
{
    // The empty layout plus the string bytes: 8 for "/d/x.htm", 4 for "</P>", 5 for "</LI>" and 5
    // for "Arial", making 88.
    QCOMPARE(kFullRecordBytes.size(), 66 + 8 + 4 + 5 + 5);
    QCOMPARE(EncodeOptions(FullRecord()), kFullRecordBytes);
    QVERIFY(DecodeOptions(kFullRecordBytes) == FullRecord());
}

void TstOptionsRecord::shortFileReadsMissingFieldsAsZero_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<OptionsRecord>("expected");
    const OptionsRecord full = FullRecord();

    // clang-format off
    QTest::newRow("empty file") << 0 << OptionsRecord();
    // A single byte cannot hold the first two-byte number, so even it reads as zero.
    QTest::newRow("half a number") << 1 << OptionsRecord();

    OptionsRecord numbers;
    numbers.autosave_minutes = full.autosave_minutes;
    numbers.show_splash = full.show_splash;
    numbers.show_tips = full.show_tips;
    // Twelve bytes are the 6 of numbers, the length 8 and only 4 path bytes, so the path is
    // dropped and nothing after it is read.
    QTest::newRow("string length larger than what is left") << 12 << numbers;

    OptionsRecord colours = full;
    colours.paragraph_end_tag.clear();
    colours.list_item_end_tag.clear();
    colours.center_caret = colours.lowercase_tags = colours.add_line_breaks = 0;
    colours.bold_text = colours.bold_tags = colours.center_element = 0;
    colours.editor_font.clear();
    // 6 bytes of numbers and 2 of length, the 8 path bytes and the 40 colour bytes: everything up
    // to the first tag survives.
    QTest::newRow("cut after the colours") << 8 + 8 + 40 << colours;

    OptionsRecord noFont = full;
    noFont.editor_font.clear();
    // Two bytes short leaves "Ari" under a length of 5, so only the font is lost.
    QTest::newRow("cut inside the font name") << int(kFullRecordBytes.size()) - 2 << noFont;
    // clang-format on
}

void TstOptionsRecord::shortFileReadsMissingFieldsAsZero()
{
    QFETCH(int, length);
    QFETCH(OptionsRecord, expected);
    QVERIFY(DecodeOptions(kFullRecordBytes.left(length)) == expected);
}

// "MS Sans Serif" is two characters shorter than "Times New Roman". The rewrite keeps the file's
// size, and its last two bytes are the "an" of "Roman". The decoder stops after the font's own
// length, so those bytes are never read.
void TstOptionsRecord::shorterRecordLeavesStaleBytesThatAreNotRead()
{
    TempCwd cwd;
    const QString path = cwd.File(kOptionsFileName);
    OptionsRecord record = FullRecord();
    record.editor_font = QStringLiteral("Times New Roman");
    QVERIFY(WriteOptionsFile(path, record).ok);
    const QByteArray before = ReadDataFile(path);

    record.editor_font = QStringLiteral("MS Sans Serif");
    QVERIFY(WriteOptionsFile(path, record).ok);
    const QByteArray after = ReadDataFile(path);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(after.size() - 2), EncodeOptions(record));
    QCOMPARE(after.right(2), QByteArray("an"));
    QVERIFY(ReadOptionsFile(path) == record);
}

// A file of an older version holds its strings in Windows-1252: saved again, with only a colour
// changed, each string is the bytes it was, not the same text in UTF-8.
void TstOptionsRecord::stringsComeBackAsTheyWereRead()
{
    TempCwd cwd;
    const QString path = cwd.File(kOptionsFileName);
    OptionsRecord record = FullRecord();
    record.startup_document = QStringLiteral("/home/user/site-\u00e9dition/index.htm");
    record.editor_font = QStringLiteral("Courier \u00e9troit");
    QByteArray old = EncodeOptions(record);
    for (const QString &text : {record.startup_document, record.editor_font}) {
        const QByteArray utf8 = EncodeRecordText(text);
        const QByteArray oldForm = EncodeWindows1252(text);
        const qsizetype at = old.indexOf(utf8);
        QVERIFY(at >= 2);
        // Swaps each UTF-8 string and its two-byte length for the Windows-1252 bytes and their
        // length. The low byte comes first and the high byte is zero, so each é costs one byte
        // instead of two.
        old.replace(at - 2, utf8.size() + 2, Bytes({int(oldForm.size()), 0}) + oldForm);
    }
    WriteBytes(path, old);

    OptionsRecord read = ReadOptionsFile(path);
    QVERIFY(read == record);
    // Only a colour changes, so both strings must be written back as the bytes they were read as.
    read.text_color = 0x123456;
    QVERIFY(WriteOptionsFile(path, read).ok);
    const QByteArray after = ReadDataFile(path);
    // Re-encoding to UTF-8 would have grown the file by one byte for each é.
    QCOMPARE(after.size(), old.size());
    QVERIFY(after.contains(EncodeWindows1252(record.startup_document)));
    QVERIFY(after.contains(EncodeWindows1252(record.editor_font)));
    QVERIFY(ReadOptionsFile(path) == read);
}

void TstOptionsRecord::missingFileIsCreatedEmpty()
{
    TempCwd cwd;
    const QString path = cwd.File(kOptionsFileName);
    // Reading a missing file yields an empty record and leaves a file of zero bytes behind.
    QVERIFY(ReadOptionsFile(path) == OptionsRecord());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), 0);
}

void TstOptionsRecord::unwritableFileIsReported()
{
    TempCwd cwd;
    // A folder under the options file's name makes reading give an empty record and writing fail
    // with a message.
    QVERIFY(QDir(cwd.Path()).mkdir(kOptionsFileName));
    const QString path = cwd.File(kOptionsFileName);
    QVERIFY(ReadOptionsFile(path) == OptionsRecord());
    const WriteResult result = WriteOptionsFile(path, FullRecord());
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
}

QV_REGISTER_TEST(TstOptionsRecord)
#include "tst_optionsrecord.moc"
