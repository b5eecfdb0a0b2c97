/*
 * Sizes the list from the window's outer size in twips and keeps the window from shrinking below
 * its lowest outer height.
 */
#include "tools/listwindow.h"

#include "platform/twips.h"

#include <algorithm>

ListWindowLayout LayoutListWindow(int outerWidth, int outerHeight, int listMargin)
{
    // For example, outer 1000 by 900 with margin 300 gives width 850 and height max(900, 1410) -
    // 300 = 1110.
    return {std::max(0, outerWidth - 150), std::max(outerHeight, kListWindowMinHeight) - listMargin};
}

ListWindowLayout LayoutListWindow(const QWidget &window, int listMargin)
{
    return LayoutListWindow(PixelsToTwips(window.width()) + kListWindowFrameWidth,
                            PixelsToTwips(window.height()) + kListWindowFrameHeight, listMargin);
}

void KeepListWindowHeight(QWidget &window)
{
    window.setMinimumHeight(TwipsToPixels(kListWindowMinHeight - kListWindowFrameHeight));
}
