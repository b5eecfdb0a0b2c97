/*
 * Gives a window the keyboard, raising the visible top-level windows it directly owns above it, or
 * the window itself when it owns none.
 */
#include "platform/keyboardwindow.h"

#include <QWidget>

void GiveKeyboardTo(QWidget &window)
{
    QList<QWidget *> owned = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    owned.removeIf([](const QWidget *child) { return !child->isWindow() || !child->isVisible(); });
    if (owned.isEmpty())
        window.raise();
    for (QWidget *child : std::as_const(owned))
        child->raise();
    window.activateWindow();
}
