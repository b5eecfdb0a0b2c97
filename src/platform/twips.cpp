#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

std::int16_t CenterOffset(int screenTwips, int windowTwips)
{
    const double half = (double(screenTwips) - double(windowTwips)) / 2.0;
    const double rounded = std::nearbyint(half); // default rounding mode: halves to even
    return std::int16_t(std::int32_t(rounded));
}

static QSize ScreenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1024, 768);
    return QSize(PixelsToTwips(px.width()), PixelsToTwips(px.height()));
}

std::int16_t CenterLeft(int widthTwips)
{
    return CenterOffset(ScreenTwips().width(), widthTwips);
}
std::int16_t CenterTop(int heightTwips)
{
    return CenterOffset(ScreenTwips().height(), heightTwips);
}
