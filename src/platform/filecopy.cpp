#include "platform/filecopy.h"

#include "platform/messageservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{

bool CopyThroughTemporary(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

} // namespace

QString DocumentFolder(const QString &docPath, const QString &docTitle)
{
    const QString folder = docPath.left(qMax(qsizetype(0), docPath.size() - docTitle.size()));
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

CopyOutcome CopyIntoFolder(const QString &sourcePath, const QString &folder, MessageService &messages)
{
    const QFileInfo source(sourcePath);
    if (sourcePath.isEmpty() || !source.isFile())
        return CopyOutcome::Failed;
    const QFileInfo target(QDir(folder).filePath(source.fileName()));
    // A link to nothing is an entry of that name all the same: writing through it would create a
    // file wherever it points, unasked.
    const bool dangling = target.isSymLink() && !target.exists();
    if (target.exists() || dangling) {
        // Canonical paths see through links and "..": copying a file onto itself would empty it.
        if (!dangling && target.canonicalFilePath() == source.canonicalFilePath())
            return CopyOutcome::SameFile;
        if (!messages.AskYesNo(QStringLiteral("This file already exists. Overwrite?"), QStringLiteral("Overwrite")))
            return CopyOutcome::NotReplaced;
        // The copy takes the link's place in the folder.
        if (dangling && !QFile::remove(target.absoluteFilePath()))
            return CopyOutcome::Failed;
    }
    return CopyThroughTemporary(source.absoluteFilePath(), target.absoluteFilePath()) ? CopyOutcome::Copied
                                                                                      : CopyOutcome::Failed;
}
