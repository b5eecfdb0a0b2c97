#pragma once
// Whole-file replacement: the new content goes to a temporary file that is renamed over the old
// one, so a failed write leaves the old file whole.
#include <QByteArray>
#include <QString>

struct WriteResult {
    bool ok = false;
    QString error; // readable reason when !ok
};

WriteResult ReplaceFile(const QString &path, const QByteArray &content);

// Writes content from the file's first byte without shortening it (files whose stale tail the
// program tolerates by design). The file is created when missing.
WriteResult WriteFromStart(const QString &path, const QByteArray &content);

// Reads a whole file; a missing file is created empty when createMissing is set and reads as
// empty. Returns false only when the file exists but cannot be read.
bool ReadWholeFile(const QString &path, QByteArray &out, bool createMissing = false);
// A data file's bytes: a missing file is created empty, and one that cannot be read reads as empty.
QByteArray ReadDataFile(const QString &path);
