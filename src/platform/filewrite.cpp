#include "platform/filewrite.h"

#include "platform/datafiles.h"
#include "platform/fileattributes.h"
#include "platform/newfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kNotRegular = QStringLiteral("It is not a regular file.");
const QString kFolderRefuses = QStringLiteral("Its folder does not allow new files");

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The errors of a folder or a file that the user's rights (or an immutable flag) refuse.
bool Refused(int error)
{
    return error == EACCES || error == EPERM;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

private:
    int fd_;
};

// Reads bytes.size() bytes from the file's first byte; "" or the system's reason.
QString ReadFromStart(int fd, QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? SystemError(errno) : QStringLiteral("The file became shorter while it was read.");
        done += got;
    }
    return QString();
}

// Writes bytes from the file's first byte; "" or the system's reason.
QString WriteFromFirstByte(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return SystemError(written < 0 ? errno : EIO);
        done += written;
    }
    return QString();
}

// Where a write goes and what stands there.
struct Target {
    QByteArray path;     // the name, or the file a user file's links lead to
    bool exists = false; // a regular file stands there (else nothing, or a link that is replaced)
    struct stat old {
    };               // that file's
    QString refusal; // set when nothing may be written
};

Target Resolve(const QString &path, FileRole role)
{
    Target t;
    t.path = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat entry {
    };
    if (::lstat(t.path.constData(), &entry) != 0)
        return t; // nothing there; a missing folder is reported by the write
    if (S_ISLNK(entry.st_mode)) {
        if (role != FileRole::UserFile)
            return t;
        if (::stat(t.path.constData(), &entry) != 0) {
            // A chain that leads nowhere is itself replaced; a loop is refused.
            if (errno != ENOENT)
                t.refusal = SystemError(errno);
            return t;
        }
        if (!S_ISREG(entry.st_mode)) {
            t.refusal = kNotRegular;
            return t;
        }
        char *final = ::realpath(t.path.constData(), nullptr);
        if (!final) {
            t.refusal = SystemError(errno);
            return t;
        }
        t.path = final;
        std::free(final);
    } else if (!S_ISREG(entry.st_mode)) {
        t.refusal = kNotRegular;
        return t;
    }
    t.exists = true;
    t.old = entry;
    return t;
}

// Why the user may not write the existing file: the system's own check, with the real ids.
QString WriteRefusal(const Target &t)
{
    if (::access(t.path.constData(), W_OK) == 0)
        return QString();
    const int error = errno;
    if (error != EACCES)
        return SystemError(error);
    QString why = (t.old.st_mode & 0222) == 0 ? QStringLiteral("The file is read-only")
                                              : QStringLiteral("You do not have permission to change the file");
    if (::access(FolderOf(t.path).constData(), W_OK) != 0)
        why += QStringLiteral(", and its folder does not allow new files");
    return why + u'.';
}

// Gives the new file the old one's owner and group where it got others; false when the system
// refuses.
bool GiveOwner(int fd, const struct stat &old)
{
    struct stat made {
    };
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return true;
    return ::fchown(fd, made.st_uid == old.st_uid ? uid_t(-1) : old.st_uid,
                    made.st_gid == old.st_gid ? gid_t(-1) : old.st_gid) == 0;
}

