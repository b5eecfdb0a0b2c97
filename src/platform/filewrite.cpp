#include "platform/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kNotRegular = QStringLiteral("It is not a regular file.");

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A name for a new file beside the target, hidden and unlikely to be taken; short, so that a
// target whose name is as long as the system allows can be written too.
QByteArray TemporaryName(const QByteArray &folder)
{
    return folder + "/.qv~" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// An unnamed file can be given its name only through /proc.
bool CanNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// The file being written before it takes the target's name. It is unnamed (O_TMPFILE) where the file
// system allows, so a run killed while writing leaves nothing; elsewhere it has a hidden name that
// is removed when the write fails.
class NewFile
{
public:
    explicit NewFile(const QByteArray &folder) : folder_(folder)
    {
        if (CanNameUnnamedFiles())
            fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Any failure above is retried with a name: that attempt gives the reason that counts.
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            name_ = TemporaryName(folder);
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            error_ = errno;
            name_.clear();
        }
    }
    ~NewFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    int Fd() const { return fd_; }
    int Error() const { return error_; }

    // Gives the written file the target's name, replacing what stood there (a link itself, never
    // what it points to); 0 or the system's error.
    int RenameOver(const QByteArray &target)
    {
        if (name_.isEmpty() && !Link())
            return error_;
        if (std::rename(name_.constData(), target.constData()) != 0)
            return errno;
        name_.clear();
        return 0;
    }

private:
    bool Link()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = TemporaryName(folder_);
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

    QByteArray folder_;
    QByteArray name_; // "" while unnamed, or once renamed
    int fd_ = -1;
    int error_ = 0;
};

} // namespace

QString WriteAll(QFileDevice &file, const QByteArray &bytes)
{
    // Writing until the system refuses gives its reason (a full disk, a size limit) rather than a
    // short count without one.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return QString();
}

bool NameIsTaken(const QString &path)
{
    struct stat entry {
    };
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

WriteResult ReplaceFileWith(const QString &path, const std::function<QString(QFileDevice &)> &write)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    struct stat old {
    };
    const bool exists = ::lstat(target.constData(), &old) == 0;
    // A folder, a device or a pipe under the name is no file of ours to replace.
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        return {false, kNotRegular};

    NewFile file(QFile::encodeName(info.absolutePath()));
    if (file.Fd() < 0)
        return {false, SystemError(file.Error())};
    // A replaced file keeps its permissions; a new one (or one in a link's place) gets the usual.
    if (exists && S_ISREG(old.st_mode))
        ::fchmod(file.Fd(), old.st_mode & 07777);
    QFile device;
    if (!device.open(file.Fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return {false, device.errorString()};
    if (const QString why = write(device); !why.isEmpty())
        return {false, why};
    // On disk before it takes the name, so a crash never leaves the name on a cut file.
    if (::fsync(file.Fd()) != 0)
        return {false, SystemError(errno)};
    if (const int error = file.RenameOver(target); error != 0)
        return {false, SystemError(error)};
    return {true, QString()};
}

WriteResult ReplaceFile(const QString &path, const QByteArray &content)
{
    return ReplaceFileWith(path, [&content](QFileDevice &file) { return WriteAll(file, content); });
}

WriteResult WriteFromStart(const QString &path, const QByteArray &content)
{
    if (QFileInfo(path).isSymLink()) {
        // The bytes the file it names holds, if it is a regular file: what a rewrite in place
        // would have kept.
        QByteArray bytes = ReadRegularFile(path, kDataFileSizeCap).bytes;
        bytes.replace(0, std::min(bytes.size(), content.size()), content);
        return ReplaceFile(path, bytes);
    }
    const ReadResult old = ReadRegularFile(path, kDataFileSizeCap);
    if (!old.ok() && old.status != ReadStatus::Missing)
        return {false, old.error};

    // A link or a pipe put in the file's place since it was read is neither followed nor written.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return {false, SystemError(errno)};
    struct stat opened {
    };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {false, kNotRegular};
    }
    // ReadWrite keeps the bytes past the new content; WriteOnly would truncate.
    QFile file;
    if (!file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {false, file.errorString()};
    }
    const QString why = file.seek(0) ? WriteAll(file, content) : file.errorString();
    if (why.isEmpty())
        return {true, QString()};
    // The old bytes go back where they were; the file had room for them before.
    if (file.seek(0) && WriteAll(file, old.bytes).isEmpty())
        file.resize(old.bytes.size());
    return {false, why};
}
