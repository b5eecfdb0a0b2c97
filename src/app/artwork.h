#pragma once
// Pictures the program draws itself (the splash picture, the tip window's bulb) and the serif face
// of its headings.
#include <QFont>
#include <QPixmap>

class QWidget;

// "Times New Roman", or the desktop's substitute for it. The family and the serif hint are both
// set, so a heading inside a window keeps it rather than inheriting the window's sans serif.
QFont TimesFont(double points, bool bold = false, bool italic = false);

QPixmap SplashPicture(const QSize &size);
QPixmap TipBulbPicture();

// The lines along the edges of a window without a border of its own, lineWidth pixels wide.
void PaintEdgeLines(QWidget &window, int lineWidth);
