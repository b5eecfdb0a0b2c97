/*
 * Turns the style-sheet window's field texts into a CSS rule or a saved record, and reads saved
 * records from the file's bytes. The Declare helpers append " name: value;" pieces and skip empty
 * values, default words and lengths without a number. StyleReader walks one record field by field
 * and latches the first failure. StyleTable::Read caps the count and keeps only whole records, and
 * Load copies them into the fixed slots.
 */
#include "tools/styles.h"

#include "platform/recordcodec.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
void Declare(QString &rule, const char *property, const QString &value)
{
    rule += QLatin1Char(' ') + QLatin1String(property) + QStringLiteral(": ") + value + QLatin1Char(';');
}

// A value left out when empty or when it is the property's default word.
void DeclareUnless(QString &rule, const char *property, const QString &value, const char *defaultWord = nullptr)
{
    // The comparison with the default word is exact and case-sensitive, so "Normal" is still
    // declared.
    if (!value.isEmpty() && (!defaultWord || value != QLatin1String(defaultWord)))
        Declare(rule, property, value);
}

// A length: the number immediately followed by its unit, left out without a number.
void DeclareLength(QString &rule, const char *property, const QString &number, const QString &unit)
{
    // A unit without a number is dropped. A number without a unit is declared bare: "12" with ""
    // gives "font-size: 12;".
    if (!number.isEmpty())
        Declare(rule, property, number + unit);
}

// Reads the fields of one record in their stored order; stops for good at the first field that
// does not fit in the bytes left.
class StyleReader
{
public:
    explicit StyleReader(const QByteArray &bytes) : in_(bytes) {}

    std::int16_t Count() { return in_.Int16(); }

    // Returns false once any field has failed. The partly filled record is then discarded by Read,
    // since it appends only after a true result.
    bool Next(StyleRecord &r)
    {
        Text(r.style_name);
        Text(r.style_unused);
        Text(r.font_family);
        Text(r.font_style);
        Text(r.font_weight);
        Integer(r.font_size);
        Text(r.font_size_unit);
        Color(r.font_color);
        Text(r.text_decoration);
        Text(r.text_alignment);
        Integer(r.indent);
        Text(r.indent_unit);
        Color(r.background_color);
        Integer(r.left_margin);
        Text(r.left_margin_unit);
        Integer(r.right_margin);
        Text(r.right_margin_unit);
        return ok_;
    }

private:
    void Text(QString &field)
    {
        if (!ok_)
            return;
        // The length is read first. A short read, a negative length or more bytes than remain
        // fails the record and leaves the field unchanged.
        const std::int16_t length = in_.Int16();
        ok_ = !in_.Truncated() && length >= 0 && length <= in_.Remaining();
        if (ok_)
            field = in_.Fixed(length);
    }
    void Integer(std::int16_t &field)
    {
        // The value is read before the truncation check, so a short read still fails the record
        // even though the field was written.
        if (ok_)
            field = in_.Int16();
        ok_ = ok_ && !in_.Truncated();
    }
    void Color(VbColor &field)
    {
        if (ok_)
            field = in_.UInt32();
        ok_ = ok_ && !in_.Truncated();
    }

    RecordReader in_;
    bool ok_ = true;
};
} // namespace

QString BuildStyleRule(const StyleFields &f)
{
    // For example, tag "H1", weight "bold", size "12" and unit "pt" give "H1 { font-weight: bold;
    // font-size: 12pt;}", with no space before the brace.
    QString rule = f.tag + QStringLiteral(" {");
    DeclareUnless(rule, "font-family", f.fontFamily);
    DeclareUnless(rule, "font-style", f.fontStyle, "none");
    DeclareUnless(rule, "font-weight", f.fontWeight, "normal");
    DeclareLength(rule, "font-size", f.fontSize, f.fontSizeUnit);
    DeclareUnless(rule, "color", f.color);
    DeclareUnless(rule, "text-decoration", f.decoration, "none");
    DeclareUnless(rule, "text-align", f.alignment);
    DeclareLength(rule, "text-indent", f.indent, f.indentUnit);
    DeclareUnless(rule, "background", f.background);
    DeclareLength(rule, "margin-left", f.leftMargin, f.leftMarginUnit);
    DeclareLength(rule, "margin-right", f.rightMargin, f.rightMarginUnit);
    return rule + QLatin1Char('}');
}

std::int16_t StyleNumber(const QString &text)
{
    // The pattern takes an optional sign, digits with an optional fraction or a bare ".5"-style
    // fraction, and an optional exponent. " 12.5px" gives 12, "abc" gives 0 and "1e9" gives 32767.
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0;
    // Huge exponents give infinity, which the clamp turns into the nearest 16-bit value.
    const double value = std::nearbyint(m.captured(1).toDouble());
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

StyleRecord StyleOfFields(const StyleFields &f, VbColor fontColor, VbColor background, const QString &name)
{
    StyleRecord r;
    r.style_name = name;
    r.font_family = f.fontFamily;
    r.font_style = f.fontStyle;
    r.font_weight = f.fontWeight;
    r.font_size = StyleNumber(f.fontSize);
    r.font_size_unit = f.fontSizeUnit;
    r.font_color = fontColor;
    r.text_decoration = f.decoration;
    r.text_alignment = f.alignment;
    r.indent = StyleNumber(f.indent);
    r.indent_unit = f.indentUnit;
    r.background_color = background;
    r.left_margin = StyleNumber(f.leftMargin);
    r.left_margin_unit = f.leftMarginUnit;
    r.right_margin = StyleNumber(f.rightMargin);
    r.right_margin_unit = f.rightMarginUnit;
    return r;
}

QList<StyleRecord> StyleTable::Read(const QByteArray &bytes)
{
    StyleReader reader(bytes);
    // A negative count reads nothing, and a count above 51 reads at most 51.
    const int count = std::clamp<int>(reader.Count(), 0, kSlots);
    QList<StyleRecord> records;
    StyleRecord record;
    while (records.size() < count && reader.Next(record))
        records.append(std::exchange(record, StyleRecord{}));
    return records;
}

void StyleTable::Load(const QByteArray &bytes)
{
    const QList<StyleRecord> read = Read(bytes);
    // Read never returns more than kSlots records, so the copy fits. Slots past those read keep
    // what they held.
    std::copy(read.begin(), read.end(), records.begin());
    style_count = int(read.size());
}
