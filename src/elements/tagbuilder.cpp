#include "elements/tagbuilder.h"

QString BuildAttributes(std::span<const AttributePart> parts, const FieldValues &values)
{
    QString text;
    for (const AttributePart &part : parts) {
        const QString value = values.value(QString::fromLatin1(part.field));
        if (value.isEmpty() && part.ifEmpty == IfEmpty::Omit)
            continue;
        text += QString::fromLatin1(part.name);
        if (part.quoting == Quoting::Quoted)
            text += QLatin1Char('"') + value + QLatin1Char('"');
        else
            text += value;
    }
    return text;
}

QString BuildOpeningTag(QStringView start, std::span<const AttributePart> parts, const FieldValues &values)
{
    return start.toString() + BuildAttributes(parts, values) + QLatin1Char('>');
}
