/*
 * Gives tests a real FUSE mount made by bindfs and removes it afterwards. IsFuseMounted reads the
 * process's mount table through ParseMountInfo and looks for a FUSE type at exactly that path;
 * UnmountFuse tries one unmount after another until that check finds nothing. FuseMount's
 * constructor makes the temporary folders, checks the tools and /dev/fuse, starts bindfs in the
 * foreground and waits for the mount to show in the table, setting unavailable_ on any failure.
 * Unmount, run on failure and by the destructor, resumes the server, unmounts, waits for the
 * server to end or kills it, and fails the test if the mount is still listed.
 */
#include "support/fusemount.h"

#include "platform/mounttable.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

bool IsFuseMounted(const QString &mountPoint)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QList<MountEntry> entries = ParseMountInfo(table.readAll());
    return std::any_of(entries.cbegin(), entries.cend(), [&mountPoint](const MountEntry &entry) {
        // Types such as "fuse.bindfs" or "fuse.sshfs" all begin with "fuse".
        return entry.mountPoint == mountPoint && entry.type.startsWith(QLatin1String("fuse"));
    });
}

bool UnmountFuse(const QString &mountPoint)
{
    // A mount that is already gone counts as unmounted, so repeated calls succeed.
    if (!IsFuseMounted(mountPoint))
        return true;
    // The detached unmount only runs as root, and even a zero result is checked against the table.
    if (geteuid() == 0 && ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH) == 0 &&
        !IsFuseMounted(mountPoint))
        return true;
    const QStringList lazy{QStringLiteral("-u"), QStringLiteral("-z")};
    const std::pair<const char *, QStringList> tries[] = {
        {"fusermount3", lazy}, {"fusermount", lazy}, {"umount", {QStringLiteral("-l")}}};
    // A program that is not installed is skipped; the exit code is ignored and only the table
    // decides, each try waiting up to 10000 ms.
    for (const auto &[program, options] : tries) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (path.isEmpty())
            continue;
        QProcess unmount;
        unmount.start(path, options + QStringList{mountPoint});
        unmount.waitForFinished(10000);
        if (!IsFuseMounted(mountPoint))
            return true;
    }
    return false;
}

FuseMount::FuseMount(const QString &parent) : dir_(parent + QStringLiteral("/fuse-XXXXXX"))
{
    if (!dir_.isValid()) {
        unavailable_ = QStringLiteral("no folder can be made in %1").arg(parent);
        return;
    }
    QDir(dir_.path()).mkdir(QStringLiteral("source"));
    QDir(dir_.path()).mkdir(QStringLiteral("mirror"));
    // Compared with mount table paths later, which name the resolved path rather than one through
    // a symbolic link.
    mountPoint_ = QFileInfo(MountPoint()).canonicalFilePath();
    for (const char *program : {"bindfs", "fusermount3"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            unavailable_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(program));
            return;
        }
    }
    if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
        unavailable_ = QStringLiteral("this machine has no /dev/fuse");
        return;
    }
    // A server left by a test run that was killed ends on its own (libfuse unmounts on SIGTERM).
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Only this user asks the mount; bindfs would otherwise ask for allow_other, which an ordinary
    // user may not have without user_allow_other in /etc/fuse.conf.
    server_.start(QStringLiteral("bindfs"),
                  {QStringLiteral("-f"), QStringLiteral("--no-allow-other"), Source(), MountPoint()});
    // The wait also ends when bindfs exits, so the table is checked once more: an ended server
    // with no mount is a failure.
    const bool mounted =
        QTest::qWaitFor([this] { return IsFuseMounted(mountPoint_) || server_.state() == QProcess::NotRunning; },
                        10000) &&
        IsFuseMounted(mountPoint_);
    if (!mounted) {
        unavailable_ = QStringLiteral("bindfs cannot mount here: %1")
                           .arg(QString::fromLocal8Bit(server_.readAllStandardError()).trimmed());
        // Stops the server that may still run and removes any mount it left.
        Unmount();
    }
}

FuseMount::~FuseMount()
{
    Unmount();
}

void FuseMount::Unmount()
{
    const bool running = server_.state() != QProcess::NotRunning;
    // A stopped server answers neither the unmount nor its own end, so it is resumed first.
    if (running)
        ::kill(pid_t(server_.processId()), SIGCONT);
    if (!skipUnmount_)
        UnmountFuse(mountPoint_);
    // The server ends once its mount is gone.
    if (running && !server_.waitForFinished(skipUnmount_ ? 0 : 10000)) {
        server_.kill();
        server_.waitForFinished();
    }
    // Checked after the server is gone, so a mount left by SkipUnmount or a failed unmount fails
    // the test.
    if (IsFuseMounted(mountPoint_))
        QTest::qFail(qPrintable(QStringLiteral("a FUSE mount is left behind at %1").arg(mountPoint_)), __FILE__,
                     __LINE__);
}
