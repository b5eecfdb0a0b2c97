/*
 * Checks the custom-tag file. It is a 4-byte header, holding a type tag and a record count of 16
 * bits each with the low byte first, followed by 1050-byte records. Each record is a 50-byte name,
 * a 500-byte start tag and a 500-byte end tag. The tests cover the first save, clearing the table
 * (only the header changes), clamping the decoded count to the tag type, the bytes present and the
 * capacity, and each field's choice between UTF-8 and Windows-1252 without cutting. They also
 * cover byte-exact rewrites and creating a missing file.
 */
#include "core/customtagfile.h"
#include "platform/filewrite.h"
#include "platform/recordcodec.h"
#include "support/bytes.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

namespace
{

QByteArray Padded(const QByteArray &bytes, int width)
{
    return bytes + QByteArray(width - bytes.size(), ' ');
}

QByteArray RecordBytes(const QByteArray &name, const QByteArray &start, const QByteArray &end)
{
    // 50 + 500 + 500 = 1050 bytes per record.
    return Padded(name, 50) + Padded(start, 500) + Padded(end, 500);
}

QByteArray Header(int typeTag, int count)
{
    // Header(2, 1) gives the bytes 2, 0, 1, 0, and Header(2, -1) sets every bit of the count.
    return Bytes({typeTag, typeTag >> 8, count, count >> 8});
}

QString Repeated(const char *text, int times)
{
    return QString::fromUtf8(text).repeated(times);
}

QString RightTrimmed(QString text)
{
    // Only trailing spaces are padding; leading ones are kept, as in "  Bold".
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Every field's text without its padding.
QStringList Texts(const CustomTagTable &table)
{
    QStringList texts;
    for (const CustomTagRecord &record : table.records)
        texts << RightTrimmed(record.tag_name) << RightTrimmed(record.start_tag) << RightTrimmed(record.end_tag);
    return texts;
}

QByteArray In1252(const QString &text)
{
    // Line breaks become CR LF before encoding, which is how the file stores them.
    return EncodeWindows1252(QString(text).replace(u'\n', QStringLiteral("\r\n")));
}

// A name of 50 characters that the editor's earlier versions wrote in Windows-1252.
const QString kOldName = QString::fromUtf8("Balise spéciale à éditer: très utile, déjà validée");

} // namespace

class TstCustomTagFile : public QObject
{
    Q_OBJECT
private slots:
    void firstSaveOfOneTag();
    void deletingTheOnlyTagLeavesTheOldRecords();
    void countIsClampedToTheFile_data();
    void countIsClampedToTheFile();
    void fieldsAtAndOverTheirWidth_data();
    void fieldsAtAndOverTheirWidth();
    void rewriteKeepsEveryCharacter_data();
    void rewriteKeepsEveryCharacter();
    void missingFileIsCreatedEmpty();
};

void TstCustomTagFile::firstSaveOfOneTag()
{
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    // Reading a missing file gives an empty table to append to.
    CustomTagTable table = ReadCustomTagFile(path);
    table.records.append(MakeCustomTagRecord(QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>")));
    QVERIFY(WriteCustomTagFile(path, table).ok);

    // The file holds only the 4-byte header and the 1050-byte record, so its length is 1054.
    QCOMPARE(ReadBytes(path), Header(2, 1) + RecordBytes("Bold", "<B>", "</B>"));
    QVERIFY(ReadCustomTagFile(path) == table);
}

void TstCustomTagFile::deletingTheOnlyTagLeavesTheOldRecords()
{
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    CustomTagTable table;
    table.records.append(MakeCustomTagRecord(QStringLiteral("One"), QStringLiteral("<1>"), QString()));
    table.records.append(MakeCustomTagRecord(QStringLiteral("Two"), QStringLiteral("<2>"), QString()));
    QVERIFY(WriteCustomTagFile(path, table).ok);
    const QByteArray before = ReadBytes(path);

    table.records.clear();
    // Saving an empty table rewrites the header with count 0 but keeps the two old records' bytes
    // after it, and reading them back gives no tags.
    QVERIFY(WriteCustomTagFile(path, table).ok);
    const QByteArray after = ReadBytes(path);
    QCOMPARE(after.left(4), Header(2, 0));
    QCOMPARE(after.mid(4), before.mid(4));
    QCOMPARE(ReadCustomTagFile(path).custom_tag_count(), 0);
}

void TstCustomTagFile::countIsClampedToTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    const QByteArray record = RecordBytes("n", "<s>", "</s>");
    // clang-format off
    QTest::newRow("empty file") << QByteArray() << 0;
    // Two bytes are not a full header, so the count is 0.
    QTest::newRow("type tag only") << Bytes({2, 0}) << 0;
    QTest::newRow("no records") << Header(2, 0) + record << 0;
    QTest::newRow("count as written") << Header(2, 2) + record + record << 2;
    // The header counts 3 but only 2 whole records follow, so the count is 2.
    QTest::newRow("more counted than held") << Header(2, 3) + record + record << 2;
    // The second record is only 600 of 1050 bytes, so only 1 record counts.
    QTest::newRow("last record cut short") << Header(2, 2) + record + record.left(600) << 1;
    // A negative count reads as 0, even though a whole record follows.
    QTest::newRow("negative count") << Header(2, -1) + record << 0;
    // Any type tag other than 2 gives an empty table.
    QTest::newRow("other type tag") << Header(3, 1) + record << 0;
    // A count of 32767 with one record more than the capacity is held to kCustomTagCapacity.
    const QByteArray tooMany = Header(2, 32767) + record.repeated(kCustomTagCapacity + 1);
    QTest::newRow("count above the table's capacity") << tooMany << kCustomTagCapacity;
    // clang-format on
}

void TstCustomTagFile::countIsClampedToTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    const CustomTagTable table = DecodeCustomTags(bytes);
    QCOMPARE(table.custom_tag_count(), count);
    for (const CustomTagRecord &r : table.records)
        QVERIFY(r == MakeCustomTagRecord(QStringLiteral("n"), QStringLiteral("<s>"), QStringLiteral("</s>")));
}

void TstCustomTagFile::fieldsAtAndOverTheirWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("stored"); // the field's bytes before their padding, or "(does not fit)"

