#pragma once
// A FUSE file system for a test's duration: bindfs mirrors a folder onto another, both in a
// temporary folder of its own. FUSE keeps no unnamed files (O_TMPFILE), so writers there need a
// named new file; and its server is a process a test can stop, to make a mount that does not
// answer (see deadvolume.h).
//
// Where the machine cannot mount one (no bindfs or fusermount3, no /dev/fuse, a user who may not
// open it) Unavailable() says why, for the test's skip. The server runs in the foreground as this
// process's child; the mount goes with the object whatever happened: the server is resumed (a test
// may have stopped it), the mount unmounted (UnmountFuse) and the server waited for. A mount still
// listed after that fails the running test, which names it: it would be left on the machine. If
// this process dies first, the server is told to end (and unmounts itself) as soon as it runs.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Whether the kernel's mount table lists a FUSE mount at that path (as the table spells it). The
// table asks no volume: a stopped server blocks nothing here.
bool IsFuseMounted(const QString &mountPoint);

// Unmounts the FUSE mount at that path with what works on this system, and checks the mount table
// after each try; true once the mount is gone. As root the kernel is asked directly; otherwise
// fusermount3 and fusermount, which read /etc/mtab on some versions and find nothing where a
// minimal system has none, then util-linux's umount, which lets a user unmount their own FUSE
// mounts. Each is lazy: nothing waits on the mount.
bool UnmountFuse(const QString &mountPoint);

class FuseMount
{
public:
    // A new temporary folder in parent: "source", mirrored onto "mirror".
    explicit FuseMount(const QString &parent = QDir::tempPath());
    ~FuseMount();
    FuseMount(const FuseMount &) = delete;
    FuseMount &operator=(const FuseMount &) = delete;

    // Why no file system is mounted; empty when it is.
    QString Unavailable() const { return unavailable_; }
    QString Source() const { return dir_.filePath(QStringLiteral("source")); }
    QString MountPoint() const { return dir_.filePath(QStringLiteral("mirror")); }
    // The FUSE server's process id.
    qint64 ServerPid() const { return server_.processId(); }
    // The mount is not unmounted at the end, as if the unmount had failed: shows that the check
    // fails the test.
    void SkipUnmount() { skipUnmount_ = true; }

private:
    void Unmount();

    QTemporaryDir dir_;
    QString mountPoint_; // as the kernel's mount table spells it
    QString unavailable_;
    QProcess server_;
    bool skipUnmount_ = false;
};
