#pragma once
// The user's custom tags and their file "custom.qv": a 16-bit type tag (2), the 16-bit count,
// then records of 1050 bytes (name 50, start tag 500, end tag 500), blank-padded. The file is
// rewritten from its first byte without being shortened; readers read only the counted records.
// Fields are stored as recordcodec.h's fixed fields: a tag read from the file is written back as
// the bytes it was read from, older files' Windows-1252 included; a new value in UTF-8, or in
// Windows-1252 where only that fits; one that fits neither is not written.
#include "platform/filewrite.h"
#include "platform/recordcodec.h"

#include <QString>
#include <QVector>

struct CustomTagRecord {
    QString tag_name;  // as stored: cut or padded to 50
    QString start_tag; // 500
    QString end_tag;   // 500
    friend bool operator==(const CustomTagRecord &, const CustomTagRecord &) = default;
};

constexpr int kCustomTagCapacity = 1000;
constexpr int kCustomTagNameWidth = 50;
constexpr int kCustomTagTextWidth = 500;
constexpr int kCustomTagRecordSize = 1050;
inline const QString kCustomTagFileName = QStringLiteral("custom.qv");

struct CustomTagTable {
    QVector<CustomTagRecord> records; // slots 1..custom_tag_count, in list order
    FieldsAsRead fields_as_read;
    int custom_tag_count() const { return int(records.size()); }
    friend bool operator==(const CustomTagTable &, const CustomTagTable &) = default;
};

// Whether the text, blanks included, is stored whole in a field of that width.
bool FitsCustomTagField(const QString &text, int width);

// A record as the file holds it: each field stored and read back (a field that does not fit keeps
// its text, which the file then refuses).
CustomTagRecord MakeCustomTagRecord(const QString &name, const QString &start, const QString &end);

// *unfit, when given, says why a field was left out ("" when none was).
QByteArray EncodeCustomTags(const CustomTagTable &table, QString *unfit = nullptr);
// The count is clamped to the records the bytes hold and to the table's capacity.
CustomTagTable DecodeCustomTags(const QByteArray &bytes);

// Reads the counted records from the start of the file (never more than the table holds); a missing
// file is created empty and reads as no tags, as does anything but a regular file.
CustomTagTable ReadCustomTagFile(const QString &path);
// Refused when a field does not fit.
WriteResult WriteCustomTagFile(const QString &path, const CustomTagTable &table);
