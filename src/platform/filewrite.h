#pragma once
// Writing files whole: a replacement goes to a temporary file that is renamed over the old one,
// and an in-place rewrite keeps a copy of the old bytes until it has succeeded, so a failed write
// leaves the old file whole and reports the system's reason.
#include "platform/fileread.h" // the data files rewritten in place are read with ReadDataFile

#include <QByteArray>
#include <QString>

struct WriteResult {
    bool ok = false;
    QString error; // readable reason when !ok
};

WriteResult ReplaceFile(const QString &path, const QByteArray &content);

// Writes content from the file's first byte without shortening it (files whose stale tail the
// program tolerates by design). The file is created when missing; anything but a regular file
// (or a link to one) is refused.
WriteResult WriteFromStart(const QString &path, const QByteArray &content);
