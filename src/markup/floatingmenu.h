#pragma once
// The editor's pop-up menu "floatingmenu", opened by a right click in the editor. Its items are a
// table: the tag items at the caret, the edit and page commands that other parts register by name
// (an item lights up when its command is registered), three one-click insertions and "Edit Color",
// which opens the colour generator on a selected six-digit colour code.
#include <QObject>

struct AppContext;
class Commands;
class QAction;
class QMenu;

class FloatingMenu : public QObject
{
    Q_OBJECT
public:
    FloatingMenu(AppContext &ctx, Commands &commands, QWidget *owner);

    QMenu &Menu() { return *menu_; }

    // Mouse-down in the editor: the right button (2) pops the menu up at (x, y) of the editor.
    void OnMouseDown(int button, int shift, int x, int y);

private:
    AppContext &ctx_;
    QMenu *menu_ = nullptr;
    QAction *editColor_ = nullptr;
};
