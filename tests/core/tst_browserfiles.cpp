/*
 * Checks how the browser list and the default-browser file are stored. A list entry is a 30-byte
 * name plus a 100-byte path, and the default is a 20-byte name plus a 100-byte path, both padded
 * with spaces. The tests cover values too long to store, byte-exact round trips of bytes already
 * read, and clamping the decoded count to whole records. They also cover creating the files on
 * first start, writing the default over the file's start so its tail is kept, and replacing the
 * list whole so that a failed write leaves the old list. File tests run inside a TempCwd and take
 * their file paths from LoadBrowserTable or set them directly.
 */
#include "core/browserfiles.h"
#include "platform/datafiles.h"
#include "platform/recordcodec.h"
#include "support/bytes.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace
{

QByteArray Padded(const QByteArray &bytes, int width)
{
    // Callers pass bytes no longer than width; for example, Padded("firefox", 30) is 7 bytes
    // followed by 23 spaces.
    return bytes + QByteArray(width - bytes.size(), ' ');
}
QString Blanks(int n)
{
    // The padding as decoded text, used to compare fields that keep their trailing blanks after
    // loading.
    return QString(n, QLatin1Char(' '));
}

BrowserTable TwoBrowsers()
{
    // Sets no file paths, so tests that only encode or decode need no files; the default matches
    // the second entry.
    BrowserTable t;
    t.browser_names = {QStringLiteral("firefox"), QStringLiteral("chromium")};
    t.browser_paths = {QStringLiteral("/usr/bin/firefox"), QStringLiteral("/usr/bin/chromium")};
    t.default_browser_name = QStringLiteral("chromium");
    t.default_browser_path = QStringLiteral("/usr/bin/chromium");
    return t;
}

// Makes writes past a file size fail, as on a full disk, for as long as it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves the current limit and the SIGXFSZ handler for the destructor. SIGXFSZ is ignored
        // so that a write past the limit returns an error instead of ending the process.
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered; the hard limit is copied from the saved one.
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // Restores the limit before the handler, so SIGXFSZ is still ignored until the old size
        // limit is back.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

} // namespace

class TstBrowserFiles : public QObject
{
    Q_OBJECT
private slots:
    void recordsMatchTheirLayout();
    void longValuesAreNeverCut();
    void recordsComeBackAsTheyWereRead();
    void listCountIsWholeRecordsUpToTwenty_data();
    void listCountIsWholeRecordsUpToTwenty();
    void loadKeepsTrailingBlanks();
    void shortDefaultFileReadsAsBlankFields();
    void firstStartCreatesBothFilesEmpty();
    void defaultIsWrittenAtTheStartWithoutShortening();
    void saveReplacesTheListWhole();
    void failedSaveLeavesTheOldList();
};

void TstBrowserFiles::recordsMatchTheirLayout()
{
    const BrowserTable t = TwoBrowsers();
    // A list record takes 30 + 100 = 130 bytes and a default record takes 20 + 100 = 120 bytes,
    // with no separators.
    QCOMPARE(EncodeBrowserList(t), Padded("firefox", 30) + Padded("/usr/bin/firefox", 100) + Padded("chromium", 30) +
                                       Padded("/usr/bin/chromium", 100));
    QCOMPARE(EncodeDefaultBrowser(t.default_browser_name, t.default_browser_path),
             Padded("chromium", 20) + Padded("/usr/bin/chromium", 100));
}

// A value longer than its field is not written at all: a cut path names another program.
void TstBrowserFiles::longValuesAreNeverCut()
{
    TempCwd cwd;
    BrowserTable t;
    // Loads in the empty folder, which sets the two file paths that the later writes and reads
    // use.
    LoadBrowserTable(t);
    // 25 characters fit the 30-byte list name but not the 20-byte default name. The path is 120
    // bytes, over the 100-byte path field.
    t.browser_names = {QStringLiteral("n").repeated(25)}; // fits the list, not the default
    t.browser_paths = {QStringLiteral("/").repeated(120)};
    t.default_browser_name = t.browser_names[0];
    t.default_browser_path = QStringLiteral("/usr/bin/n");
    // The list is refused because of its path, so the error names the 100-byte limit.
    const WriteResult list = SaveBrowserList(t);
    QVERIFY(!list.ok);
    QVERIFY2(list.error.endsWith(u" is longer than the 100 bytes its place in the file holds."),
             qPrintable(list.error));
    const WriteResult byDefault = WriteDefaultBrowser(t);
    QVERIFY(!byDefault.ok);
    QCOMPARE(byDefault.error,
             QStringLiteral("\"%1\" is longer than the 20 bytes its place in the file holds.").arg(t.browser_names[0]));
    // Both files are still empty: a refused value leaves no partial record behind.
    QCOMPARE(ReadDataFile(t.browser_list_file), QByteArray());
    QCOMPARE(ReadDataFile(t.default_browser_file), QByteArray());
}

