#pragma once
// Steps the shell's window tests share: folders below the test's current directory, the current
// document, menu items by name, and the files below a folder (to show that nothing was written).
#include "support/windowtest.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>

// A folder below the current directory, made when missing; its full path.
inline QString Folder(const QString &name)
{
    QDir().mkpath(name);
    return QDir::current().absoluteFilePath(name);
}

inline Document &Current(WindowFixture &f)
{
    return f.window->Docs().Table().current();
}

inline void Menu(WindowFixture &f, const char *item)
{
    f.window->MenuItem(QString::fromLatin1(item))->trigger();
}

// Every file below the folder, hidden ones included, as sorted paths relative to it.
inline QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}
