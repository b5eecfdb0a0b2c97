#pragma once
// Formatted values for the editor's tests, written as pieces of text in their colours.
#include "editor/richtext.h"

#include <initializer_list>

namespace editor_tests
{

constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kGreen = RGB(0, 128, 0);
constexpr VbColor kBlue = RGB(0, 0, 255);
constexpr VbColor kGrey = RGB(128, 128, 128);

struct Piece {
    QString text;
    VbColor color;
    bool bold;
};

// A stored formatted value built from pieces; adjacent pieces must differ in format.
inline RichText Formatted(std::initializer_list<Piece> pieces, const QString &font = QStringLiteral("MS Sans Serif"))
{
    RichText value;
    value.plain = false;
    value.fontName = font;
    for (const Piece &p : pieces) {
        value.runs.append(TextRun{int(value.text.size()), int(p.text.size()), p.color, p.bold});
        value.text += p.text;
    }
    return value;
}

// A page holding every character the document shows as a stand-in, and the same page restyled.
inline QString StandInPage()
{
    return QStringLiteral("<b>x\r\n<p>\u2028y\u2029</p>\uFDD0\n<i>z</i>");
}
inline RichText RestyledStandInPage()
{
    return Formatted({{"<b>", kGrey, true},
                      {"x\r", kRed, false},
                      {"\n", kGreen, true},
                      {"<p>", kGrey, true},
                      {"\u2028y\u2029", kBlue, false},
                      {"</p>", kGrey, true},
                      {"\uFDD0\n", kRed, false},
                      {"<i>", kGrey, true},
                      {"z", kRed, false},
                      {"</i>", kGrey, true}});
}

} // namespace editor_tests
