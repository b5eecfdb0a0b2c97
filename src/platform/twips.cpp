/*
 * Centres windows on the primary screen in twips: the screen's pixel geometry is converted to
 * twips, and CenterLeft and CenterTop add CenterOffset's rounded half-difference to the screen's
 * origin.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

int CenterOffset(int screenTwips, int windowTwips)
{
    // Widened to 64 bits so that subtracting extreme ints cannot overflow.
    const qint64 difference = qint64(screenTwips) - windowTwips;
    if (difference <= 0)
        return 0;
    qint64 half = difference / 2;
    // Example: difference 7 gives half 3, then 4 (3.5 to even); difference 5 keeps half 2.
    if (difference % 2 != 0 && half % 2 != 0)
        ++half; // x.5 goes to the even neighbour
    return int(half);
}

static QRect ScreenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 pixel screen at the origin is assumed.
    const QRect px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return QRect(PixelsToTwips(px.x()), PixelsToTwips(px.y()), PixelsToTwips(px.width()), PixelsToTwips(px.height()));
}

int CenterLeft(int widthTwips)
{
    const QRect screen = ScreenTwips();
    return screen.x() + CenterOffset(screen.width(), widthTwips);
}

int CenterTop(int heightTwips)
{
    const QRect screen = ScreenTwips();
    return screen.y() + CenterOffset(screen.height(), heightTwips);
}
