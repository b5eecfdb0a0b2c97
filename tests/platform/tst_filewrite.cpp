// Rewriting a data file from its first byte: the tail past the new content stays, and a write that
// fails (a full device, a file size limit, something that is no regular file) reports the system's
// reason and leaves the old bytes readable. Copies never write through a link to nothing unasked.
#include "platform/filecopy.h"
#include "platform/filewrite.h"
#include "support/bytes.h"
#include "support/scripted.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <cstring>
#include <optional>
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
        QTest::newRow("shorter content keeps the old tail")
            << QByteArray("0123456789") << QByteArray("ab") << QByteArray("ab23456789");
        QTest::newRow("longer content grows the file")
            << QByteArray("0123") << QByteArray("abcdefgh") << QByteArray("abcdefgh");
        QTest::newRow("a missing file is created") << QByteArray("(missing)") << QByteArray("abc") << QByteArray("abc");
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
        QTest::newRow("full device: no room for the copy") << "full:0" << 2 * kPage << full;
        QTest::newRow("full device: no room to grow after the copy") << "full:2" << 3 * kPage << full;
        QTest::newRow("file size limit while growing")
            << "limit" << 3 * kPage << QString::fromLocal8Bit(std::strerror(EFBIG));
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

    void onlyRegularFilesAreRewritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a device") << "device";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to nothing") << "dangling";
    }
    void onlyRegularFilesAreRewritten()
    {
        QFETCH(QString, kind);
        TempCwd cwd;
        const QString path = cwd.File(QStringLiteral("qv~browser.qv"));
        if (kind == u"device")
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        else if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(cwd.File(QStringLiteral("elsewhere/x")), path));
        const WriteResult result = WriteFromStart(path, QByteArray("record"));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("It is not a regular file."));
        QVERIFY(!QFile::exists(cwd.File(QStringLiteral("elsewhere/x"))));
    }

    void copyOverALinkToNothingAsksFirst_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("No keeps the link") << false;
        QTest::newRow("Yes puts the copy in its place") << true;
    }
    void copyOverALinkToNothingAsksFirst()
    {
        QFETCH(bool, overwrite);
        TempCwd cwd;
        WriteBytes(cwd.File(QStringLiteral("pictures/logo.gif")), "GIF89a");
        QDir().mkpath(cwd.File(QStringLiteral("site")));
        const QString link = cwd.File(QStringLiteral("site/logo.gif"));
        const QString pointedAt = cwd.File(QStringLiteral("outside/logo.gif"));
        QDir().mkpath(cwd.File(QStringLiteral("outside")));
        QVERIFY(QFile::link(pointedAt, link));
        ScriptedMessageService messages;
        messages.Answer(overwrite ? MsgAnswer::Yes : MsgAnswer::No);

        const CopyOutcome outcome =
            CopyIntoFolder(cwd.File(QStringLiteral("pictures/logo.gif")), cwd.File(QStringLiteral("site")), messages);
        QCOMPARE(messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("This file already exists. Overwrite?"), MsgButtons::YesNo,
                              MsgIcon::Exclamation, QStringLiteral("Overwrite")}));
        QVERIFY(!QFile::exists(pointedAt)); // nothing is ever written where the link points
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
