/*
 * Turns the options record into bytes and back, field by field, in one fixed order that
 * EncodeOptions and DecodeOptions must keep identical. Colors and Flags give the order of the ten
 * colours and six flags to both sides, and fields_as_read goes to both the reader and the writer,
 * so strings keep the bytes they were read as. The file functions wrap the two: reading is capped
 * in size, and writing is refused before the file is touched when a string does not fit.
 */
#include "core/optionsrecord.h"

#include "platform/recordcodec.h"

#include <array>

namespace
{

// The ten colours in file order.
template <typename Record> auto Colors(Record &r)
{
    // Templated on the record so that a const record yields const pointers for encoding and a
    // mutable one yields pointers to fill when decoding, from one list.
    return std::array{&r.background_color, &r.text_color,       &r.tag_color,       &r.link_color,  &r.table_color,
                      &r.list_color,       &r.font_style_color, &r.structure_color, &r.media_color, &r.comment_color};
}

// The six flags after the two closing tags, in file order.
template <typename Record> auto Flags(Record &r)
{
    return std::array{&r.center_caret, &r.lowercase_tags, &r.add_line_breaks,
                      &r.bold_text,    &r.bold_tags,      &r.center_element};
}

} // namespace

// Sets only the ten colours; every other field keeps its value.
void ApplyDefaultColors(OptionsRecord &record)
{
    record.background_color = RGB(255, 255, 255);
    record.text_color = RGB(0, 0, 0);
    record.tag_color = RGB(128, 128, 128);
    record.link_color = RGB(0, 0, 255);
    record.table_color = RGB(192, 0, 0);
    record.list_color = RGB(128, 255, 128);
    record.font_style_color = RGB(255, 128, 0);
    record.structure_color = RGB(0, 128, 0);
    record.media_color = RGB(192, 0, 192);
    record.comment_color = RGB(255, 0, 0);
}

QByteArray EncodeOptions(const OptionsRecord &record, QString *unfit)
{
    RecordWriter w(&record.fields_as_read);
    w.Int16(record.autosave_minutes);
    w.Int16(record.show_splash);
    w.Int16(record.show_tips);
    w.LengthString(record.startup_document);
    for (const VbColor *color : Colors(record))
        w.UInt32(*color);
    w.LengthString(record.paragraph_end_tag);
    w.LengthString(record.list_item_end_tag);
    for (const std::int16_t *flag : Flags(record))
        w.Int16(*flag);
    w.LengthString(record.editor_font);
    // Read after every field is written, so it covers all four strings.
    if (unfit)
        *unfit = w.Unfit();
    return w.Bytes();
}

OptionsRecord DecodeOptions(const QByteArray &bytes)
{
    // Fields start at 0 or empty, which is what a short or empty file leaves in them.
    OptionsRecord record;
    RecordReader r(bytes, &record.fields_as_read);
    record.autosave_minutes = r.Int16();
    record.show_splash = r.Int16();
    record.show_tips = r.Int16();
    record.startup_document = r.LengthString();
    for (VbColor *color : Colors(record))
        *color = r.UInt32();
    record.paragraph_end_tag = r.LengthString();
    record.list_item_end_tag = r.LengthString();
    for (std::int16_t *flag : Flags(record))
        *flag = r.Int16();
    record.editor_font = r.LengthString();
    return record;
}

// The cap is 66 fixed bytes: 3 + 6 int16 fields (18), 10 colours of 4 bytes (40) and 4 string
// lengths of 2 bytes (8), plus 4 × 65535 string bytes.
OptionsRecord ReadOptionsFile(const QString &path)
{
    return DecodeOptions(ReadDataFile(path, kOptionsRecordMaxSize));
}

WriteResult WriteOptionsFile(const QString &path, const OptionsRecord &record)
{
    QString unfit;
    const QByteArray bytes = EncodeOptions(record, &unfit);
    // Returning here leaves the file untouched rather than writing a record with a string left
    // out.
    if (!unfit.isEmpty())
        return {false, unfit};
    return WriteFromStart(path, bytes);
}
