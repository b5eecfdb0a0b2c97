#pragma once
// Window geometry is given in twips; 15 twips make one pixel at 96 dpi.
#include <QRect>
#include <QString>

constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Half of the difference, rounded to the nearest whole twip with halves to the even neighbour, in
// full integers, and never outside 0..screen - window: a window larger than the screen starts at
// its edge, so its top-left corner and title bar stay on the screen.
int CenterOffset(int screenTwips, int windowTwips);
// Left and top (twips, in desktop coordinates) that centre a window of the given size on the
// primary screen.
int CenterLeft(int widthTwips);
int CenterTop(int heightTwips);

// Names a control and puts it at its designed place (twips); returns it for chaining.
template <class W> W *Place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

// Names a control, puts its top-left corner at its designed place (twips) and sizes it to its
// content: for captions whose design gives only a position.
template <class W> W *PlaceAt(W *widget, const QString &name, int left, int top)
{
    widget->setObjectName(name);
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
    widget->adjustSize();
    return widget;
}
