/*
 * Builds the floating preview at its designed size and place, and puts it away on a click in it or
 * on Esc there or in the main window. While it is shown, it filters every event of the
 * application: showEvent installs the filter and hideEvent removes it. This lets it see the
 * presses and keys that its browser would otherwise take.
 */
#include "app/FloatPreviewer.h"

#include "app/artwork.h"
#include "core/appcontext.h"
#include "platform/browserview.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>

// The owner argument is unused, and the window gets no parent.
FloatPreviewer::FloatPreviewer(AppContext &ctx, QWidget *)
    : FormWindow(FormShape{QString(), 3975, 3435, BorderKind::None}, nullptr), mainWindow_(ctx.mainWindow)
{
    move(TwipsToPixels(3135), TwipsToPixels(1920));
    WebBrowser1 = Place(new BrowserView(ctx.realBrowser, PageKind::Document, this), "WebBrowser1", 60, 60, 3855, 3315);
}

bool FloatPreviewer::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const QWidget *window = widget ? widget->window() : nullptr;
    // A press anywhere in this window, the browser included, counts as a click.
    const bool click = event->type() == QEvent::MouseButtonPress && window == this;
    // The preview opens while the user works in the editor, so Esc there puts it away too.
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
                        (window == this || window == mainWindow_);
    if (click || escape) {
        Hide();
        // The event is consumed, so the click or Esc reaches nothing else.
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void FloatPreviewer::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    qApp->installEventFilter(this);
}

void FloatPreviewer::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    FormWindow::hideEvent(event);
}

void FloatPreviewer::paintEvent(QPaintEvent *event)
{
    FormWindow::paintEvent(event);
    // The edge lines are drawn after the base paint, so they stay on top of it.
    PaintEdgeLines(*this, 1);
}
