#pragma once
// Pictures the program draws itself (the splash picture, the tip window's bulb).
#include "platform/dialogfont.h"

#include <QPixmap>

class QWidget;

QPixmap SplashPicture(const QSize &size);
QPixmap TipBulbPicture();

// The lines along the edges of a window without a border of its own, lineWidth pixels wide.
void PaintEdgeLines(QWidget &window, int lineWidth);