// Rewrites the file from its first byte: it keeps its inode, so its owner, group, mode and other
// names. Its old bytes are kept to put back when the write fails. context, when set, says why the
// file is not replaced instead.
WriteResult RewriteInPlace(const Target &t, const QByteArray &content, const QString &context = QString())
{
    const auto failed = [&context](const QString &why) {
        return WriteResult{false, context.isEmpty()
                                      ? why
                                      : context + QStringLiteral(", and rewriting the file in place failed: ") + why};
    };
    // The name leads to a regular file (the target is resolved): a link or a pipe put there since
    // is neither followed nor opened for good.
    const int fd = ::open(t.path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(SystemError(errno));
    const Descriptor closer(fd);
    struct stat opened {
    };
    if (::fstat(fd, &opened) != 0)
        return failed(SystemError(errno));
    if (!S_ISREG(opened.st_mode))
        return failed(kNotRegular);
    if (opened.st_size > kDocumentSizeCap)
        return failed(QStringLiteral("It is too large to be rewritten in place with its old content kept."));
    QByteArray old(qsizetype(opened.st_size), Qt::Uninitialized);
    if (const QString why = ReadFromStart(fd, old); !why.isEmpty())
        return failed(why);

    QString why = WriteFromFirstByte(fd, content);
    if (why.isEmpty() && content.size() < old.size() && ::ftruncate(fd, off_t(content.size())) != 0)
        why = SystemError(errno);
    if (why.isEmpty() && ::fsync(fd) != 0)
        why = SystemError(errno);
    if (why.isEmpty())
        return {true, QString()};
    // The old bytes go back where they were; the file had room for them before.
    QString back = WriteFromFirstByte(fd, old);
    if (back.isEmpty() && ::ftruncate(fd, off_t(old.size())) != 0)
        back = SystemError(errno);
    if (back.isEmpty() && ::fsync(fd) != 0)
        back = SystemError(errno);
    if (!back.isEmpty())
        why += QStringLiteral(" (and the old content could not be put back: %1)").arg(back);
    return failed(why);
}

// The one writer. content is what write writes; a user's or data file rewritten in place needs it
// (a scratch file never is).
WriteResult Replace(const Target &t, FileRole role, const std::function<QString(QFileDevice &)> &write,
                    const QByteArray *content, std::optional<int> permissions = std::nullopt)
{
    if (!t.refusal.isEmpty())
        return {false, t.refusal};
    const bool keep = t.exists && role != FileRole::ScratchFile;
    if (keep) {
        if (const QString why = WriteRefusal(t); !why.isEmpty())
            return {false, why};
        if (t.old.st_nlink > 1)
            return RewriteInPlace(t, *content);
    }
    const QByteArray folder = FolderOf(t.path);
    RemoveLeftovers(folder);
    // A file stays private until it has its final mode; one without a mode to take gets the usual.
    const bool scratch = role == FileRole::ScratchFile;
    NewFile file(folder, (scratch ? permissions.has_value() : t.exists) ? 0600 : 0666);
    if (file.Fd() < 0) {
        if (!Refused(file.Error()))
            return {false, SystemError(file.Error())};
        if (keep)
            return RewriteInPlace(t, *content, kFolderRefuses);
        return {false, kFolderRefuses + u'.'};
    }
    if (scratch && permissions) {
        ::fchmod(file.Fd(), *permissions & 0777);
    } else if (keep) {
        if (!GiveOwner(file.Fd(), t.old))
            return RewriteInPlace(t, *content);
        ::fchmod(file.Fd(), t.old.st_mode & 07777); // after the owner, whose change clears set-id bits
        // The ACL comes after the mode: where there is one, the mode's group bits are its mask, not
        // the rights of the file's group.
        if (!CopyAttributes(t.path, file.Fd()))
            return RewriteInPlace(t, *content);
    }
    QFile device;
    if (!device.open(file.Fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return {false, device.errorString()};
    if (const QString why = write(device); !why.isEmpty())
        return {false, why};
    // On disk before it takes the name, so a crash never leaves the name on a cut file.
    if (::fsync(file.Fd()) != 0)
        return {false, SystemError(errno)};
    const int error = file.RenameOver(t.path);
    if (error == 0)
        return {true, QString()};
    // A folder whose sticky bit lets only a file's owner replace it.
    if (keep && Refused(error))
        return RewriteInPlace(t, *content);
    return {false, SystemError(error)};
}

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

WriteResult ReplaceFile(const QString &path, const QByteArray &content, FileRole role, std::optional<int> permissions)
{
    return Replace(
        Resolve(path, role), role, [&content](QFileDevice &file) { return WriteAll(file, content); }, &content,
        permissions);
}

WriteResult ReplaceFileWith(const QString &path, const std::function<QString(QFileDevice &)> &write,
                            std::optional<int> permissions)
{
    return Replace(Resolve(path, FileRole::ScratchFile), FileRole::ScratchFile, write, nullptr, permissions);
}

WriteResult WriteFromStart(const QString &path, const QByteArray &content)
{
    // What the file held, or the file a link in its place names, if that is a regular file.
    const ReadResult old = ReadRegularFile(path, kDataFileSizeCap);
    if (!old.ok() && old.status != ReadStatus::Missing && !QFileInfo(path).isSymLink())
        return {false, old.error};
    QByteArray bytes = content;
    if (old.ok() && old.bytes.size() > content.size())
        bytes += QByteArrayView(old.bytes).sliced(content.size());
    return ReplaceFile(path, bytes, FileRole::DataFile);
}
