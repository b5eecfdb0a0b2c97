/*
 * Joins and splits paths as plain strings at "/"; only FullPath asks the file system. DataFilePath
 * reads the current directory at each call.
 */
#include "platform/datafiles.h"

#include <QDir>
#include <QFileInfo>

QString DataFilePath(const QString &name)
{
    return JoinPath(QDir::currentPath(), name);
}

QString JoinPath(const QString &folder, const QString &name)
{
    // JoinPath("/", "a") gives "/a", not "//a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString FullPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString FileTitleOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A lone "/" stays "/" rather than becoming empty.
    if (slash < 0 || path.size() <= 1)
        return path;
    return path.mid(slash + 1);
}

namespace
{
template <class Path> Path FolderOfPath(const Path &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return Path();
    // "/a" gives "/", "a/b" gives "a", and "a" gives "".
    return slash == 0 ? Path("/") : path.left(slash);
}
} // namespace

QString FolderOf(const QString &path)
{
    return FolderOfPath(path);
}

QByteArray FolderOf(const QByteArray &path)
{
    return FolderOfPath(path);
}
