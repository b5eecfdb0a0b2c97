#pragma once
// The page list: one line per open document; a click makes that document current and closes the
// list.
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
    void paintEvent(QPaintEvent *event) override;

private:
    void OnClick(QListWidgetItem *item);
    AppContext &ctx_;
};
