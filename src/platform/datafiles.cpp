#include "platform/datafiles.h"

#include <QDir>

QString DataFilePath(const QString &name)
{
    return JoinPath(QDir::currentPath(), name);
}

QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString FileTitleOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || path.size() <= 1)
        return path;
    return path.mid(slash + 1);
}

QString FolderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}
