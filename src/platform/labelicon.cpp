/*
 * Draws a 24-pixel rounded tile with a bold label, used as an icon directly or when the desktop
 * theme has no icon of the given name.
 */
#include "platform/labelicon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon LabelIcon(const QString &label)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 3, 3);
    QFont font;
    font.setBold(true);
    // Shorter labels get larger text: "H1" (2 characters) is drawn at 11 px, "TD:" (3) at 8 px,
    // and any label longer than 4 characters at 7 px.
    font.setPixelSize(label.size() <= 2 ? 11 : label.size() <= 4 ? 8 : 7);
    p.setFont(font);
    p.setPen(QColor(20, 40, 120));
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, label);
    return QIcon(pixmap);
}

QIcon ThemedIcon(const QString &themeName, const QString &fallbackLabel)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return LabelIcon(fallbackLabel);
}
