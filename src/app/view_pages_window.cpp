#include "app/view_pages_window.h"

#include "app/artwork.h"
#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/clickrest.h"
#include "platform/listactions.h"

#include <QListWidget>
#include <QMouseEvent>

view_pages_window::view_pages_window(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("View Page"), 3495, 2055, BorderKind::None}, owner), ctx_(ctx)
{
    List1 = AddList("List1", 120, 120, 3255, 1815);
    // Where a click is released: the list is gone at the first click of a double click, and the
    // second must not reach the tag toolbar beneath it.
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        SwallowRestOfDoubleClick(released_);
        OnClick(item);
    });
    // Enter on an entry chooses it as a click does.
    OnEntryOpened(List1, [this](const QModelIndex &entry) { OnClick(List1->itemFromIndex(entry)); });
}

void view_pages_window::Load()
{
    const DocumentTable &table = ctx_.state.DocumentTable;
    for (int i = 1; i <= table.doc_count(); ++i)
        List1->addItem(QStringLiteral(" %1 - %2").arg(i).arg(table.doc(i).doc_title));
}

void view_pages_window::OnClick(QListWidgetItem *item)
{
    if (item)
        ctx_.docs.SwitchTo(List1->row(item) + 1);
    Unload();
    ctx_.RichTextBox1.SetFocus();
    ctx_.docs.RefreshUndoEnabled();
}

bool view_pages_window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonRelease)
        released_ = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    return FormWindow::eventFilter(watched, event);
}

void view_pages_window::paintEvent(QPaintEvent *event)
{
    FormWindow::paintEvent(event);
    PaintEdgeLines(*this, 1);
}
