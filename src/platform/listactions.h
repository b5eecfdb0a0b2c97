#pragma once
// What the keyboard and the mouse do to the entries of a list or tree, the same in every window.
//
// An entry is opened (inserted, pasted, launched, located: whatever the window does with it) by a
// double click on it and by Enter on the framed entry; a single click only chooses it. Qt's own
// "activated" also fires on a single click where the desktop's "single click activates" setting
// is on, so it is not used for that.
#include <QModelIndex>
#include <functional>

class QAbstractItemView;
class QKeyEvent;

// Enter or the keypad's Enter, without Shift, Ctrl or Alt.
bool IsPlainEnter(const QKeyEvent *event);

// Calls open with the entry a double click falls on, or with the framed entry when Enter is
// pressed in the view; the framed entry is chosen first, as the first click of a double click
// would choose it. Enter goes no further, so no button of the window is pressed by it.
void OnEntryOpened(QAbstractItemView *view, std::function<void(const QModelIndex &)> open);

// Chooses the view's framed (current) entry as a click on it would, when it is only framed.
void ChooseFramedEntry(QAbstractItemView *view);

// The entry the view frames is always its chosen one, also the one it frames by itself when it
// takes the keyboard: the buttons beside the list then act on the entry Enter acts on.
void KeepFramedEntryChosen(QAbstractItemView *view);
