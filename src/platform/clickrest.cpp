/*
 * Each call makes a filter on the whole application that swallows presses near the first click
 * within the double-click interval, and the releases that end them, then deletes itself. The timer
 * and the filter share expired_ and pressed_, and whichever finds the interval over with no press
 * held deletes it.
 */
#include "platform/clickrest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>

namespace
{
// Lives on the application for one double-click interval, and after that until the release of a
// press it swallowed.
class DoubleClickRest final : public QObject
{
public:
    explicit DoubleClickRest(QPoint click) : QObject(qApp), click_(click)
    {
        qApp->installEventFilter(this);
        // A press still held when the interval ends delays deletion until that press's last button
        // is released.
        QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this, [this] {
            expired_ = true;
            if (!pressed_)
                deleteLater();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (expired_ || !Near(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()))
                return false;
            pressed_ = true;
            return true;
        case QEvent::MouseButtonRelease:
            if (!pressed_)
                return false;
            // Only the release that leaves no button down ends the press; the releases before it
            // are swallowed too.
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
                pressed_ = false;
                if (expired_)
                    deleteLater();
            }
            return true;
        default:
            return false;
        }
    }

private:
    bool Near(QPoint press) const
    {
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        // Each axis is checked on its own: with a distance of 5 and a click at (100,100), (104,96)
        // is near and (106,100) is not.
        return qAbs(press.x() - click_.x()) <= distance && qAbs(press.y() - click_.y()) <= distance;
    }

    QPoint click_;
    bool pressed_ = false;
    bool expired_ = false;
};
} // namespace

void SwallowRestOfDoubleClick(QPoint globalPos)
{
    new DoubleClickRest(globalPos);
}
