#include "elements/tagbuilder.h"

#include "markup/tagatcaret.h"

#include <algorithm>

namespace
{
// The attribute's name as written in a tag: " HREF=" and "  WIDTH=" name HREF and WIDTH.
QString NameOf(const AttributePart &part)
{
    QString name = QString::fromLatin1(part.name).trimmed();
    if (name.endsWith(QLatin1Char('=')))
        name.chop(1);
    return name;
}

bool NeedsQuotes(const QString &value)
{
    for (const QChar c : value)
        if (c.isSpace() || c == u'"' || c == u'\'' || c == u'>' || c == u'=' || c == u'<' || c == u'`')
            return true;
    return false;
}

// The value as it replaces another: in the old value's quotes where it can stand in them.
QString Requoted(const QString &value, QChar oldQuote, Quoting quoting)
{
    QChar quote = oldQuote;
    if (quote.isNull() && (quoting == Quoting::Quoted || NeedsQuotes(value)))
        quote = u'"';
    if (quote.isNull())
        return value;
    if (value.contains(quote)) {
        const QChar other = quote == u'"' ? u'\'' : u'"';
        if (!value.contains(other))
            quote = other;
    }
    return quote + value + quote;
}

struct Edit {
    qsizetype start;
    qsizetype end;
    QString text;
};
} // namespace

QString BuildAttributes(std::span<const AttributePart> parts, const FieldValues &values)
{
    QString text;
    for (const AttributePart &part : parts) {
        const QString value = values.value(QString::fromLatin1(part.field));
        if (value.isEmpty() && part.ifEmpty == IfEmpty::Omit)
            continue;
        // A quoted value holding a double quote goes in single quotes, so it cannot end early.
        text += QString::fromLatin1(part.name) +
                (part.quoting == Quoting::Quoted ? Requoted(value, QChar(), part.quoting) : value);
    }
    return text;
}

QString BuildOpeningTag(QStringView start, std::span<const AttributePart> parts, const FieldValues &values)
{
    return start.toString() + BuildAttributes(parts, values) + QLatin1Char('>');
}

QString RewriteOpeningTag(QStringView tag, std::span<const AttributePart> parts, const FieldValues &values)
{
    const TagAttributes attributes = ReadTagAttributes(tag);
    QList<Edit> edits;
    QString added;
    for (const AttributePart &part : parts) {
        const QString value = values.value(QString::fromLatin1(part.field));
        const TagAttribute *attribute = FindAttribute(attributes, NameOf(part));
        const QStringView old = attribute && attribute->value ? *attribute->value : QStringView();
        if (value == old)
            continue;
        if (!attribute) {
            // Quoted as a changed value is, so a value holding a double quote cannot end early.
            added += QString::fromLatin1(part.name) + Requoted(value, QChar(), part.quoting);
        } else if (value.isEmpty()) {
            qsizetype start = attribute->start;
            while (start > 0 && tag[start - 1].isSpace())
                --start;
            edits.append({start, attribute->end, QString()});
        } else if (attribute->value) {
            const qsizetype quoted = attribute->quote.isNull() ? 0 : 1;
            edits.append(
                {attribute->valueStart - quoted, attribute->end, Requoted(value, attribute->quote, part.quoting)});
        } else {
            edits.append({attribute->end, attribute->end, QLatin1Char('=') + Requoted(value, QChar(), part.quoting)});
        }
    }
    // Applied from the end of the tag, so that each edit's place still holds; the added attributes
    // go first, so that a value given to a bare last name stays before them.
    if (!added.isEmpty())
        edits.prepend({attributes.end, attributes.end, added});
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start > b.start; });
    QString text = tag.toString();
    for (const Edit &edit : std::as_const(edits))
        text.replace(edit.start, edit.end - edit.start, edit.text);
    return text;
}
