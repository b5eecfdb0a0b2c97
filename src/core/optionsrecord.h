#pragma once
// The user's settings: one record in "options.qv" from its first byte, little-endian, fields in
// this order, strings as a 16-bit byte length and their bytes. The file is rewritten from its
// first byte without being shortened, so stale bytes may follow the record; they are never read.
// A string read from the file is written back as the bytes it was read from (see recordcodec.h).
#include "platform/colors.h"
#include "platform/filewrite.h"
#include "platform/recordcodec.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

struct OptionsRecord {
    std::int16_t autosave_minutes = 0;
    std::int16_t show_splash = 0;
    std::int16_t show_tips = 0;
    QString startup_document;
    VbColor background_color = 0;
    VbColor text_color = 0;
    VbColor tag_color = 0;
    VbColor link_color = 0;
    VbColor table_color = 0;
    VbColor list_color = 0;
    VbColor font_style_color = 0;
    VbColor structure_color = 0;
    VbColor media_color = 0;
    VbColor comment_color = 0;
    QString paragraph_end_tag;
    QString list_item_end_tag;
    std::int16_t center_caret = 0;
    std::int16_t lowercase_tags = 0;
    std::int16_t add_line_breaks = 0;
    std::int16_t bold_text = 0;
    std::int16_t bold_tags = 0;
    std::int16_t center_element = 0;
    QString editor_font;
    FieldsAsRead fields_as_read;

    friend bool operator==(const OptionsRecord &, const OptionsRecord &) = default;
};

inline const QString kOptionsFileName = QStringLiteral("options.qv");
// The longest record: the fixed fields and four strings of the largest length a 16-bit count gives.
inline constexpr qint64 kOptionsRecordMaxSize = 66 + 4 * 65535;

// The colour set that "Default Colors" puts on the options dialog's swatches.
void ApplyDefaultColors(OptionsRecord &record);

// *unfit, when given, says why a string was left out ("" when none was).
QByteArray EncodeOptions(const OptionsRecord &record, QString *unfit = nullptr);
// Fields wholly or partly past the end of the bytes read as 0 or empty.
OptionsRecord DecodeOptions(const QByteArray &bytes);

// Reads the record from the start of the file (never more than kOptionsRecordMaxSize bytes); a
// missing file is created empty and reads as a record of zeros, as does anything but a regular file.
OptionsRecord ReadOptionsFile(const QString &path);
// Writes the record from the file's first byte without shortening the file; refused when a string
// does not fit its 16-bit length.
WriteResult WriteOptionsFile(const QString &path, const OptionsRecord &record);
