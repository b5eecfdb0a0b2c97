#include "platform/filewrite.h"

#include <QFile>
#include <QSaveFile>

WriteResult ReplaceFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails part-way at commit time (disk full) would still be
    // committed, replacing the old file with a cut one. Writing until the system refuses also
    // gives the system's reason rather than a short count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    for (qint64 done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return {false, why};
        }
        done += written;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

WriteResult WriteFromStart(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // ReadWrite keeps the bytes past the new content; WriteOnly would truncate.
    if (!file.open(QIODevice::ReadWrite))
        return {false, file.errorString()};
    if (!file.seek(0) || file.write(content) != content.size() || !file.flush())
        return {false, file.errorString()};
    return {true, QString()};
}

bool ReadWholeFile(const QString &path, QByteArray &out, bool createMissing)
{
    out.clear();
    QFile file(path);
    if (!file.exists()) {
        if (createMissing) {
            QFile create(path);
            create.open(QIODevice::WriteOnly); // a folder that cannot take it still reads as empty
        }
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll();
    return true;
}

QByteArray ReadDataFile(const QString &path)
{
    QByteArray bytes;
    ReadWholeFile(path, bytes, true);
    return bytes;
}
