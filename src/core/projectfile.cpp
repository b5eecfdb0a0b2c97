/*
 * Packs project records into fixed-width title and path fields and reads them back, and finds the
 * first value too long to store.
 */
#include "core/projectfile.h"

#include "platform/recordcodec.h"

std::optional<ProjectOverflow> FindProjectOverflow(const QList<ProjectRecord> &records)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The title is checked first, so a record where both overflow reports its title.
        if (!FixedField(records[i].title, kProjectTitleWidth))
            return ProjectOverflow{i, true};
        if (!FixedField(records[i].save_path, kProjectPathWidth))
            return ProjectOverflow{i, false};
    }
    return std::nullopt;
}

std::optional<QByteArray> EncodeProject(const QList<ProjectRecord> &records)
{
    // The whole project is refused rather than cutting a value.
    if (FindProjectOverflow(records))
        return std::nullopt;
    RecordWriter writer;
    for (const ProjectRecord &record : records) {
        writer.Fixed(record.title, kProjectTitleWidth);
        writer.Fixed(record.save_path, kProjectPathWidth);
    }
    return writer.Bytes();
}

QList<ProjectRecord> DecodeProject(const QByteArray &bytes)
{
    RecordReader reader(bytes);
    QList<ProjectRecord> records;
    // Only whole records count: 1500 bytes give 2 records of 700, and the last 100 bytes are
    // ignored.
    for (qsizetype n = bytes.size() / kProjectRecordSize; n > 0; --n) {
        ProjectRecord record;
        // Trimming removes the padding, and with it any blanks the value itself began or ended
        // with.
        record.title = reader.Fixed(kProjectTitleWidth).trimmed();
        record.save_path = reader.Fixed(kProjectPathWidth).trimmed();
        records.append(record);
    }
    return records;
}
