// The data files the program rewrites from their first byte ("options.qv", "custom.qv",
// "qv~browser.qv"): replaced whole by a new file holding the new record and the old file's bytes
// past it, so a kill never tears them; in a folder that takes no new file they are rewritten in
// place, without any new entry, not even for a moment. A symbolic link in a data file's place is
// replaced, never written through.
#include "core/browserfiles.h"
#include "core/customtagfile.h"
#include "core/optionsrecord.h"
#include "core/sharedstate.h"
#include "support/bytes.h"
#include "support/ordinaryuser.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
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

OptionsRecord NewOptions()
{
    OptionsRecord options;
    ApplyDefaultColors(options);
    return options;
}

CustomTagTable NewTags()
{
    CustomTagTable tags;
    tags.records = {MakeCustomTagRecord(QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>"))};
    return tags;
}

BrowserTable NewDefaultBrowser(const QString &path)
{
    BrowserTable table;
    table.default_browser_file = path;
    table.default_browser_name = QStringLiteral("new");
    table.default_browser_path = QStringLiteral("/usr/bin/new");
    return table;
}

// What the data file's writer puts at the file's start.
QByteArray NewBytes(const QString &name)
{
    if (name == kOptionsFileName)
        return EncodeOptions(NewOptions());
    if (name == kCustomTagFileName)
        return EncodeCustomTags(NewTags());
    const BrowserTable table = NewDefaultBrowser(QString());
    return EncodeDefaultBrowser(table.default_browser_name, table.default_browser_path);
}

// Writes the data file at path through its own writer.
WriteResult WriteDataFile(const QString &name, const QString &path)
{
    if (name == kOptionsFileName)
        return WriteOptionsFile(path, NewOptions());
    if (name == kCustomTagFileName)
        return WriteCustomTagFile(path, NewTags());
    return WriteDefaultBrowser(NewDefaultBrowser(path));
}

ino_t InodeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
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

// Takes away the folder's write permission for the test's duration.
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
    void aDataFileIsReplacedWhole_data()
    {
        QTest::addColumn<QString>("name");
        AddDataFileRows("a folder that takes a new file");
    }
    void aDataFileIsReplacedWhole()
    {
        QFETCH(QString, name);
        TempCwd cwd;
        const QString path = cwd.File(name);
        const QByteArray old = OldBytes(name);
        WriteBytes(path, old);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        const ino_t before = InodeOf(path);
        const WriteResult result = WriteDataFile(name, path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(ReadBytes(path), Overlaid(old, NewBytes(name)));
        QVERIFY(InodeOf(path) != before);
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(QDir(cwd.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{name});
    }

    void rewriteMakesNoFileBesideTheOldOne_data()
    {
        QTest::addColumn<QString>("name");
        AddDataFileRows("writable file in a read-only folder");
    }
    // As an ordinary user (as root, in a child that has given up root): root's rights would let it
    // make a new file in any folder.
    void rewriteMakesNoFileBesideTheOldOne()
    {
        QFETCH(QString, name);
        TempCwd cwd;
        QVERIFY(QFile::setPermissions(cwd.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ExeGroup | QFile::ExeOther));
        const QString folder = cwd.File(QStringLiteral("data"));
        const QString path = folder + u'/' + name;
        const QByteArray old = OldBytes(name);
        WriteBytes(path, old);
        QVERIFY(OwnForOrdinaryUser(folder));
        QVERIFY(OwnForOrdinaryUser(path));
        const ino_t before = InodeOf(path);
        bool written = false;
        {
            const ReadOnlyFolder readOnly(folder);
            // No new entry, not even for a moment.
            const NewEntryWatch watch(folder);
            QVERIFY(watch.Valid());
            written = AsOrdinaryUser([&] { return WriteDataFile(name, path).ok; });
            QVERIFY(!watch.SawNewEntry());
        }
        QVERIFY(written);
        QCOMPARE(ReadBytes(path), Overlaid(old, NewBytes(name)));
        QCOMPARE(InodeOf(path), before);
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

        const WriteResult result = WriteDataFile(name, path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(!QFileInfo(path).isSymLink());
        // The file in the link's place holds what a rewrite of the file it named would have held.
        const QByteArray written = NewBytes(name);
        QCOMPARE(ReadBytes(path), dangling ? written : Overlaid(old, written));
        QCOMPARE(ReadBytes(target), dangling ? QByteArray("(missing)") : old);
    }
};

QV_REGISTER_TEST(TstDataFileWrites)
#include "tst_datafilewrites.moc"
