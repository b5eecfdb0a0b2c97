#pragma once
// The one way files are read whole: only a regular file is read (never a device, a pipe or a
// folder, which could block or never end), and only up to a size cap that fits its format, so a
// wrong name can neither hang the program nor exhaust its memory.
#include <QByteArray>
#include <QString>

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
    QString error; // a readable reason when the status is not Ok

    bool ok() const { return status == ReadStatus::Ok; }
};

// Size caps of the formats read whole.
inline constexpr qint64 kDocumentSizeCap = 256LL * 1024 * 1024; // documents, templates, text imports
inline constexpr qint64 kSmallFileSizeCap = 16LL * 1024 * 1024; // scripts, bookmark files, favourites

// Reads the whole file when it is a regular file of at most maxBytes.
ReadResult ReadRegularFile(const QString &path, qint64 maxBytes);
