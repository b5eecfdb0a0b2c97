#pragma once
// A FUSE file system for a test's duration: bindfs mirrors a folder onto another. FUSE keeps no
// unnamed files (O_TMPFILE), so writers there need a named new file. Where the machine cannot
// mount one (no /dev/fuse, no right to mount, no bindfs) Mounted() is false and Why() says why, for
// the test's skip. The mount always goes with the object (fusermount3 -uz, which does not wait).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/vfs.h>

class FuseMount
{
public:
    // Mirrors source onto mountPoint (both made when missing).
    FuseMount(const QString &source, const QString &mountPoint) : mountPoint_(mountPoint)
    {
        QDir().mkpath(source);
        QDir().mkpath(mountPoint);
        QProcess bindfs;
        bindfs.start(QStringLiteral("bindfs"), {source, mountPoint});
        if (!bindfs.waitForStarted()) {
            why_ = QStringLiteral("bindfs cannot be started");
            return;
        }
        // bindfs returns once the file system is mounted, or at once when it cannot be.
        if (!bindfs.waitForFinished(10000)) {
            bindfs.kill();
            bindfs.waitForFinished();
        }
        struct statfs fs {
        };
        constexpr long kFuseMagic = 0x65735546;
        mounted_ = ::statfs(QFile::encodeName(mountPoint).constData(), &fs) == 0 && long(fs.f_type) == kFuseMagic;
        if (!mounted_)
            why_ = QStringLiteral("no FUSE file system could be mounted here: %1")
                       .arg(QString::fromLocal8Bit(bindfs.readAllStandardError()).trimmed());
    }
    ~FuseMount()
    {
        if (!mounted_)
            return;
        QProcess unmount;
        unmount.start(QStringLiteral("fusermount3"), {QStringLiteral("-uz"), mountPoint_});
        unmount.waitForFinished(10000);
    }
    FuseMount(const FuseMount &) = delete;
    FuseMount &operator=(const FuseMount &) = delete;

    bool Mounted() const { return mounted_; }
    QString Why() const { return why_; }

private:
    QString mountPoint_;
    QString why_;
    bool mounted_ = false;
};
