/*
 * Writes the channels red first, each padded to two hex digits: RGB(1, 2, 255) gives "0102FF".
 */
#include "platform/colors.h"

QString HexColorCode(VbColor c)
{
    return QStringLiteral("%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}
