#pragma once
// The page list: one line per open document; a click (or Enter) makes that document current and
// closes the list. The rest of a double click whose first click closed it reaches no other window.
#include "platform/formwindow.h"

struct AppContext;
class QListWidget;
class QListWidgetItem;

class view_pages_window : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "view_pages_window";
    view_pages_window(AppContext &ctx, QWidget *owner);
    void Load() override;

    QListWidget *List1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void OnClick(QListWidgetItem *item);
    AppContext &ctx_;
    QPoint released_; // where the last click in the list was released, on the screen
};
