/*
 * Copies a file into a folder under its own name, through a new file that replaces the target.
 * CopyIntoFolder turns down an empty source path. It then asks AskFileVolume about the source and
 * then the target, and returns NoAnswer if either gives nothing. Only after that does it look at
 * the files: a missing source fails, a copy onto the file itself is skipped, and an existing name
 * needs a Yes. CopyThroughTemporary then streams the source into ReplaceFileWith's writer with the
 * source's permission bits. DocumentFolder is a string cut and touches no volume.
 */
#include "platform/filecopy.h"

#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// A source that cannot be opened fails before ReplaceFileWith is called, so the target is never
// touched.
WriteResult CopyThroughTemporary(const QString &sourcePath, const QString &targetPath, std::optional<int> permissions)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return {false, source.errorString()};
    return ReplaceFileWith(
        targetPath,
        [&source](QFileDevice &target) {
            // 1 << 20 is 1048576 bytes per read, so a large source is never held whole in memory.
            constexpr qint64 kChunk = 1 << 20;
            while (!source.atEnd()) {
                const QByteArray chunk = source.read(kChunk);
                // An empty read before atEnd means the read failed; a non-empty string returned
                // here makes ReplaceFileWith fail and leaves the old target in place.
                if (chunk.isEmpty())
                    return source.errorString();
                if (const QString why = WriteAll(target, chunk); !why.isEmpty())
                    return why;
            }
            // An empty string tells ReplaceFileWith the writing succeeded.
            return QString();
        },
        permissions);
}

} // namespace

QString DocumentFolder(const QString &docPath, const QString &docTitle)
{
    // For "/home/u/doc.txt" with title "doc.txt", 15 - 7 = 8 gives "/home/u/"; qMax makes a title
    // longer than the path give 0, and so the current directory.
    const QString folder = docPath.left(qMax(qsizetype(0), docPath.size() - docTitle.size()));
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

CopyOutcome CopyIntoFolder(const QString &sourcePath, const QString &folder, MessageService &messages)
{
    if (sourcePath.isEmpty())
        return CopyOutcome::Failed;
    const QFileInfo source(sourcePath);
    const QFileInfo target(QDir(folder).filePath(source.fileName()));
    // The source's answer also gives the permission bits the copy takes.
    const std::optional<NameIdentity> copied = AskFileVolume(sourcePath, messages);
    if (!copied)
        return CopyOutcome::NoAnswer;
    const std::optional<NameIdentity> taken = AskFileVolume(target.absoluteFilePath(), messages);
    if (!taken)
        return CopyOutcome::NoAnswer;
    // isFile looks at the source only once both volumes have answered.
    if (!source.isFile())
        return CopyOutcome::Failed;
    // A link to nothing is an entry of that name all the same; the copy takes the link's place.
    if (taken->entry) {
        // Canonical paths see through links and "..": the file already lies there.
        if (target.exists() && target.canonicalFilePath() == source.canonicalFilePath())
            return CopyOutcome::SameFile;
        if (!messages.AskYesNo(QStringLiteral("This file already exists. Overwrite?"), QStringLiteral("Overwrite")))
            return CopyOutcome::NotReplaced;
    }
    // Permissions stay empty unless the source leads to a regular file.
    return CopyThroughTemporary(source.absoluteFilePath(), target.absoluteFilePath(), copied->permissions).ok
               ? CopyOutcome::Copied
               : CopyOutcome::Failed;
}
