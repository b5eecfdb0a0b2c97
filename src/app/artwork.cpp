/*
 * Draws the program's own pictures with QPainter at run time: a splash picture scaled to any
 * requested size, a fixed 33 x 45 bulb, and black lines painted straight onto a widget. The two
 * pictures are returned as new pixmaps. PaintEdgeLines opens a painter on the window itself, so it
 * is meant to be called from that window's paintEvent, as the About window does.
 */
#include "app/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

QPixmap SplashPicture(const QSize &size)
{
    // The pixmap is not filled first because the gradient fillRect below covers every pixel.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(16, 40, 96));
    sky.setColorAt(0.6, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(230, 236, 248));
    p.fillRect(pixmap.rect(), sky);
    // A row of angle brackets as the program's mark.
    QFont mark(QStringLiteral("Times New Roman"));
    // Font sizes and text bands are fractions of the height: at 400 pixels high the mark is 80 px
    // tall in a band from y 50 to 150.
    mark.setPixelSize(size.height() / 5);
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(QColor(255, 200, 64));
    p.drawText(QRect(0, size.height() / 8, size.width(), size.height() / 4), Qt::AlignCenter, QStringLiteral("</>"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(size.height() / 10);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // The title band starts at three eighths of the height and is a sixth tall, so 150 to 216 at a
    // height of 400.
    p.drawText(QRect(0, size.height() * 3 / 8, size.width(), size.height() / 6), Qt::AlignCenter,
               QStringLiteral("Quorvane Pro"));
    QFont sub(QStringLiteral("Times New Roman"));
    sub.setPixelSize(size.height() / 22);
    p.setFont(sub);
    p.drawText(QRect(0, size.height() * 11 / 20, size.width(), size.height() / 10), Qt::AlignCenter,
               QStringLiteral("HTML Editor"));
    return pixmap;
}

QPixmap TipBulbPicture()
{
    QPixmap pixmap(33, 45);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 0), 1.5));
    p.setBrush(QColor(255, 230, 80));
    // A 27 px glass sits above a 13 x 10 grey base from y 29 to 39 with two thread lines, and a
    // small rounded tip closes the bottom.
    p.drawEllipse(QRectF(3, 2, 27, 27));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(10, 29, 13, 10));
    p.drawLine(QPointF(10, 33), QPointF(23, 33));
    p.drawLine(QPointF(10, 36), QPointF(23, 36));
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(12, 39, 9, 4), 2, 2);
    return pixmap;
}

void PaintEdgeLines(QWidget &window, int lineWidth)
{
    QPainter p(&window);
    const int w = window.width();
    const int h = window.height();
    // Four opaque bars cover the outermost lineWidth pixels; the corners are painted twice, which
    // changes nothing with a single colour.
    p.fillRect(0, 0, w, lineWidth, Qt::black);
    p.fillRect(0, h - lineWidth, w, lineWidth, Qt::black);
    p.fillRect(0, 0, lineWidth, h, Qt::black);
    p.fillRect(w - lineWidth, 0, lineWidth, h, Qt::black);
}