    // 166 line breaks become CR LF in the file: 166 * 3 + 1 = 499 bytes. One more break makes 501,
    // which does not fit.
    const QString breaks = Repeated("x\n", 166) + u'x'; // 333 characters, 499 bytes
    const QByteArray unfit = "(does not fit)";
    // clang-format off
    QTest::newRow("500 letters fill a tag") << Repeated("a", 500) << 500 << Repeated("a", 500).toUtf8();
    QTest::newRow("501 letters do not fit") << Repeated("a", 501) << 500 << unfit;
    QTest::newRow("line breaks take two bytes") << breaks << 500 << breaks.toUtf8().replace("\n", "\r\n");
    QTest::newRow("one more line break does not fit") << breaks + u'\n' << 500 << unfit;
    // UTF-8 is used when it fits: 250 * 2 = 500 bytes. At 300 or 500 letters UTF-8 would need 600
    // or 1000 bytes, so Windows-1252, at one byte per letter, is used.
    QTest::newRow("250 accented letters in UTF-8") << Repeated("é", 250) << 500 << Repeated("é", 250).toUtf8();
    QTest::newRow("300 accented letters in Windows-1252") << Repeated("é", 300) << 500 << In1252(Repeated("é", 300));
    QTest::newRow("500 accented letters in Windows-1252") << Repeated("é", 500) << 500 << In1252(Repeated("é", 500));
    QTest::newRow("lines of accented letters in Windows-1252") << Repeated("é\n", 150) << 500 << In1252(Repeated("é\n", 150));
    QTest::newRow("euro signs in Windows-1252") << Repeated("€", 50) << 50 << In1252(Repeated("€", 50));
    QTest::newRow("old name of 50 characters") << kOldName << 50 << In1252(kOldName);
    // A letter missing from Windows-1252 can only go in as UTF-8: 25 * 2 = 50 bytes fits, but 26
    // letters need 52 bytes.
    QTest::newRow("letters Windows-1252 lacks stay UTF-8") << Repeated("ő", 25) << 50 << Repeated("ő", 25).toUtf8();
    QTest::newRow("and one more does not fit") << Repeated("ő", 26) << 50 << unfit;
    // In UTF-8 these 40 characters take 80 bytes. Their Windows-1252 form would be bytes that are
    // valid UTF-8, so reading them back would give other text, and neither encoding is used.
    QTest::newRow("Windows-1252 bytes that read as UTF-8 are not used") << Repeated("Ã©", 20) << 50 << unfit;
    // Trailing blanks are dropped as padding even past the field width, while the two leading
    // blanks stay.
    QTest::newRow("trailing blanks are padding") << QStringLiteral("  Bold") + QString(80, u' ') << 50 << QByteArray("  Bold");
    // clang-format on
}

