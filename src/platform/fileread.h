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
inline constexpr qint64 kDataFileSizeCap = 16LL * 1024 * 1024;  // the program's record files

// What a file larger than the cap gives: an error (a whole text), or its first maxBytes (a record
// file, whose bytes after its records are never read).
enum class Oversize { Refuse, ReadHead };

// Reads the whole file (or its head) when it is a regular file.
ReadResult ReadRegularFile(const QString &path, qint64 maxBytes, Oversize oversize = Oversize::Refuse);

// A data file of the program: its first maxBytes. A missing file is created empty; one that is not
// a regular file or cannot be read reads as empty.
QByteArray ReadDataFile(const QString &path, qint64 maxBytes = kDataFileSizeCap);
