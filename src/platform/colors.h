#pragma once
// Colours are kept as 32-bit RGB values, as the data files store them: red in the low byte, then
// green, then blue.
#include <QColor>
#include <QString>
#include <cstdint>

using VbColor = std::uint32_t;

constexpr VbColor RGB(int red, int green, int blue)
{
    return VbColor(red & 0xFF) | (VbColor(green & 0xFF) << 8) | (VbColor(blue & 0xFF) << 16);
}
constexpr int RedOf(VbColor c)
{
    return int(c & 0xFF);
}
constexpr int GreenOf(VbColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(VbColor c)
{
    return int((c >> 16) & 0xFF);
}

inline QColor ToQColor(VbColor c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline VbColor FromQColor(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

// Six upper-case hexadecimal digits, red first, as colours are written into HTML.
QString HexColorCode(VbColor c);
