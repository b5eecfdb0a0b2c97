#pragma once
// Writing files whole. A replacement goes to a new file in the same folder that is renamed over the
// name, so a failed write leaves the old file whole; whatever stands under the name is replaced, a
// symbolic link included, and nothing is ever written where a link points. An in-place rewrite keeps
// the old bytes in memory until it has succeeded: it needs no new file beside the old one (a
// read-only folder holding a writable file is enough) and can leave none behind.
#include "platform/fileread.h" // the data files rewritten in place are read with ReadDataFile

#include <QByteArray>
#include <QString>
#include <functional>

class QFileDevice;

struct WriteResult {
    bool ok = false;
    QString error; // readable reason when !ok
};

WriteResult ReplaceFile(const QString &path, const QByteArray &content);
// The same for content too large to hold at once: write puts it into the new file and returns ""
// or the reason it failed.
WriteResult ReplaceFileWith(const QString &path, const std::function<QString(QFileDevice &)> &write);

// Writes content from the file's first byte without shortening it (files whose stale tail the
// program tolerates by design). The file is created when missing. A symbolic link in its place is
// replaced by a file holding what the rewrite would have made of the file it named; anything else
// that is not a regular file is refused.
WriteResult WriteFromStart(const QString &path, const QByteArray &content);

// True when the name is taken, by a file, a folder or a symbolic link (one that points nowhere
// too): writing there replaces something, so the user is asked first.
bool NameIsTaken(const QString &path);

// Writes all bytes at the device's position; "" or the system's reason.
QString WriteAll(QFileDevice &file, const QByteArray &bytes);
