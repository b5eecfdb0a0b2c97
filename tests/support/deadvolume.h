#pragma once
// Volumes that do not answer, for the tests of windows that must never freeze on one, and mount
// tables of the test's own, so that no test depends on the machine's mounts.
//
// A stopped FUSE mount (a FuseMount, its server stopped with SIGSTOP) does exactly what a dead
// network or FUSE mount does: whatever asks it waits. So does every other program on the machine
// that asks the mounts, so it stays stopped only for a moment: a watchdog process started before
// the stop resumes the server and unmounts it after kWatchdogSeconds even if the test hangs or is
// killed, and the destructor does it at once. Where no FUSE file system can be mounted (see
// fusemount.h), the stand-in is a folder listed in a mount table of the test's own whose questions
// block (through the volume gate) until the test ends.
#include "platform/mounttable.h"
#include "support/fusemount.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <sys/types.h>

// The process's mount table is read from a file holding these entries until the end of the scope.
class FakeMountTable
{
public:
    explicit FakeMountTable(const QList<MountEntry> &entries);
    ~FakeMountTable();
    FakeMountTable(const FakeMountTable &) = delete;
    FakeMountTable &operator=(const FakeMountTable &) = delete;

private:
    QTemporaryDir dir_;
};

class DeadVolume
{
public:
    enum class Kind { StandIn, StoppedFuse };
    static constexpr int kWatchdogSeconds = 8;

    // The rows of a test over both kinds: a column "fuse", false for the stand-in.
    static void AddRows();

    explicit DeadVolume(Kind kind);
    ~DeadVolume();
    DeadVolume(const DeadVolume &) = delete;
    DeadVolume &operator=(const DeadVolume &) = delete;

    // Why the volume could not be made here; empty when it is there.
    QString Unavailable() const { return fuse_ ? fuse_->Unavailable() : QString(); }
    // The volume's mount point, a folder of its own below a temporary folder.
    QString MountPoint() const { return mountPoint_; }
    // The volume stops answering.
    void Stop();
    // It answers again; the watchdog is called off.
    void Resume();
    // False when the watchdog had to resume the server: something waited on the stopped mount.
    bool StillStopped() const;

private:
    void EndWatchdog();

    QTemporaryDir dir_; // the stand-in's
    QString mountPoint_;
    std::unique_ptr<FakeMountTable> table_;
    std::optional<FuseMount> fuse_;
    pid_t watchdog_ = 0;
    struct Gate;
    std::shared_ptr<Gate> gate_;
};