// Records of an older list, in Windows-1252, whose paths would not fit stored anew in UTF-8: the
// list written at exit, and a default chosen from it, hold the very bytes that were read.
void TstBrowserFiles::recordsComeBackAsTheyWereRead()
{
    TempCwd cwd;
    // Exactly 100 bytes, so it fills the path field with no padding. Its non-ASCII bytes would
    // take more than one byte each in UTF-8, so the text could not be stored again in that form.
    const QByteArray path = "/opt/navigateur-\xE9"
                            "dition-\xE9"
                            "tendue/programmes/navigateur-\xE9"
                            "dition-\xE9"
                            "tendue/bin/navigateur-\xE9"
                            "dition-\xE9"
                            "tendue";
    QCOMPARE(path.size(), 100);
    const QByteArray list = Padded("Navigateur \xE9"
                                   "tendu",
                                   30) +
                            path + Padded("firefox", 30) + Padded("/usr/bin/firefox", 100);
    WriteBytes(cwd.File(kBrowserListFileName), list);
    WriteBytes(cwd.File(kDefaultBrowserFileName), Padded("firefox", 20) + Padded("/usr/bin/firefox", 100));
    BrowserTable t;
    LoadBrowserTable(t);
    // The loaded path is the decoded form of the raw bytes, and the writes below must turn it back
    // into those same bytes.
    QCOMPARE(t.browser_paths.value(0), DecodeRecordText(path));

    t.default_browser_name = t.browser_names[0];
    t.default_browser_path = t.browser_paths[0];
    QVERIFY(WriteDefaultBrowser(t).ok);
    // The loaded name carries blanks out to 30 characters, yet it is written into the 20-byte
    // field. This only passes if trailing blanks count as padding and are not content.
    QCOMPARE(ReadDataFile(t.default_browser_file), Padded("Navigateur \xE9"
                                                          "tendu",
                                                          20) +
                                                       path);
    QVERIFY(SaveBrowserList(t).ok);
    // The whole list, both records, comes back byte for byte as it was written to disk.
    QCOMPARE(ReadDataFile(t.browser_list_file), list);
}

void TstBrowserFiles::listCountIsWholeRecordsUpToTwenty_data()
{
    // length is the number of bytes decoded and count is the number of browsers expected. Example:
    // 2 * 130 + 60 = 320 bytes gives 2 records, and 21 * 130 = 2730 bytes gives at most 20.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    // clang-format off
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("less than one record") << 129 << 0;
    QTest::newRow("one record") << 130 << 1;
    QTest::newRow("partial trailing record ignored") << 2 * 130 + 60 << 2;
    QTest::newRow("twenty-one records") << 21 * 130 << 20;
    // clang-format on
}

void TstBrowserFiles::listCountIsWholeRecordsUpToTwenty()
{
    QFETCH(int, length);
    QFETCH(int, count);
    QByteArray bytes;
    // Builds whole records until there are at least length bytes; left(length) below then cuts
    // them to the row's length.
    for (int i = 0; bytes.size() < length; ++i)
        bytes += Padded("b" + QByteArray::number(i), 30) + Padded("/bin/b" + QByteArray::number(i), 100);
    // Starts from two entries, so a count of 0 or 1 shows that decoding replaces the old entries
    // instead of appending to them.
    BrowserTable t = TwoBrowsers();
    DecodeBrowserList(bytes.left(length), t);
    QCOMPARE(t.browser_count(), count);
    QCOMPARE(t.browser_paths.size(), count);
    if (count > 0) {
        // Decoded names keep their full 30-character width, padding included.
        QCOMPARE(t.browser_names.last().size(), 30);
        QCOMPARE(t.browser_names.last().trimmed(), QStringLiteral("b%1").arg(count - 1));
        QCOMPARE(t.browser_paths.last().trimmed(), QStringLiteral("/bin/b%1").arg(count - 1));
    }
}

