#pragma once
// The file a replacement writes before it takes the target's name. It lies in the target's folder
// (a rename never crosses file systems) and is unnamed (O_TMPFILE) where the file system allows, so
// a run killed while writing leaves nothing. It gets a name only to be renamed over the target (at
// once), or, where the file system has no unnamed files (FUSE, some network file systems), for the
// whole write. That name has a shape no user gives a file by chance: ".qv~", 16 lower-case
// hexadecimal digits and ".tmp".
//
// It is locked (flock) from its creation until it is closed, so a named one that a killed run left
// behind can be told from one that another running editor is writing: RemoveLeftovers removes only
// those it can lock, and only names of that shape. A named file that is not renamed is removed while
// the lock is still held.
#include <QByteArray>
#include <QString>

class NewFile
{
public:
    // mode is the new file's mode before the caller sets the final one (umask applies).
    NewFile(const QByteArray &folder, int mode);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    int Fd() const { return fd_; }
    int Error() const { return error_; } // why Fd() is -1

    // Gives the written file the target's name, replacing what stood there (a link itself, never
    // what it points to); 0 or the system's error.
    int RenameOver(const QByteArray &target);

private:
    bool Link();

    QByteArray folder_;
    QByteArray name_; // "" while unnamed, or once renamed
    int fd_ = -1;
    int error_ = 0;
};

// Removes the hidden files of unfinished replacements from the folder: those no running editor
// holds locked (a run killed before its rename left them). Every write into a folder does it first.
void RemoveLeftovers(const QByteArray &folder);
// The same for the folder of a file the editor opens, so that what a killed run left beside a
// document does not wait for the next save there.
void RemoveLeftoversBeside(const QString &file);
