#pragma once
// The mounted volumes as the kernel's mount table lists them (/proc/self/mountinfo). Reading the
// table asks no volume, so it stays safe on the main thread while a network or FUSE volume has
// stopped answering.
#include <QList>
#include <QString>

struct MountEntry {
    QString mountPoint;
    QString type;   // "ext4", "fuse.sshfs", ...
    QString source; // the device, share or folder mounted: "/dev/sda1", "host:/export", ...
};

// The entries of mountinfo text in its order; lines that are not entries are skipped. The table's
// escapes (a blank is "\040") are decoded.
QList<MountEntry> ParseMountInfo(const QByteArray &text);

// The process's mount table; empty when it cannot be read.
QList<MountEntry> ReadMountTable();

// Tests read a table of their own from that file instead; an empty path goes back to the
// process's table.
void SetMountTableFile(const QString &path);
