#pragma once
// Style-sheet rules and saved styles.
//
// A rule is the tag, " {", one declaration per property that has a value (" name: value;"), in a
// fixed order, and "}". Values are taken as typed: nothing is trimmed, validated or quoted.
//
// Saved styles live in a table of 51 slots for the whole run; "styles.qv" fills it when the
// style-sheet window loads and is never written. Its layout, little-endian: a 16-bit count, then
// the records one after another, each field in order: texts as a 16-bit length and that many
// bytes, integers in 2 bytes, colours in 4. Reading stops at the first record that does not fit
// wholly in the file or holds a negative length; the count is clamped to the table's capacity.
#include "platform/colors.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// The texts of the style-sheet window's fields.
struct StyleFields {
    QString tag;
    QString fontFamily;
    QString fontStyle;
    QString fontWeight;
    QString fontSize, fontSizeUnit;
    QString color;
    QString decoration;
    QString alignment;
    QString indent, indentUnit;
    QString background;
    QString leftMargin, leftMarginUnit;
    QString rightMargin, rightMarginUnit;
};

QString BuildStyleRule(const StyleFields &fields);

// The numeric value at the start of a text as a 16-bit integer: leading blanks are skipped, a
// fraction rounds to the nearest whole number (halves to the even one), a text that does not
// begin with a number gives 0, and a value beyond 16 bits gives the nearest 16-bit value.
std::int16_t StyleNumber(const QString &text);

struct StyleRecord {
    QString style_name;
    QString style_unused; // stored, never filled
    QString font_family;
    QString font_style;
    QString font_weight;
    std::int16_t font_size = 0;
    QString font_size_unit;
    VbColor font_color = 0;
    QString text_decoration;
    QString text_alignment;
    std::int16_t indent = 0;
    QString indent_unit;
    VbColor background_color = 0;
    std::int16_t left_margin = 0;
    QString left_margin_unit;
    std::int16_t right_margin = 0;
    QString right_margin_unit;

    friend bool operator==(const StyleRecord &, const StyleRecord &) = default;
};

// The record of the window's fields under a name; sizes, indent and margins by StyleNumber.
StyleRecord StyleOfFields(const StyleFields &fields, VbColor fontColor, VbColor background, const QString &name);

struct StyleTable {
    static constexpr int kSlots = 51;
    std::array<StyleRecord, kSlots> records{}; // the slots
    int style_count = 0;                       // styles read from the file
    int current_style = 0;                     // the slot that "Save" fills

    // The records of "styles.qv" in its bytes, at most kSlots of them.
    static QList<StyleRecord> Read(const QByteArray &bytes);
    // Puts the file's records into slots 0, 1, ... and counts them.
    void Load(const QByteArray &bytes);
};
