#include "platform/volumecheck.h"

#include "platform/askvolume.h"
#include "platform/datafiles.h"
#include "platform/drivelist.h"
#include "platform/messageservice.h"

#include <QFile>
#include <sys/statvfs.h>

QString DriveOfFile(const QString &path)
{
    return DriveOf(FullPath(path));
}

QString NoAnswerTextFor(const QString &path)
{
    return DriveDoesNotAnswer(DriveOfFile(path));
}

void ReachVolume(const QString &path)
{
    struct statvfs volume {
    };
    // Whatever it says (a folder that is gone too), the volume has answered.
    ::statvfs(QFile::encodeName(FolderOf(FullPath(path))).constData(), &volume);
}

std::optional<NameIdentity> AskFileVolume(const QString &path)
{
    const QString full = FullPath(path);
    // The name itself is the key: another name on a volume that does not answer is asked all the
    // same, and one on a volume that answers is never held up by it.
    return AskVolume<NameIdentity>(full, [full] {
        ReachVolume(full);
        return IdentityOfName(full);
    });
}

std::optional<NameIdentity> AskFileVolume(const QString &path, MessageService &messages)
{
    std::optional<NameIdentity> name = AskFileVolume(path);
    if (!name)
        messages.Error(NoAnswerTextFor(path));
    return name;
}
