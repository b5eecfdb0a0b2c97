#pragma once
// Pictures the program draws itself: the splash picture and the tip window's bulb.
#include <QPixmap>

QPixmap SplashPicture(const QSize &size);
QPixmap TipBulbPicture();
