#pragma once
// The splash window: a picture with the version, closed by a click anywhere on it.
#include "platform/formwindow.h"

struct AppContext;
class QLabel;

class start_up : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "start_up";
    start_up(AppContext &ctx, QWidget *owner);
    void Load() override;

    QLabel *Label2 = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
