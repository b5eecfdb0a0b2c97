#include "core/customtagfile.h"

#include "platform/recordcodec.h"

#include <algorithm>
#include <optional>

namespace
{

// The type tag that says a 16-bit count follows.
constexpr std::int16_t kCountTypeTag = 2;
constexpr int kHeaderSize = 4;

// The stored bytes of the whole text, unpadded, or nothing when it does not fit.
std::optional<QByteArray> WholeField(const QString &text, int width)
{
    QByteArray bytes = EncodeRecordText(text);
    if (bytes.size() <= width)
        return bytes;
    bool lossless = false;
    bytes = EncodeWindows1252(QString(text).replace(u'\n', QLatin1String("\r\n")), &lossless);
    // Bytes that happen to be valid UTF-8 would be read back as other characters.
    if (lossless && bytes.size() <= width && !IsValidUtf8(bytes))
        return bytes;
    return std::nullopt;
}

QString WithoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace

QByteArray CustomTagField(const QString &text, int width)
{
    const QString content = WithoutTrailingBlanks(text);
    QByteArray bytes = WholeField(content, width).value_or(CutAtCharacter(EncodeRecordText(content), width));
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

bool FitsCustomTagField(const QString &text, int width)
{
    return WholeField(text, width).has_value();
}

CustomTagRecord MakeCustomTagRecord(const QString &name, const QString &start, const QString &end)
{
    return {DecodeRecordText(CustomTagField(name, kCustomTagNameWidth)),
            DecodeRecordText(CustomTagField(start, kCustomTagTextWidth)),
            DecodeRecordText(CustomTagField(end, kCustomTagTextWidth))};
}

QByteArray EncodeCustomTags(const CustomTagTable &table)
{
    const int count = std::min(table.custom_tag_count(), kCustomTagCapacity);
    RecordWriter w;
    w.Int16(kCountTypeTag);
    w.Int16(std::int16_t(count));
    for (int i = 0; i < count; ++i) {
        const CustomTagRecord &record = table.records.at(i);
        w.Raw(CustomTagField(record.tag_name, kCustomTagNameWidth));
        w.Raw(CustomTagField(record.start_tag, kCustomTagTextWidth));
        w.Raw(CustomTagField(record.end_tag, kCustomTagTextWidth));
    }
    return w.Bytes();
}

CustomTagTable DecodeCustomTags(const QByteArray &bytes)
{
    CustomTagTable table;
    RecordReader r(bytes);
    // An empty file holds no count; any other type tag is not a count this program wrote.
    if (r.Int16() != kCountTypeTag)
        return table;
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
    return WriteFromStart(path, EncodeCustomTags(table));
}