// A field holds its text whole whenever one of its two encodings fits, and reads back as it; what
// fits neither is not stored at all (never cut), and the box counts it as the field does.
void TstCustomTagFile::fieldsAtAndOverTheirWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, stored);
    const std::optional<QByteArray> field = FixedField(text, width);
    // The expected field is the stored bytes padded to the full width, or the marker when nothing
    // fits.
    QCOMPARE(field.value_or("(does not fit)"), stored == "(does not fit)" ? stored : Padded(stored, width));
    if (field)
        QCOMPARE(RightTrimmed(DecodeRecordText(*field)), RightTrimmed(text));
    // The fit check is given the text without padding and must agree with whether a field could be
    // made.
    QCOMPARE(FitsCustomTagField(RightTrimmed(text), width), field.has_value());
}

void TstCustomTagFile::rewriteKeepsEveryCharacter_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each line is 20 bytes in Windows-1252 once its break becomes CR LF, so 25 lines fill the
    // 500-byte start tag exactly.
    const QByteArray oldStart = In1252(Repeated("<P CLASS=\"résumé\">\n", 25)); // 500 bytes
    const QByteArray oldTags = Header(2, 2) + RecordBytes(In1252(kOldName), oldStart, "</P>") +
                               RecordBytes(In1252(QString::fromUtf8("Été")), "<I>", "</I>");
    const QByteArray utf8Tags = Header(2, 1) + RecordBytes(QString::fromUtf8("Café ő").toUtf8(), "<B>\r\n", "</B>");
    // The header counts one record, but a second, stale record follows; the rewrite must keep
    // those bytes too.
    const QByteArray staleTail = Header(2, 1) + RecordBytes("One", "<1>", "") + RecordBytes("Two", "<2>", "");
    // clang-format off
    QTest::newRow("old Windows-1252 tags") << oldTags;
    QTest::newRow("UTF-8 tags") << utf8Tags;
    QTest::newRow("stale bytes after the last record") << staleTail;
    // clang-format on
}

// A file read and saved again is the file it was, byte for byte: every tag in the form it was
// read in (Windows-1252 ones too), and its length.
void TstCustomTagFile::rewriteKeepsEveryCharacter()
{
    QFETCH(QByteArray, file);
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    WriteBytes(path, file);
    const CustomTagTable table = ReadCustomTagFile(path);
    QVERIFY(WriteCustomTagFile(path, table).ok);
    // The texts must come back the same, and so must every byte, length included.
    QCOMPARE(Texts(ReadCustomTagFile(path)), Texts(table));
    QCOMPARE(ReadBytes(path), file);
}

void TstCustomTagFile::missingFileIsCreatedEmpty()
{
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    QCOMPARE(ReadCustomTagFile(path).custom_tag_count(), 0);
    // Reading a missing file also creates it, empty.
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), 0);
}

QV_REGISTER_TEST(TstCustomTagFile)
#include "tst_customtagfile.moc"
