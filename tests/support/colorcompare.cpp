#include "support/colorcompare.h"

char *toString(const ShownColor &color)
{
    QString shown = QLatin1Char('#') + HexColorCode(color.value).toLower();
    if (color.value > 0xFFFFFF) // bits beyond the three bytes a colour has
        shown += QStringLiteral(" (0x%1)").arg(color.value, 8, 16, QLatin1Char('0'));
    return qstrdup(qPrintable(shown));
}
