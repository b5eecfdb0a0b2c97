/*
 * Encodes and decodes the custom tag table as a 4-byte header (type tag, then count) followed by
 * fixed-width records, and reads and writes the file with it. The table's fields_as_read carries
 * what DecodeCustomTags saw over to EncodeCustomTags, so fields read from the file are written
 * back as their original bytes. MakeCustomTagRecord gives a new record the form a later read would
 * return.
 */
#include "core/customtagfile.h"

#include <algorithm>

namespace
{

// The type tag that says a 16-bit count follows.
constexpr std::int16_t kCountTypeTag = 2;
// Two 16-bit values: the type tag and the count.
constexpr int kHeaderSize = 4;

} // namespace

bool FitsCustomTagField(const QString &text, int width)
{
    return FieldBytes(text, width).has_value();
}

CustomTagRecord MakeCustomTagRecord(const QString &name, const QString &start, const QString &end)
{
    const auto stored = [](const QString &text, int width) {
        const std::optional<QByteArray> field = FixedField(text, width);
        // Round-trips the text through its stored bytes so the record holds the cut or padded
        // form. A text that does not fit stays as typed, so EncodeCustomTags reports it.
        return field ? DecodeRecordText(*field) : text;
    };
    return {stored(name, kCustomTagNameWidth), stored(start, kCustomTagTextWidth), stored(end, kCustomTagTextWidth)};
}

QByteArray EncodeCustomTags(const CustomTagTable &table, QString *unfit)
{
    const int count = std::min(table.custom_tag_count(), kCustomTagCapacity);
    RecordWriter w(&table.fields_as_read);
    // The header is written even for an empty table, giving a count of 0.
    w.Int16(kCountTypeTag);
    w.Int16(std::int16_t(count));
    for (int i = 0; i < count; ++i) {
        const CustomTagRecord &record = table.records.at(i);
        w.Fixed(record.tag_name, kCustomTagNameWidth);
        w.Fixed(record.start_tag, kCustomTagTextWidth);
        w.Fixed(record.end_tag, kCustomTagTextWidth);
    }
    if (unfit)
        *unfit = w.Unfit();
    return w.Bytes();
}

CustomTagTable DecodeCustomTags(const QByteArray &bytes)
{
    CustomTagTable table;
    RecordReader r(bytes, &table.fields_as_read);
    // An empty file holds no count; any other type tag is not a count this program wrote.
    if (r.Int16() != kCountTypeTag)
        return table;
    // The records the bytes really hold after the header: 4 + 2100 + 500 bytes give 2, so a stored
    // count of 5 is clamped to 2, and a negative count becomes 0.
    const int held = int(std::max<qsizetype>(0, bytes.size() - kHeaderSize) / kCustomTagRecordSize);
    const int count = std::clamp<int>(r.Int16(), 0, std::min(held, kCustomTagCapacity));
    table.records.reserve(count);
    for (int i = 0; i < count; ++i) {
        CustomTagRecord record;
        record.tag_name = r.Fixed(kCustomTagNameWidth);
        record.start_tag = r.Fixed(kCustomTagTextWidth);
        record.end_tag = r.Fixed(kCustomTagTextWidth);
        table.records.append(record);
    }
    return table;
}

CustomTagTable ReadCustomTagFile(const QString &path)
{
    return DecodeCustomTags(ReadDataFile(path, kHeaderSize + qint64(kCustomTagCapacity) * kCustomTagRecordSize));
}

WriteResult WriteCustomTagFile(const QString &path, const CustomTagTable &table)
{
    QString unfit;
    const QByteArray bytes = EncodeCustomTags(table, &unfit);
    if (!unfit.isEmpty())
        return {false, unfit};
    return WriteFromStart(path, bytes);
}
