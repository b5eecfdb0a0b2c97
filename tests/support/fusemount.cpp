#include "support/fusemount.h"

#include "platform/mounttable.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

FuseMount::FuseMount(const QString &parent) : dir_(parent + QStringLiteral("/fuse-XXXXXX"))
{
    if (!dir_.isValid()) {
        unavailable_ = QStringLiteral("no folder can be made in %1").arg(parent);
        return;
    }
    QDir(dir_.path()).mkdir(QStringLiteral("source"));
    QDir(dir_.path()).mkdir(QStringLiteral("mirror"));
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
    const bool mounted =
        QTest::qWaitFor([this] { return IsMounted() || server_.state() == QProcess::NotRunning; }, 10000) &&
        IsMounted();
    if (!mounted) {
        unavailable_ = QStringLiteral("bindfs cannot mount here: %1")
                           .arg(QString::fromLocal8Bit(server_.readAllStandardError()).trimmed());
        Unmount();
    }
}

FuseMount::~FuseMount()
{
    Unmount();
}

// Read from the kernel's mount table, which asks no volume: the server may be stopped.
bool FuseMount::IsMounted() const
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QList<MountEntry> entries = ParseMountInfo(table.readAll());
    return std::any_of(entries.cbegin(), entries.cend(), [this](const MountEntry &entry) {
        return entry.mountPoint == mountPoint_ && entry.type.startsWith(QLatin1String("fuse"));
    });
}

void FuseMount::Unmount()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(server_.processId()), SIGCONT);
    // Quietly: it may not be mounted (yet, or any more).
    QProcess unmount;
    unmount.start(QStringLiteral("fusermount3"), {QStringLiteral("-uz"), MountPoint()});
    unmount.waitForFinished(10000);
    if (!server_.waitForFinished(10000)) {
        server_.kill();
        server_.waitForFinished();
    }
}
