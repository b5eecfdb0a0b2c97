#include "platform/newfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char kPrefix[] = ".qv~";
constexpr char kSuffix[] = ".tmp";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;
constexpr std::size_t kDigits = 16; // a 64-bit number

QByteArray RandomName(const QByteArray &folder)
{
    return folder + '/' + kPrefix +
           QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(kDigits, '0') + kSuffix;
}

bool IsNewFileName(const char *name)
{
    if (std::strlen(name) != kPrefixLength + kDigits + kSuffixLength ||
        std::strncmp(name, kPrefix, kPrefixLength) != 0 || std::strcmp(name + kPrefixLength + kDigits, kSuffix) != 0)
        return false;
    const char *digits = name + kPrefixLength;
    return std::all_of(digits, digits + kDigits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// An unnamed file can be given its name only through /proc.
bool CanNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Locks the file for as long as fd is open. False only when another process holds the lock; a file
// system without locks leaves the file unlocked, and RemoveLeftovers then cannot lock it either.
bool Lock(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace

NewFile::NewFile(const QByteArray &folder, int mode) : folder_(folder)
{
    if (CanNameUnnamedFiles()) {
        fd_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd_ >= 0)
            Lock(fd_); // before it ever has a name
    }
    // Any failure above is retried with a name: that attempt gives the reason that counts.
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
        const QByteArray name = RandomName(folder);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            error_ = errno;
            if (errno == EEXIST)
                continue;
            return;
        }
        // Another editor removing leftovers may have taken the file between its creation and the
        // lock: then the name no longer leads to it, and another name is tried.
        struct stat opened {
        };
        struct stat named {
        };
        if (Lock(fd) && ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
            SameFile(opened, named)) {
            fd_ = fd;
            name_ = name;
            return;
        }
        ::close(fd);
        error_ = EEXIST;
    }
}

NewFile::~NewFile()
{
    // Removed while still locked, so no one else removes a file of that name meanwhile.
    if (!name_.isEmpty())
        ::unlink(name_.constData());
    if (fd_ >= 0)
        ::close(fd_);
}

bool NewFile::Link()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = RandomName(folder_);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    error_ = errno;
    return false;
}

int NewFile::RenameOver(const QByteArray &target)
{
    if (name_.isEmpty() && !Link())
        return error_;
    if (std::rename(name_.constData(), target.constData()) != 0)
        return errno;
    name_.clear();
    return 0;
}

void RemoveLeftoversBeside(const QString &file)
{
    RemoveLeftovers(QFile::encodeName(QFileInfo(file).absolutePath()));
}

void RemoveLeftovers(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!IsNewFileName(entry->d_name))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {
        };
        struct stat named {
        };
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}
