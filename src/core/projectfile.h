#pragma once
// Project files (".qvj"): one 700-byte record per document, one after the other from the first
// byte, with no header, count or separator. A record holds the document's title (150 bytes) and
// its save path (550 bytes), each blank-padded. A value is stored in UTF-8, or in Windows-1252 where
// only that fits (older files were written so, and the reader takes either); one that fits neither
// is never cut (a cut path would name another file): such a project is not written at all. The
// documents of a file are its whole records; a trailing part of a record is ignored.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct ProjectRecord {
    QString title;
    QString save_path;
};

inline constexpr int kProjectTitleWidth = 150;
inline constexpr int kProjectPathWidth = 550;
inline constexpr int kProjectRecordSize = kProjectTitleWidth + kProjectPathWidth;
// Far more records than the document table holds, so that a project too large to open can still
// be counted and refused with its number of pages.
inline constexpr qint64 kProjectFileSizeCap = 1024 * 1024;

// The first value that does not fit its field, counted in stored bytes.
struct ProjectOverflow {
    qsizetype record; // 0-based
    bool title;       // else the save path
};
std::optional<ProjectOverflow> FindProjectOverflow(const QList<ProjectRecord> &records);

// The file's bytes; nothing when a value does not fit its field.
std::optional<QByteArray> EncodeProject(const QList<ProjectRecord> &records);
// The whole records of the file, each field without its leading and trailing blanks.
QList<ProjectRecord> DecodeProject(const QByteArray &bytes);