void TstBrowserFiles::loadKeepsTrailingBlanks()
{
    TempCwd cwd;
    WriteBytes(cwd.File(kBrowserListFileName), EncodeBrowserList(TwoBrowsers()));
    WriteBytes(cwd.File(kDefaultBrowserFileName), EncodeDefaultBrowser("chromium", "/usr/bin/chromium"));
    BrowserTable t;
    LoadBrowserTable(t);
    // Loading fills in the file paths with DataFilePath for each file name.
    QCOMPARE(t.browser_list_file, DataFilePath(kBrowserListFileName));
    QCOMPARE(t.default_browser_file, DataFilePath(kDefaultBrowserFileName));
    QCOMPARE(t.browser_names,
             QVector<QString>({QStringLiteral("firefox") + Blanks(23), QStringLiteral("chromium") + Blanks(22)}));
    QCOMPARE(t.browser_paths.at(0), QStringLiteral("/usr/bin/firefox") + Blanks(84));
    // The default fields keep their own widths: 8 + 12 = 20 and 17 + 83 = 100 characters.
    QCOMPARE(t.default_browser_name, QStringLiteral("chromium") + Blanks(12));
    QCOMPARE(t.default_browser_path, QStringLiteral("/usr/bin/chromium") + Blanks(83));
}

void TstBrowserFiles::shortDefaultFileReadsAsBlankFields()
{
    QString name, path;
    // 119 bytes is one byte short of a 120-byte record, so both fields read as blanks and not as
    // partial text.
    DecodeDefaultBrowser(EncodeDefaultBrowser("chromium", "/usr/bin/chromium").left(119), name, path);
    QCOMPARE(name, Blanks(20));
    QCOMPARE(path, Blanks(100));
}

void TstBrowserFiles::firstStartCreatesBothFilesEmpty()
{
    TempCwd cwd;
    BrowserTable t;
    // With neither file present, loading gives no browsers and a blank default, and it creates
    // both files at size 0.
    LoadBrowserTable(t);
    QCOMPARE(t.browser_count(), 0);
    QVERIFY(t.default_browser_path.trimmed().isEmpty());
    QCOMPARE(QFile(cwd.File(kBrowserListFileName)).size(), 0);
    QCOMPARE(QFile(cwd.File(kDefaultBrowserFileName)).size(), 0);
    QVERIFY(QFile::exists(cwd.File(kDefaultBrowserFileName)));
}

void TstBrowserFiles::defaultIsWrittenAtTheStartWithoutShortening()
{
    TempCwd cwd;
    // 150 bytes, 30 more than one default record, so the bytes past the record can be seen after
    // the write.
    const QByteArray old = QByteArray(150, 'x');
    WriteBytes(cwd.File(kDefaultBrowserFileName), old);
    BrowserTable t;
    LoadBrowserTable(t);
    t.default_browser_name = QStringLiteral("firefox");
    t.default_browser_path = QStringLiteral("/usr/bin/firefox");
    QVERIFY(WriteDefaultBrowser(t).ok);
    QCOMPARE(ReadDataFile(cwd.File(kDefaultBrowserFileName)),
             EncodeDefaultBrowser(t.default_browser_name, t.default_browser_path) + old.mid(120));
}

void TstBrowserFiles::saveReplacesTheListWhole()
{
    TempCwd cwd;
    WriteBytes(cwd.File(kBrowserListFileName), QByteArray(3 * 130, 'x'));
    BrowserTable t;
    LoadBrowserTable(t);
    // 390 bytes of 'x' read as three records of 130 bytes each.
    QCOMPARE(t.browser_count(), 3);
    t.browser_names = TwoBrowsers().browser_names;
    t.browser_paths = TwoBrowsers().browser_paths;
    QVERIFY(SaveBrowserList(t).ok);
    // The saved file is exactly the two new records (260 bytes), with nothing left of the third
    // record. Unlike the default file, the list is not overlaid.
    QCOMPARE(ReadDataFile(cwd.File(kBrowserListFileName)), EncodeBrowserList(t));
}

void TstBrowserFiles::failedSaveLeavesTheOldList()
{
    TempCwd cwd;
    BrowserTable one = TwoBrowsers();
    one.browser_list_file = cwd.File(kBrowserListFileName);
    one.browser_names.removeLast();
    one.browser_paths.removeLast();
    // Writes a one-entry list, 130 bytes, which becomes the content that must survive.
    QVERIFY(SaveBrowserList(one).ok);
    const QByteArray old = ReadDataFile(one.browser_list_file);

    BrowserTable two = TwoBrowsers();
    two.browser_list_file = one.browser_list_file;
    WriteResult result;
    {
        // The new list (260 bytes) does not fit under the limit: the write fails part-way.
        FileSizeLimit limit(200);
        if (!limit.Active())
            QSKIP("cannot limit the file size here");
        result = SaveBrowserList(two);
    }
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(ReadDataFile(one.browser_list_file), old);
    // Besides the old content, the folder holds only the list file: no other file is left behind
    // by the failed save.
    QCOMPARE(QDir(cwd.Path()).entryList(QDir::Files), QStringList{kBrowserListFileName});
}

QV_REGISTER_TEST(TstBrowserFiles)
#include "tst_browserfiles.moc"
