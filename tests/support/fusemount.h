#pragma once
// A FUSE file system for a test's duration: bindfs mirrors a folder onto another, both in a
// temporary folder of its own. FUSE keeps no unnamed files (O_TMPFILE), so writers there need a
// named new file; and its server is a process a test can stop, to make a mount that does not
// answer (see deadvolume.h).
//
// Where the machine cannot mount one (no bindfs or fusermount3, no /dev/fuse, a user who may not
// open it) Unavailable() says why, for the test's skip. The server runs in the foreground as this
// process's child; the mount goes with the object whatever happened: the server is resumed (a test
// may have stopped it), unmounted with fusermount3 -uz, which waits for no one, and waited for. If
// this process dies first, the server is told to end (and unmounts itself) as soon as it runs.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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

private:
    bool IsMounted() const;
    void Unmount();

    QTemporaryDir dir_;
    QString mountPoint_; // as the kernel's mount table spells it
    QString unavailable_;
    QProcess server_;
};
