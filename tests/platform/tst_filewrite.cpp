// Writing files whole. What the writer guaranteed before it learnt to keep the user's file, and
// still does (each kept with a test here or in the one named):
// - preview pages and the program's data files are never written through a symbolic link: a link
//   in their place, one to nothing too, is replaced (aLinkIsReplacedNeverWrittenThrough,
//   core/tst_datafilewrites);
// - a link to nothing counts as a taken name, and is replaced only after the overwrite question
//   (copyOverALinkAsksFirst, app/tst_files_save, app/tst_files_keep);
// - a failed write leaves the old file whole and nothing beside it (failedReplacementKeepsTheOldFile,
//   failedRewriteKeepsTheOldBytes), and so does a killed one (core/tst_killedwrites);
// - a writable file in a folder that refuses new files is still rewritten, in place and without any
//   new entry (core/tst_datafilewrites, app/tst_files_keep);
// - a replaced file keeps its permissions (replacementKeepsPermissions);
// - a rewrite from the first byte keeps the tail past the new content (rewritesFromTheFirstByte);
// - a scratch file (a preview page, a copy) is a new file of the writer's, with the permission bits
//   it is given, never the mode or owner of a file found under its name, which is replaced or, where
//   the folder keeps it for its owner, left as it was (scratchFilesAreTheWritersOwn);
// - only regular files are written (onlyRegularFilesAreRewritten), under names as long as the
//   system allows (theLongestNameIsReplacedToo).
// What it does besides: a user's file is written where its links lead, a file with other hard links
// is rewritten in place with its old bytes put back when that fails, and the new files of killed
// runs are removed by the next write into their folder unless another writer holds them locked.
// app/tst_files_keep goes through Save, Save As and autosave for owners, modes, links, extended
// attributes and ACLs.
#include "platform/filecopy.h"
#include "platform/filewrite.h"
#include "platform/newfile.h"
#include "support/bytes.h"
#include "support/fusemount.h"
#include "support/ordinaryuser.h"
#include "support/scripted.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstring>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace
{

constexpr qint64 kPage = 4096;

// A small tmpfs mounted on a folder for the test's duration (needs the right to mount).
class SmallDevice
{
public:
    explicit SmallDevice(const QString &folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDevice()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Fills the device until only `pages` pages are free.
    void LeaveFree(qint64 pages) const
    {
        struct statvfs fs {
        };
        QVERIFY(::statvfs(QFile::encodeName(folder_).constData(), &fs) == 0);
        const qint64 free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        WriteBytes(folder_ + QStringLiteral("/filler"), QByteArray(free - pages * kPage, 'f'));
    }

private:
    QString folder_;
    bool mounted_ = false;
};

// A limit on the size of files this process writes, for the test's duration; writes past it fail
// with "File too large" instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

mode_t ModeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

ino_t InodeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TstFileWrite : public QObject
{
    Q_OBJECT
private slots:
    void rewritesFromTheFirstByte_data()
    {
        QTest::addColumn<QByteArray>("old"); // "(missing)": no file
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("after");
        // clang-format off
        QTest::newRow("shorter content keeps the old tail")
            << QByteArray("0123456789") << QByteArray("ab") << QByteArray("ab23456789");
        QTest::newRow("longer content grows the file")
            << QByteArray("0123") << QByteArray("abcdefgh") << QByteArray("abcdefgh");
        QTest::newRow("a missing file is created") << QByteArray("(missing)") << QByteArray("abc") << QByteArray("abc");
        // clang-format on
    }
    void rewritesFromTheFirstByte()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, content);
        TempCwd cwd;
        const QString path = cwd.File(QStringLiteral("options.qv"));
        if (old != "(missing)")
            WriteBytes(path, old);
        const WriteResult result = WriteFromStart(path, content);
        QVERIFY2(result.ok, qPrintable(result.error));
        QTEST(ReadBytes(path), "after");
        QCOMPARE(FolderEntries(cwd.Path()), QStringList{QStringLiteral("options.qv")});
    }

    void failedRewriteKeepsTheOldBytes_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<qint64>("newSize");
        QTest::addColumn<QString>("reason");
        const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        // clang-format off
        QTest::newRow("full device: no room to grow") << "full:0" << 2 * kPage << full;
        QTest::newRow("full device: room for part of the growth") << "full:1" << 3 * kPage << full;
        QTest::newRow("file size limit while growing")
            << "limit" << 3 * kPage << QString::fromLocal8Bit(std::strerror(EFBIG));
        // clang-format on
    }
    void failedRewriteKeepsTheOldBytes()
    {
        QFETCH(QString, failure);
        QFETCH(qint64, newSize);
        TempCwd cwd;
        const QString folder = cwd.File(QStringLiteral("device"));
        SmallDevice device(folder);
        if (failure.startsWith(u"full") && !device.Mounted())
            QSKIP("mounting a small device needs the right to mount");
        const QString path = folder + QStringLiteral("/custom.qv");
        const QByteArray old = QByteArray(kPage - 100, 'o') + QByteArray(100, 't');
        WriteBytes(path, old);
        std::optional<FileSizeLimit> limit;
        if (failure.startsWith(u"full"))
            device.LeaveFree(failure.section(u':', 1).toLongLong());
        else
            limit.emplace(rlim_t(2 * kPage));

        const WriteResult result = WriteFromStart(path, QByteArray(newSize, 'n'));
        limit.reset();
        QVERIFY(!result.ok);
        QTEST(result.error, "reason");
        QCOMPARE(ReadBytes(path), old);
        // No copy is left behind.
        QStringList expected{QStringLiteral("custom.qv")};
        if (failure.startsWith(u"full"))
            expected.append(QStringLiteral("filler"));
        QCOMPARE(FolderEntries(folder), expected);
    }

    void failedReplacementKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("full device") << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
        QTest::newRow("file size limit") << "limit" << QString::fromLocal8Bit(std::strerror(EFBIG));
        // clang-format on
    }
    void failedReplacementKeepsTheOldFile()
    {
        QFETCH(QString, failure);
        TempCwd cwd;
        const QString folder = cwd.File(QStringLiteral("device"));
        SmallDevice device(folder);
        if (failure == u"full" && !device.Mounted())
            QSKIP("mounting a small device needs the right to mount");
        const QString path = folder + QStringLiteral("/page.htm");
        WriteBytes(path, "old page");
        std::optional<FileSizeLimit> limit;
        if (failure == u"full")
            device.LeaveFree(1);
        else
            limit.emplace(rlim_t(kPage));

        const WriteResult result = ReplaceFile(path, QByteArray(3 * kPage, 'n'), FileRole::UserFile);
        limit.reset();
        QVERIFY(!result.ok);
        QTEST(result.error, "reason");
        QCOMPARE(ReadBytes(path), QByteArray("old page"));
        QStringList expected{QStringLiteral("page.htm")};
        if (failure == u"full")
            expected.prepend(QStringLiteral("filler"));
        QCOMPARE(FolderEntries(folder), expected);
    }

    void replacementKeepsPermissions()
    {
        TempCwd cwd;
        const QString kept = cwd.File(QStringLiteral("kept.htm"));
        WriteBytes(kept, "old");
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
        QVERIFY(ReplaceFile(kept, "new", FileRole::UserFile).ok);
        QCOMPARE(ModeOf(kept), mode_t(0640));

        // A new file gets what any new file gets: read and write as the umask allows.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        const QString made = cwd.File(QStringLiteral("made.htm"));
        QVERIFY(ReplaceFile(made, "new", FileRole::UserFile).ok);
        QCOMPARE(ModeOf(made), mode_t(0666 & ~mask));
        QCOMPARE(FolderEntries(cwd.Path()), (QStringList{QStringLiteral("kept.htm"), QStringLiteral("made.htm")}));
    }

    void scratchFilesAreTheWritersOwn_data()
    {
        QTest::addColumn<QString>("writer"); // "page" (given bits) or "copy" (the source's)
        QTest::addColumn<int>("bits");       // the page's or the source's; -1: none given
        QTest::addColumn<QString>("found");  // what stands under the name before
        QTest::addColumn<bool>("refused");
        // clang-format off
        QTest::newRow("a page of a private document") << "page" << 0600 << "nothing" << false;
        QTest::newRow("a page of a document its group may read") << "page" << 0640 << "nothing" << false;
        QTest::newRow("a page of an untitled document: the user's default") << "page" << -1 << "nothing" << false;
        QTest::newRow("a page over an open file of the writer's") << "page" << 0600 << "own 0666" << false;
        QTest::newRow("a page over another user's open file") << "page" << 0600 << "other's 0666" << false;
        QTest::newRow("a page over another user's file in a sticky folder") << "page" << 0600 << "sticky" << true;
        QTest::newRow("a copy over another user's open file") << "copy" << 0640 << "other's 0666" << false;
        // clang-format on
    }
    void scratchFilesAreTheWritersOwn()
    {
        QFETCH(QString, writer);
        QFETCH(int, bits);
        QFETCH(QString, found);
        QFETCH(bool, refused);
        if (found != u"nothing" && found != u"own 0666" && !IsRoot())
            QSKIP("a file of another user can only be made by root");
        TempCwd cwd;
        const QString path =
            cwd.File(writer == u"page" ? QStringLiteral("qv_media_temp.htm") : QStringLiteral("pic.gif"));
        const QString source = cwd.File(QStringLiteral("source/pic.gif"));
        WriteBytes(source, "new");
        if (bits >= 0)
            QCOMPARE(::chmod(QFile::encodeName(source).constData(), mode_t(bits)), 0);
        if (found != u"nothing") {
            WriteBytes(path, "planted");
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
            if (found != u"own 0666")
                QCOMPARE(::chown(QFile::encodeName(path).constData(), kOrdinaryUid + 1, kOrdinaryUid + 1), 0);
        }
        const ino_t inode = InodeOf(path);
        const std::optional<int> given = bits >= 0 ? std::optional<int>(bits) : std::nullopt;
        const auto write = [&] {
            if (writer == u"page")
                return ReplaceFile(path, "new", FileRole::ScratchFile, given).ok;
            ScriptedMessageService messages;
            messages.Answer(MsgAnswer::Yes); // "Overwrite"
            return CopyIntoFolder(source, cwd.Path(), messages) == CopyOutcome::Copied;
        };
        if (found == u"sticky") {
            // Only a file's owner may replace it in a folder such as /tmp: the writer, an ordinary
            // user, is refused, and the file stays as it was.
            QCOMPARE(::chmod(QFile::encodeName(cwd.Path()).constData(), 01777), 0);
            QVERIFY(AsOrdinaryUser([&write] { return !write(); }));
        } else {
            QVERIFY(write());
        }

        struct stat st {
        };
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        if (refused) {
            QCOMPARE(ReadBytes(path), QByteArray("planted"));
            QCOMPARE(st.st_mode & 07777, mode_t(0666));
            QCOMPARE(st.st_uid, uid_t(kOrdinaryUid + 1));
            QCOMPARE(st.st_ino, inode);
            return;
        }
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QCOMPARE(ReadBytes(path), QByteArray("new"));
        QCOMPARE(st.st_mode & 07777, bits >= 0 ? mode_t(bits) : 0666 & ~mask);
        QCOMPARE(st.st_uid, ::geteuid());
        QVERIFY(st.st_ino != inode);
    }

    // The file written before it takes its name needs no longer name than the target's own.
    void theLongestNameIsReplacedToo()
    {
        TempCwd cwd;
        const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".htm"); // 255 bytes
        WriteBytes(cwd.File(name), "old");
        const WriteResult result = ReplaceFile(cwd.File(name), "new", FileRole::UserFile);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(ReadBytes(cwd.File(name)), QByteArray("new"));
        QCOMPARE(FolderEntries(cwd.Path()), QStringList{name});
    }

    void onlyRegularFilesAreRewritten_data()
    {
        QTest::addColumn<QString>("kind");
        // clang-format off
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
        // clang-format on
    }
    void onlyRegularFilesAreRewritten()
    {
        QFETCH(QString, kind);
        TempCwd cwd;
        const QString path = cwd.File(QStringLiteral("qv~browser.qv"));
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path));
        for (const WriteResult &result :
             {WriteFromStart(path, QByteArray("record")), ReplaceFile(path, "page", FileRole::UserFile),
              ReplaceFile(path, "page", FileRole::ScratchFile)}) {
            QVERIFY(!result.ok);
            QCOMPARE(result.error, QStringLiteral("It is not a regular file."));
        }
        QCOMPARE(QFileInfo(path).isDir(), kind == u"folder");
    }

    // What is written under a name that is a symbolic link takes the link's place; the file the
    // link names (or the place it points to) is never written.
    void aLinkIsReplacedNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("after");
        for (const char *writer : {"preview page", "data file"}) {
            const bool rewrite = QByteArray(writer) == "data file";
            // A rewrite keeps what the file the link named held past the new bytes.
            // clang-format off
            QTest::addRow("%s: a link to a file", writer)
                << writer << "file" << QByteArray(rewrite ? "ab23456789" : "ab");
            QTest::addRow("%s: a link to nothing", writer) << writer << "dangling" << QByteArray("ab");
            QTest::addRow("%s: a link to a device", writer) << writer << "device" << QByteArray("ab");
            // clang-format on
        }
    }
    void aLinkIsReplacedNeverWrittenThrough()
    {
        QFETCH(QString, writer);
        QFETCH(QString, link);
        TempCwd cwd;
        const QString path = cwd.File(QStringLiteral("data.qv"));
        const QString target = cwd.File(QStringLiteral("elsewhere/x"));
        QDir().mkpath(cwd.File(QStringLiteral("elsewhere")));
        if (link == u"file")
            WriteBytes(target, "0123456789");
        QVERIFY(QFile::link(link == u"device" ? QStringLiteral("/dev/full") : target, path));

        const WriteResult result =
            writer == u"preview page" ? ReplaceFile(path, "ab", FileRole::ScratchFile) : WriteFromStart(path, "ab");
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(!QFileInfo(path).isSymLink());
        QTEST(ReadBytes(path), "after");
        QCOMPARE(ReadBytes(target), link == u"file" ? QByteArray("0123456789") : QByteArray("(missing)"));
    }

    // A user's file is written where its links lead; links that lead to no regular file are refused
    // and left as they are.
    void aUserFilesLinksMustLeadToAFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("a loop") << "data.htm" << QString::fromLocal8Bit(std::strerror(ELOOP));
        QTest::newRow("a folder") << "elsewhere" << "It is not a regular file.";
        QTest::newRow("a device") << "/dev/full" << "It is not a regular file.";
        // clang-format on
    }
    void aUserFilesLinksMustLeadToAFile()
    {
        QFETCH(QString, target);
        TempCwd cwd;
        QVERIFY(QDir().mkpath(cwd.File(QStringLiteral("elsewhere"))));
        const QString path = cwd.File(QStringLiteral("data.htm"));
        QVERIFY(QFile::link(target, path));
        const WriteResult result = ReplaceFile(path, "ab", FileRole::UserFile);
        QVERIFY(!result.ok);
        QTEST(result.error, "reason");
        QCOMPARE(QFileInfo(path).symLinkTarget(), QFileInfo(target).isAbsolute() ? target : cwd.File(target));
        QCOMPARE(FolderEntries(cwd.File(QStringLiteral("elsewhere"))), QStringList());
    }

    // A file with a second name is rewritten in place, so both names keep one file; when the write
    // fails the old bytes go back.
    void aFileWithOtherNamesIsRewrittenInPlace_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("limited"); // a file size limit below the content
        // clang-format off
        QTest::newRow("shorter content") << QByteArray("new") << false;
        QTest::newRow("longer content") << QByteArray(3 * kPage, 'n') << false;
        QTest::newRow("a failed write puts the old bytes back") << QByteArray(3 * kPage, 'n') << true;
        // clang-format on
    }
    void aFileWithOtherNamesIsRewrittenInPlace()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, limited);
        TempCwd cwd;
        const QString path = cwd.File(QStringLiteral("page.htm"));
        const QString other = cwd.File(QStringLiteral("other.htm"));
        const QByteArray old = QByteArray(kPage + 10, 'o');
        WriteBytes(path, old);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        const ino_t inode = InodeOf(path);
        std::optional<FileSizeLimit> limit;
        if (limited)
            limit.emplace(rlim_t(2 * kPage));
        for (const FileRole role : {FileRole::UserFile, FileRole::DataFile}) {
            const WriteResult result = ReplaceFile(path, content, role);
            QCOMPARE(result.ok, !limited);
            if (limited)
                QCOMPARE(result.error, QString::fromLocal8Bit(std::strerror(EFBIG)));
            QCOMPARE(ReadBytes(path), limited ? old : content);
            QCOMPARE(ReadBytes(other), limited ? old : content);
            QCOMPARE(InodeOf(path), inode);
        }
        QCOMPARE(FolderEntries(cwd.Path()), (QStringList{QStringLiteral("other.htm"), QStringLiteral("page.htm")}));
    }

    // The named new files of runs killed before their rename are removed by the next write into the
    // folder. Only names of their shape (".qv~", 16 lower-case hexadecimal digits, ".tmp") are: a
    // user's own ".qv~notes", and names that only look like it, stay; so does one another running
    // editor holds locked.
    void leftoversOfKilledRunsAreRemoved()
    {
        TempCwd cwd;
        const QStringList kept = {QStringLiteral(".qv~"),
                                  QStringLiteral(".qv~notes"),
                                  QStringLiteral(".qv~user.htm"),
                                  QStringLiteral(".qv~left1"),
                                  QStringLiteral(".qv~3w5e11264sgsg"),
                                  QStringLiteral(".qv~0123456789abcdef"),
                                  QStringLiteral(".qv~0123456789ABCDEF.tmp"),
                                  QStringLiteral(".qv~0123456789abcde.tmp"),
                                  QStringLiteral(".qv~0123456789abcdef0.tmp"),
                                  QStringLiteral(".qv~0123456789abcdeg.tmp"),
                                  QStringLiteral("qv~0123456789abcdef.tmp"),
                                  QStringLiteral(".qv~fedcba9876543210.tmp")}; // held by another editor
        for (const QString &name :
             kept + QStringList{QStringLiteral(".qv~0123456789abcdef.tmp"), QStringLiteral(".qv~0000000000000000.tmp")})
            WriteBytes(cwd.File(name), "the user's text");
        QFile held(cwd.File(kept.last()));
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        QVERIFY(ReplaceFile(cwd.File(QStringLiteral("page.htm")), "page", FileRole::UserFile).ok);
        QStringList expected = kept + QStringList{QStringLiteral("page.htm")};
        expected.sort();
        QCOMPARE(FolderEntries(cwd.Path()), expected);
    }

    // Where the file system has no unnamed files (FUSE), the new file has a name while it is written,
    // locked so that another editor's removal of leftovers leaves it alone.
    void aNamedNewFileIsLockedWhileItIsWritten()
    {
        const FuseMount fuse;
        if (!fuse.Unavailable().isEmpty())
            QSKIP(qPrintable(fuse.Unavailable()));
        const QString folder = fuse.MountPoint();
        const QString path = folder + QStringLiteral("/page.htm");
        WriteBytes(path, "old");
        QStringList during;
        bool lockedByWriter = false;
        const WriteResult result = ReplaceFileWith(path, [&](QFileDevice &file) {
            during = FolderEntries(folder);
            QFile named(folder + u'/' + during.value(0));
            lockedByWriter = named.open(QIODevice::ReadOnly) && ::flock(named.handle(), LOCK_EX | LOCK_NB) != 0;
            named.close();
            RemoveLeftovers(QFile::encodeName(folder));
            return WriteAll(file, "new");
        });
        QVERIFY2(result.ok, qPrintable(result.error));
        if (during.size() == 1)
            QSKIP("this FUSE file system keeps unnamed files: no name to lock");
        QCOMPARE(during.size(), 2);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\.qv~[0-9a-f]{16}\\.tmp$")).match(during.value(0)).hasMatch(),
                 qPrintable(during.join(u' ')));
        QVERIFY(lockedByWriter);
        QCOMPARE(ReadBytes(path), QByteArray("new"));
        QCOMPARE(FolderEntries(folder), QStringList{QStringLiteral("page.htm")});
    }

    void copyOverALinkAsksFirst_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("overwrite");
        // clang-format off
        QTest::newRow("a link to nothing: No keeps the link") << true << false;
        QTest::newRow("a link to nothing: Yes puts the copy in its place") << true << true;
        QTest::newRow("a link to another file: No keeps the link") << false << false;
        QTest::newRow("a link to another file: Yes puts the copy in its place") << false << true;
        // clang-format on
    }
    void copyOverALinkAsksFirst()
    {
        QFETCH(bool, dangling);
        QFETCH(bool, overwrite);
        TempCwd cwd;
        WriteBytes(cwd.File(QStringLiteral("pictures/logo.gif")), "GIF89a");
        QDir().mkpath(cwd.File(QStringLiteral("site")));
        const QString link = cwd.File(QStringLiteral("site/logo.gif"));
        const QString pointedAt = cwd.File(QStringLiteral("outside/logo.gif"));
        QDir().mkpath(cwd.File(QStringLiteral("outside")));
        if (!dangling)
            WriteBytes(pointedAt, "the user's own logo");
        QVERIFY(QFile::link(pointedAt, link));
        ScriptedMessageService messages;
        messages.Answer(overwrite ? MsgAnswer::Yes : MsgAnswer::No);

        const CopyOutcome outcome =
            CopyIntoFolder(cwd.File(QStringLiteral("pictures/logo.gif")), cwd.File(QStringLiteral("site")), messages);
        QCOMPARE(messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("This file already exists. Overwrite?"), MsgButtons::YesNo,
                              MsgIcon::Exclamation, QStringLiteral("Overwrite")}));
        // Nothing is ever written where the link points.
        QCOMPARE(ReadBytes(pointedAt), dangling ? QByteArray("(missing)") : QByteArray("the user's own logo"));
        if (overwrite) {
            QCOMPARE(outcome, CopyOutcome::Copied);
            QVERIFY(!QFileInfo(link).isSymLink());
            QCOMPARE(ReadBytes(link), QByteArray("GIF89a"));
        } else {
            QCOMPARE(outcome, CopyOutcome::NotReplaced);
            QCOMPARE(QFileInfo(link).symLinkTarget(), pointedAt);
        }
    }
};

QV_REGISTER_TEST(TstFileWrite)
#include "tst_filewrite.moc"
