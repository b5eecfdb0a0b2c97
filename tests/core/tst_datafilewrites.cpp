// The data files the program rewrites in place ("options.qv", "custom.qv", "qv~browser.qv"): the
// rewrite needs no new file beside the old one, so it works in a folder that takes no new file and
// can leave no copy behind; a symbolic link in a data file's place is replaced, never written
// through.
#include "core/browserfiles.h"
#include "core/customtagfile.h"
#include "core/optionsrecord.h"
#include "core/sharedstate.h"
#include "support/bytes.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{

// The bytes a data file holds before the rewrite: longer than what is written, so the kept tail
// shows.
QByteArray OldBytes(const QString &name)
{
    if (name == kOptionsFileName) {
        OptionsRecord options;
        options.startup_document = QStringLiteral("/home/user/a rather long start-up page name.htm");
        return EncodeOptions(options) + "tail";
    }
    if (name == kCustomTagFileName) {
        CustomTagTable tags;
        tags.records = {
            MakeCustomTagRecord(QStringLiteral("Red"), QStringLiteral("<FONT COLOR=red>"), QStringLiteral("</FONT>")),
            MakeCustomTagRecord(QStringLiteral("Blue"), QStringLiteral("<FONT COLOR=blue>"),
                                QStringLiteral("</FONT>"))};
        return EncodeCustomTags(tags);
    }
    return EncodeDefaultBrowser(QStringLiteral("old"), QStringLiteral("/usr/bin/old")) + "tail";
}

// Writes the data file at path through its own writer; newBytes receives what the writer puts
// at the file's start.
WriteResult WriteDataFile(const QString &name, const QString &path, QByteArray &newBytes)
{
    if (name == kOptionsFileName) {
        OptionsRecord options;
        ApplyDefaultColors(options);
        newBytes = EncodeOptions(options);
        return WriteOptionsFile(path, options);
    }
    if (name == kCustomTagFileName) {
        CustomTagTable tags;
        tags.records = {MakeCustomTagRecord(QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>"))};
        newBytes = EncodeCustomTags(tags);
        return WriteCustomTagFile(path, tags);
    }
    BrowserTable table;
    table.default_browser_file = path;
    table.default_browser_name = QStringLiteral("new");
    table.default_browser_path = QStringLiteral("/usr/bin/new");
    newBytes = EncodeDefaultBrowser(table.default_browser_name, table.default_browser_path);
    return WriteDefaultBrowser(table);
}

// What a rewrite from the first byte makes of old.
QByteArray Overlaid(QByteArray old, const QByteArray &written)
{
    return old.replace(0, std::min(old.size(), written.size()), written);
}

// Watches a folder for entries made in it (created, or renamed into it).
class NewEntryWatch
{
public:
    explicit NewEntryWatch(const QString &folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~NewEntryWatch() { ::close(fd_); }
    bool Valid() const { return fd_ >= 0; }
    bool SawNewEntry() const
    {
        char events[4096];
        return ::read(fd_, events, sizeof events) > 0 || errno != EAGAIN;
    }

private:
    int fd_;
};

// Takes away the folder's write permission for the test's duration (root writes all the same).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

private:
    QString folder_;
};

void AddDataFileRows(const char *situation)
{
    for (const QString &name : {kOptionsFileName, kCustomTagFileName, kDefaultBrowserFileName})
        QTest::addRow("%s: %s", qPrintable(name), situation) << name;
}

} // namespace

class TstDataFileWrites : public QObject
{
    Q_OBJECT
private slots:
    void rewriteMakesNoFileBesideTheOldOne_data()
    {
        QTest::addColumn<QString>("name");
        AddDataFileRows("writable file in a read-only folder");
    }
    void rewriteMakesNoFileBesideTheOldOne()
    {
        QFETCH(QString, name);
        TempCwd cwd;
        const QString folder = cwd.File(QStringLiteral("data"));
        const QString path = folder + u'/' + name;
        const QByteArray old = OldBytes(name);
        WriteBytes(path, old);
        QByteArray written;
        WriteResult result;
        {
            const ReadOnlyFolder readOnly(folder);
            // No new entry, not even for a moment: for root too, whom the folder's permissions do
            // not stop.
            const NewEntryWatch watch(folder);
            QVERIFY(watch.Valid());
            result = WriteDataFile(name, path, written);
            QVERIFY(!watch.SawNewEntry());
        }
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(ReadBytes(path), Overlaid(old, written));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{name});
    }

    void aLinkInTheFilesPlaceIsReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dangling");
        for (const bool dangling : {false, true}) {
            for (const QString &name : {kOptionsFileName, kCustomTagFileName, kDefaultBrowserFileName})
                QTest::addRow("%s: a link to %s", qPrintable(name), dangling ? "nothing" : "a file")
                    << name << dangling;
        }
    }
    void aLinkInTheFilesPlaceIsReplaced()
    {
        QFETCH(QString, name);
        QFETCH(bool, dangling);
        TempCwd cwd;
        const QString target = cwd.File(QStringLiteral("elsewhere/") + name);
        QDir().mkpath(cwd.File(QStringLiteral("elsewhere")));
        const QByteArray old = OldBytes(name);
        if (!dangling)
            WriteBytes(target, old);
        const QString path = cwd.File(name);
        QVERIFY(QFile::link(target, path));

        QByteArray written;
        const WriteResult result = WriteDataFile(name, path, written);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(!QFileInfo(path).isSymLink());
        // The file in the link's place holds what a rewrite of the file it named would have held.
        QCOMPARE(ReadBytes(path), dangling ? written : Overlaid(old, written));
        QCOMPARE(ReadBytes(target), dangling ? QByteArray("(missing)") : old);
    }
};

QV_REGISTER_TEST(TstDataFileWrites)
#include "tst_datafilewrites.moc"
