#pragma once
// Which file a name stands for, as the system tells files apart: by device and inode, so two
// spellings of one path, or two hard links of one file, give the same file; and when it was last
// modified, so a file rewritten under the same name can be told from the one that was there.
#include <QString>
#include <QtGlobal>
#include <optional>

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modified = 0; // nanoseconds

    bool IsSameFile(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
    // The same file, unchanged.
    bool operator==(const FileIdentity &) const = default;
};

// What a name stood for when its volume was last asked: the entry under the name and the file it
// leads to through its links (the same file for a name that is no link).
struct NameIdentity {
    std::optional<FileIdentity> entry;
    std::optional<FileIdentity> file;
    // The permission bits of the file it leads to, when that is a regular file.
    std::optional<int> permissions;

    // True when the name stood for that file, as its entry or through its links.
    bool NamesFile(const FileIdentity &other) const
    {
        return (entry && entry->IsSameFile(other)) || (file && file->IsSameFile(other));
    }
};

// The entry at path itself: a symbolic link there is the link, not what it names. Empty when there
// is none.
std::optional<FileIdentity> IdentityOfEntry(const QString &path);
// True when the name is taken, by a file, a folder or a symbolic link (one that points nowhere
// too): writing there replaces something, so the user is asked first.
inline bool NameIsTaken(const QString &path)
{
    return IdentityOfEntry(path).has_value();
}
// The file that path leads to through its links. Empty when it leads nowhere.
std::optional<FileIdentity> IdentityOfFile(const QString &path);
// Both. Asks the volume on the calling thread (see volumecheck.h for the main thread's way).
NameIdentity IdentityOfName(const QString &path);
