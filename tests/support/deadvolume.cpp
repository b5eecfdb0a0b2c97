#include "support/deadvolume.h"

#include "platform/askvolume.h"
#include "platform/drivelist.h"

#include <QDir>
#include <QFile>
#include <QTest>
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

// A process of its own session, so it outlives this one even when the test run kills it: after
// the given time it resumes the server and unmounts the volume, with whichever of umount,
// fusermount3 and fusermount works here.
pid_t StartWatchdog(qint64 server, const QString &mountPoint, int seconds)
{
    const QByteArray script = "sleep \"$1\"; kill -CONT \"$2\"; umount -l \"$3\" 2>/dev/null || "
                              "fusermount3 -uz \"$3\" 2>/dev/null || exec fusermount -uz \"$3\"";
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
    // clang-format off
    QTest::newRow("stand-in") << false;
    QTest::newRow("stopped FUSE mount") << true;
    // clang-format on
}

DeadVolume::DeadVolume(Kind kind)
{
    // The volume holds what the test's windows would show of it.
    QString content;
    if (kind == Kind::StoppedFuse) {
        fuse_.emplace();
        mountPoint_ = fuse_->MountPoint();
        content = fuse_->Source();
    } else {
        content = mountPoint_ = dir_.filePath(QStringLiteral("volume"));
        table_ = std::make_unique<FakeMountTable>(
            QList<MountEntry>{{QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/vda1")},
                              {mountPoint_, QStringLiteral("fuse.sshfs"), QStringLiteral("user@host:/")}});
    }
    QDir().mkpath(content + QStringLiteral("/inside"));
    QFile(content + QStringLiteral("/page.htm")).open(QIODevice::WriteOnly);
}

void DeadVolume::Stop()
{
    if (fuse_) {
        watchdog_ = StartWatchdog(fuse_->ServerPid(), mountPoint_, kWatchdogSeconds);
        kill(pid_t(fuse_->ServerPid()), SIGSTOP);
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
    if (!fuse_)
        return true;
    // The state follows the command's name in parentheses: "T" while the server is stopped.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(fuse_->ServerPid()));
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
        gate_.reset();
    }
    if (fuse_) {
        EndWatchdog();
        kill(pid_t(fuse_->ServerPid()), SIGCONT);
    }
}

void DeadVolume::EndWatchdog()
{
    if (watchdog_ <= 0)
        return;
    // The watchdog and its sleep, a process group of their own once it has started.
    kill(-watchdog_, SIGKILL);
    kill(watchdog_, SIGKILL);
    waitpid(watchdog_, nullptr, 0);
    watchdog_ = 0;
}

DeadVolume::~DeadVolume()
{
    if (gate_)
        Resume();
    // Resumed and unmounted before the watchdog goes (the watchdog may have done it already).
    fuse_.reset();
    EndWatchdog();
}
