#include "support/deadvolume.h"

#include "platform/askvolume.h"
#include "platform/drivelist.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// As the kernel writes a path in its mount table.
QByteArray Escaped(const QString &field)
{
    QByteArray escaped;
    for (const char c : QFile::encodeName(field)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            escaped += '\\' + QByteArray::number(int(c), 8).rightJustified(3, '0');
        else
            escaped += c;
    }
    return escaped;
}

// Whether the mount table the kernel shows this process lists the mount point.
bool KernelLists(const QString &mountPoint)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QList<MountEntry> entries = ParseMountInfo(table.readAll());
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&mountPoint](const MountEntry &entry) { return entry.mountPoint == mountPoint; });
}

// A process of its own session, so it outlives this one even when the test run kills it: after
// the given time it resumes the server and unmounts the volume.
pid_t StartWatchdog(qint64 server, const QString &mountPoint, int seconds)
{
    const QByteArray script = "sleep \"$1\"; kill -CONT \"$2\"; exec fusermount3 -uz \"$3\"";
    const QByteArray wait = QByteArray::number(seconds);
    const QByteArray pid = QByteArray::number(server);
    const QByteArray path = QFile::encodeName(mountPoint);
    const char *argv[] = {
        "sh", "-c", script.constData(), "watchdog", wait.constData(), pid.constData(), path.constData(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        execv("/bin/sh", const_cast<char **>(argv));
        _exit(127);
    }
    return child;
}

} // namespace

FakeMountTable::FakeMountTable(const QList<MountEntry> &entries)
{
    QByteArray text;
    int id = 20;
    for (const MountEntry &entry : entries) {
        const QByteArray number = QByteArray::number(++id);
        text += number + " 1 0:" + number + " / " + Escaped(entry.mountPoint) + " rw,relatime shared:" + number +
                " - " + Escaped(entry.type) + ' ' + Escaped(entry.source) + " rw\n";
    }
    const QString path = dir_.filePath(QStringLiteral("mountinfo"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        QTest::qFail("the mount table could not be written", __FILE__, __LINE__);
    SetMountTableFile(path);
}

FakeMountTable::~FakeMountTable()
{
    SetMountTableFile(QString());
}

struct DeadVolume::Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

void DeadVolume::AddRows()
{
    QTest::addColumn<bool>("fuse");
    QTest::newRow("stand-in") << false;
    QTest::newRow("stopped FUSE mount") << true;
}

DeadVolume::DeadVolume(Kind kind) : kind_(kind)
{
    QDir(dir_.path()).mkpath(QStringLiteral("source/inside"));
    QFile(dir_.filePath(QStringLiteral("source/page.htm"))).open(QIODevice::WriteOnly);
    mountPoint_ = dir_.filePath(QStringLiteral("volume"));
    if (kind == Kind::StoppedFuse) {
        QDir(dir_.path()).mkdir(QStringLiteral("volume"));
        MountFuse();
    } else {
        // The stand-in's folder holds what the mounted volume would show.
        QDir(dir_.path()).rename(QStringLiteral("source"), QStringLiteral("volume"));
        table_ = std::make_unique<FakeMountTable>(
            QList<MountEntry>{{QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/vda1")},
                              {mountPoint_, QStringLiteral("fuse.sshfs"), QStringLiteral("user@host:/")}});
    }
}

void DeadVolume::MountFuse()
{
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
    server_.start(QStringLiteral("bindfs"),
                  {QStringLiteral("-f"), dir_.filePath(QStringLiteral("source")), mountPoint_});
    const bool mounted =
        QTest::qWaitFor([this] { return IsMounted() || server_.state() == QProcess::NotRunning; }, 10000) &&
        IsMounted();
    if (!mounted) {
        unavailable_ = QStringLiteral("bindfs cannot mount here: %1")
                           .arg(QString::fromLocal8Bit(server_.readAllStandardError()).trimmed());
        server_.kill();
        server_.waitForFinished();
    }
}

bool DeadVolume::IsMounted() const
{
    return KernelLists(mountPoint_);
}

void DeadVolume::Stop()
{
    if (kind_ == Kind::StoppedFuse) {
        watchdog_ = StartWatchdog(server_.processId(), mountPoint_, kWatchdogSeconds);
        kill(pid_t(server_.processId()), SIGSTOP);
        return;
    }
    gate_ = std::make_shared<Gate>();
    SetVolumeGate([gate = gate_, folder = mountPoint_](const QString &key) {
        if (!IsWithinFolder(key, folder))
            return;
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&gate] { return gate->open; });
    });
}

bool DeadVolume::StillStopped() const
{
    if (kind_ != Kind::StoppedFuse)
        return true;
    // The state follows the command's name in parentheses: "T" while the server is stopped.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(server_.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && line.mid(end + 2, 1) == "T";
}

void DeadVolume::Resume()
{
    if (gate_) {
        SetVolumeGate({});
        {
            const std::lock_guard lock(gate_->mutex);
            gate_->open = true;
        }
        gate_->opened.notify_all();
    }
    if (server_.state() == QProcess::NotRunning)
        return;
    kill(pid_t(server_.processId()), SIGCONT);
    // Quietly: the watchdog may have unmounted it already.
    QProcess unmount;
    unmount.start(QStringLiteral("fusermount3"), {QStringLiteral("-uz"), mountPoint_});
    unmount.waitForFinished();
    if (!server_.waitForFinished(10000)) {
        server_.kill();
        server_.waitForFinished();
    }
}

DeadVolume::~DeadVolume()
{
    Resume();
    if (watchdog_ > 0) {
        // The watchdog and its sleep, a process group of their own once it has started.
        kill(-watchdog_, SIGKILL);
        kill(watchdog_, SIGKILL);
        waitpid(watchdog_, nullptr, 0);
    }
}
