/*
 * Reads the shipped options file, turns the splash and the tips off, and then either writes the
 * record into a benchmark folder with a start-up document or renders it as one summary line. Both
 * paths go through ShippedOptions, so a missing file makes the writer return false and makes the
 * summary say the file was not found.
 */
#include "benchoptions.h"

#include "core/optionsrecord.h"
#include "platform/colors.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace
{

std::optional<OptionsRecord> ShippedOptions()
{
    const QString path = QStringLiteral(QV_SHIPPED_OPTIONS);
    // A missing file gives nullopt before anything is read.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    OptionsRecord record = ReadOptionsFile(path);
    record.show_splash = 0;
    record.show_tips = 0;
    return record;
}

QString Hex(VbColor color)
{
    return QLatin1Char('#') + HexColorCode(color);
}

} // namespace

bool WriteBenchOptions(const QString &folder, const QString &startupDocument)
{
    std::optional<OptionsRecord> record = ShippedOptions();
    if (!record)
        return false;
    record->startup_document = startupDocument;
    // The written file is named kOptionsFileName inside the folder, and the result's ok field is
    // the whole answer.
    return WriteOptionsFile(QDir(folder).filePath(kOptionsFileName), *record).ok;
}

QString BenchOptionsSummary()
{
    const std::optional<OptionsRecord> r = ShippedOptions();
    if (!r)
        return QStringLiteral("shipped options.qv not found");
    return QStringLiteral("shipped options.qv, splash and tips off: text %1, tags %2 (links %3, tables %4, "
                          "structure %5), tags %6, font \"%7\"")
        .arg(Hex(r->text_color), Hex(r->tag_color), Hex(r->link_color), Hex(r->table_color), Hex(r->structure_color),
             r->bold_tags == -1 ? QStringLiteral("bold") : QStringLiteral("not bold"), r->editor_font);
}
