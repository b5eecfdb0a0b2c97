#pragma once
// Paths, joined and split at "/". The program's data files live in the current directory at the
// moment of access.
#include <QString>

QString DataFilePath(const QString &name);
// The full path of a file in a folder: one "/" between them unless the folder ends with one.
QString JoinPath(const QString &folder, const QString &name);
// The text after the last "/" of a path; the whole path when it has none or is one character long.
QString FileTitleOf(const QString &path);
// The path made whole (a relative one is taken from the current directory), without "." or ".."
// and without a trailing "/" but the root's.
QString FullPath(const QString &path);
// The folder part of a path, without its final "/"; "/" for a file at the root, "" for a bare name.
// Also of a path in the system's bytes, which keeps names that are not valid text as they are.
QString FolderOf(const QString &path);
QByteArray FolderOf(const QByteArray &path);
