/*
 * Implements opening list entries by double click and by Enter. An EnterOpensEntry filter, owned
 * by the view, catches Enter before the view handles it. ChooseFramedEntry turns the current entry
 * into the selected one.
 */
#include "platform/listactions.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <utility>

namespace
{
// Opens the view's framed entry on Enter, before the view itself would report it activated.
class EnterOpensEntry : public QObject
{
public:
    EnterOpensEntry(QAbstractItemView *view, std::function<void(const QModelIndex &)> open)
        : QObject(view), view_(view), open_(std::move(open))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any other event passes on unchanged.
        if (watched != view_ || event->type() != QEvent::KeyPress || !IsPlainEnter(static_cast<QKeyEvent *>(event)))
            return false;
        ChooseFramedEntry(view_);
        const QModelIndex current = view_->currentIndex();
        if (current.isValid())
            open_(current);
        // Returning true consumes Enter even when no entry is current, so neither the view nor the
        // window reacts to it.
        return true;
    }

private:
    QAbstractItemView *view_;
    std::function<void(const QModelIndex &)> open_;
};
} // namespace

bool IsPlainEnter(const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Masking KeypadModifier lets the keypad's Enter count as plain Enter; Shift, Ctrl or Alt
    // still rule it out.
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void OnEntryOpened(QAbstractItemView *view, std::function<void(const QModelIndex &)> open)
{
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, open);
    new EnterOpensEntry(view, std::move(open));
}

void ChooseFramedEntry(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    QItemSelectionModel *selection = view->selectionModel();
    // Nothing happens without a current entry, without a selection model, in a view that selects
    // nothing, or when the entry is already selected.
    if (current.isValid() && selection && view->selectionMode() != QAbstractItemView::NoSelection &&
        !selection->isSelected(current))
        selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void KeepFramedEntryChosen(QAbstractItemView *view)
{
    // currentChanged also fires when the view frames an entry by itself on taking focus, so that
    // entry is chosen too.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [view](const QModelIndex &current) {
                         if (current.isValid())
                             ChooseFramedEntry(view);
                     });
}
