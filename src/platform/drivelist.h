#pragma once
// The drive list of the file windows: the mounted volumes, "/" first and the others sorted. Left
// out are the kernel's and the runtime's own file systems (those mounted under /proc, /sys, /dev
// and /run, and those that name no device, share or folder as their source, a RAM disk aside) and
// single files mounted over a file (such as a container's /etc/hosts). The list comes from the
// mount table and asks no volume on the calling thread: a volume that has stopped answering is
// listed all the same, and choosing it is what finds out.
#include <QString>
#include <QStringList>

QStringList DriveRoots();

// The mount point of the volume that holds path (a full path), from the mount table alone: the
// longest one path lies within, "/" when the table names none.
QString DriveOf(const QString &path);

// True when path is the folder itself or lies below it.
bool IsWithinFolder(const QString &path, const QString &folder);
