#include "core/customtagfile.h"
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
    return Padded(name, 50) + Padded(start, 500) + Padded(end, 500);
}

QByteArray Header(int typeTag, int count)
{
    QByteArray h(4, '\0');
    h[0] = char(typeTag & 0xFF);
    h[1] = char((typeTag >> 8) & 0xFF);
    h[2] = char(count & 0xFF);
    h[3] = char((count >> 8) & 0xFF);
    return h;
}

} // namespace

class TestCustomTagFile : public QObject
{
    Q_OBJECT
private slots:
    void firstSaveOfOneTag();
    void deletingTheOnlyTagLeavesTheOldRecords();
    void countIsClampedToTheFile_data();
    void countIsClampedToTheFile();
    void recordFieldsAreCutAndPadded();
    void missingFileIsCreatedEmpty();
};

void TestCustomTagFile::firstSaveOfOneTag()
{
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    CustomTagTable table = ReadCustomTagFile(path);
    table.records.append(MakeCustomTagRecord(QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>")));
    QVERIFY(WriteCustomTagFile(path, table).ok);

    const QByteArray bytes = ReadDataFile(path);
    QCOMPARE(bytes.size(), 1054);
    QCOMPARE(bytes, Header(2, 1) + RecordBytes("Bold", "<B>", "</B>"));
    QVERIFY(ReadCustomTagFile(path) == table);
}

void TestCustomTagFile::deletingTheOnlyTagLeavesTheOldRecords()
{
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    CustomTagTable table;
    table.records.append(MakeCustomTagRecord(QStringLiteral("One"), QStringLiteral("<1>"), QString()));
    table.records.append(MakeCustomTagRecord(QStringLiteral("Two"), QStringLiteral("<2>"), QString()));
    QVERIFY(WriteCustomTagFile(path, table).ok);
    const QByteArray before = ReadDataFile(path);

    table.records.clear();
    QVERIFY(WriteCustomTagFile(path, table).ok);
    const QByteArray after = ReadDataFile(path);
    QCOMPARE(after.left(4), QByteArray("\x02\x00\x00\x00", 4));
    QCOMPARE(after.mid(4), before.mid(4));
    QCOMPARE(ReadCustomTagFile(path).custom_tag_count(), 0);
}

void TestCustomTagFile::countIsClampedToTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    const QByteArray record = RecordBytes("n", "<s>", "</s>");
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("type tag only") << QByteArray("\x02\x00", 2) << 0;
    QTest::newRow("no records") << Header(2, 0) + record << 0;
    QTest::newRow("count as written") << Header(2, 2) + record + record << 2;
    QTest::newRow("more counted than held") << Header(2, 3) + record + record << 2;
    QTest::newRow("last record cut short") << Header(2, 2) + record + record.left(600) << 1;
    QTest::newRow("negative count") << Header(2, -1) + record << 0;
    QTest::newRow("other type tag") << Header(3, 1) + record << 0;
    QByteArray many = Header(2, 32767);
    for (int i = 0; i < kCustomTagCapacity + 1; ++i)
        many += record;
    QTest::newRow("count above the table's capacity") << many << kCustomTagCapacity;
}

void TestCustomTagFile::countIsClampedToTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    const CustomTagTable table = DecodeCustomTags(bytes);
    QCOMPARE(table.custom_tag_count(), count);
    for (const CustomTagRecord &r : table.records)
        QVERIFY(r == MakeCustomTagRecord(QStringLiteral("n"), QStringLiteral("<s>"), QStringLiteral("</s>")));
}

void TestCustomTagFile::recordFieldsAreCutAndPadded()
{
    const QString sixty = QStringLiteral("abcdefghij").repeated(6);
    const CustomTagRecord cut = MakeCustomTagRecord(sixty, QStringLiteral("<a>\n<b>"), QString());
    QCOMPARE(cut.tag_name, sixty.left(50));
    // The line break is stored as CR LF, so it takes two of the 500 bytes.
    QCOMPARE(cut.start_tag, QStringLiteral("<a>\n<b>") + QString(492, QLatin1Char(' ')));
    QCOMPARE(cut.end_tag, QString(500, QLatin1Char(' ')));

    // A name of two-byte characters is cut at a character boundary within 50 bytes.
    const CustomTagRecord wide = MakeCustomTagRecord(QString(30, QChar(0xE9)), QString(), QString());
    QCOMPARE(wide.tag_name, QString(25, QChar(0xE9)));

    CustomTagTable table;
    table.records.append(cut);
    QCOMPARE(EncodeCustomTags(table).mid(4 + 50, 10), QByteArray("<a>\r\n<b>  "));
}

void TestCustomTagFile::missingFileIsCreatedEmpty()
{
    TempCwd cwd;
    const QString path = cwd.File(kCustomTagFileName);
    QCOMPARE(ReadCustomTagFile(path).custom_tag_count(), 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), 0);
}

QV_REGISTER_TEST(TestCustomTagFile)
#include "tst_customtagfile.moc"
