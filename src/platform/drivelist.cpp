#include "platform/drivelist.h"

#include "platform/askvolume.h"
#include "platform/mounttable.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace
{

const QString kRoot = QStringLiteral("/");

bool IsPseudoVolume(const MountEntry &volume)
{
    static const QStringList pseudoTypes = {"proc",        "sysfs",      "devtmpfs", "devpts",  "cgroup",
                                            "cgroup2",     "securityfs", "pstore",   "debugfs", "tracefs",
                                            "mqueue",      "hugetlbfs",  "configfs", "fusectl", "bpf",
                                            "binfmt_misc", "autofs",     "efivarfs", "nsfs",    "rpc_pipefs"};
    static const QStringList systemFolders = {"/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock"};
    const auto under = [&volume](const QString &folder) { return IsWithinFolder(volume.mountPoint, folder); };
    // A disk names its device, a network share its host ("host:/export", "//server/share"), a
    // bind mount its folder; the runtime's own file systems name a word ("overlay", "lxcfs").
    const QString &source = volume.source;
    const bool namesPlace = source.startsWith(QLatin1Char('/')) || source.contains(QLatin1Char(':'));
    return std::any_of(systemFolders.cbegin(), systemFolders.cend(), under) || pseudoTypes.contains(volume.type) ||
           (!namesPlace && volume.type != QLatin1String("tmpfs"));
}

// Whether each path is a folder, from what the kernel already holds (a FUSE or network volume is
// not asked), without mounting an automount point.
QList<bool> AreFolders(const QStringList &paths)
{
    QList<bool> folders;
    for (const QString &path : paths) {
        struct statx status = {};
        folders.append(statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_STATX_DONT_SYNC | AT_NO_AUTOMOUNT,
                             STATX_TYPE, &status) == 0 &&
                       S_ISDIR(status.stx_mode));
    }
    return folders;
}

} // namespace

QStringList DriveRoots()
{
    QStringList candidates;
    for (const MountEntry &volume : ReadMountTable()) {
        if (volume.mountPoint != kRoot && !IsPseudoVolume(volume) && !candidates.contains(volume.mountPoint))
            candidates.append(volume.mountPoint);
    }
    // Single files mounted over a file are no drives. Where the kinds do not come back in time, every
    // mount point is listed: choosing one tells whether it answers.
    const std::optional<QList<bool>> folders = AskVolume<QList<bool>>(QStringLiteral("kinds of the mount points"),
                                                                      [candidates] { return AreFolders(candidates); });
    QStringList roots{kRoot};
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (!folders || folders->at(i))
            roots.append(candidates[i]);
    }
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

QString DriveOf(const QString &path)
{
    QString drive = kRoot;
    for (const MountEntry &volume : ReadMountTable()) {
        if (volume.mountPoint.size() > drive.size() && IsWithinFolder(path, volume.mountPoint))
            drive = volume.mountPoint;
    }
    return drive;
}

bool IsWithinFolder(const QString &path, const QString &folder)
{
    return folder == kRoot || path == folder || path.startsWith(folder + QLatin1Char('/'));
}
