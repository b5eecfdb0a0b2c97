#include "platform/fileread.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

ReadResult Failed(ReadStatus status, const QString &error)
{
    ReadResult result;
    result.status = status;
    result.error = error;
    return result;
}

ReadResult NotRegular()
{
    return Failed(ReadStatus::NotRegular, QStringLiteral("It is not a regular file."));
}

// At most limit bytes of the file. The buffer grows with what the file gives, from its measured
// size: that size is only a hint (a file may grow, and files of the system's own report 0), and a
// buffer the size of the cap would take hundreds of megabytes for every small file read.
bool ReadAtMost(QFile &file, qint64 limit, qint64 sizeHint, QByteArray &bytes)
{
    constexpr qint64 kFirstRoom = 4096;
    qint64 room = std::min(limit, std::max(sizeHint + 1, kFirstRoom));
    qint64 done = 0;
    for (;;) {
        bytes.resize(room);
        const qint64 got = file.read(bytes.data() + done, room - done);
        if (got < 0)
            return false;
        done += got;
        if (got == 0 || done == limit)
            break;
        if (done == room)
            room = std::min(limit, room * 2);
    }
    bytes.resize(done);
    return true;
}

} // namespace

ReadResult ReadRegularFile(const QString &path, qint64 maxBytes, Oversize oversize)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A link to nothing is no file to create either: creating it would write where it points.
        if (info.isSymLink())
            return NotRegular();
        return Failed(ReadStatus::Missing, QStringLiteral("The file does not exist."));
    }
    // exists() and isFile() follow symbolic links: a link to a regular file is read.
    if (!info.isFile())
        return NotRegular();
    if (oversize == Oversize::Refuse && info.size() > maxBytes)
        return Failed(ReadStatus::TooLarge,
                      QStringLiteral("The file is too large (%1 bytes; at most %2).").arg(info.size()).arg(maxBytes));
    // Opened without blocking and checked again once open: a pipe put in the file's place since
    // it was looked at can neither block the opening nor be read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(ReadStatus::Unreadable, QString::fromLocal8Bit(strerror(errno)));
    struct stat opened {
    };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return NotRegular();
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(ReadStatus::Unreadable, file.errorString());
    }
    ReadResult result;
    // The file may have grown since it was measured: never read past the cap.
    if (!ReadAtMost(file, oversize == Oversize::Refuse ? maxBytes + 1 : maxBytes, opened.st_size, result.bytes))
        return Failed(ReadStatus::Unreadable, file.errorString());
    if (result.bytes.size() > maxBytes)
        return Failed(ReadStatus::TooLarge, QStringLiteral("The file is too large (at most %1 bytes).").arg(maxBytes));
    result.status = ReadStatus::Ok;
    return result;
}

QByteArray ReadDataFile(const QString &path, qint64 maxBytes)
{
    ReadResult read = ReadRegularFile(path, maxBytes, Oversize::ReadHead);
    if (read.status == ReadStatus::Missing) {
        QFile create(path);
        create.open(QIODevice::WriteOnly); // a folder that cannot take it still reads as empty
    }
    return read.bytes;
}
