#include "platform/fileread.h"

#include <QFile>
#include <QFileInfo>

ReadResult ReadRegularFile(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadStatus::Missing;
        result.error = QStringLiteral("The file does not exist.");
        return result;
    }
    // exists() and isFile() follow symbolic links: a link to a regular file is read.
    if (!info.isFile()) {
        result.status = ReadStatus::NotRegular;
        result.error = QStringLiteral("It is not a regular file.");
        return result;
    }
    if (info.size() > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = QStringLiteral("The file is too large (%1 bytes; at most %2).").arg(info.size()).arg(maxBytes);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Unreadable;
        result.error = file.errorString();
        return result;
    }
    // The file may have grown since it was measured: never read past the cap.
    result.bytes = file.read(maxBytes + 1);
    if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.status = ReadStatus::TooLarge;
        result.error = QStringLiteral("The file is too large (at most %1 bytes).").arg(maxBytes);
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.status = ReadStatus::Unreadable;
        result.error = file.errorString();
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}
