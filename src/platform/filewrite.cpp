#include "platform/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

namespace
{

// Writes all bytes at the device's position. Writing until the system refuses gives its reason
// (a full disk, a size limit) rather than a short count without one.
QString WriteAll(QFileDevice &file, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return QString();
}

// Puts the old bytes back: the copy renamed over the file, or else written in place.
void Restore(const QString &target, QTemporaryFile &copy, QFile &file, const QByteArray &old)
{
    if (!copy.fileName().isEmpty() &&
        std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) == 0) {
        copy.setAutoRemove(false); // it is the file now
        return;
    }
    if (file.seek(0) && WriteAll(file, old).isEmpty())
        file.resize(old.size());
}

} // namespace

WriteResult ReplaceFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails part-way at commit time (disk full) would still be
    // committed, replacing the old file with a cut one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    if (const QString why = WriteAll(file, content); !why.isEmpty()) {
        file.cancelWriting();
        return {false, why};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

WriteResult WriteFromStart(const QString &path, const QByteArray &content)
{
    const ReadResult old = ReadRegularFile(path, kDataFileSizeCap);
    if (!old.ok() && old.status != ReadStatus::Missing)
        return {false, old.error};
    // A link is followed: the file it names is rewritten, and the link stays.
    const QString target = old.ok() ? QFileInfo(path).canonicalFilePath() : QFileInfo(path).absoluteFilePath();

    // The old bytes are copied beside the file first: a full disk shows here, before anything of
    // the file has changed, and a write that fails later puts the copy back.
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!old.bytes.isEmpty()) {
        if (!copy.open())
            return {false, copy.errorString()};
        QFile writer(copy.fileName());
        if (!writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return {false, writer.errorString()};
        if (const QString why = WriteAll(writer, old.bytes); !why.isEmpty())
            return {false, why};
        writer.close();
        copy.setPermissions(QFile::permissions(target));
    }

    // ReadWrite keeps the bytes past the new content; WriteOnly would truncate.
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {false, file.errorString()};
    QString why = file.seek(0) ? WriteAll(file, content) : file.errorString();
    if (why.isEmpty())
        return {true, QString()};
    Restore(target, copy, file, old.bytes);
    return {false, why};
}
