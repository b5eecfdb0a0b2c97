#pragma once
// The splash window: a picture with the version, closed by a click anywhere on it.
#include "platform/formwindow.h"

class QLabel;

class start_up : public FormWindow {
    Q_OBJECT
public:
    explicit start_up(QWidget *parent = nullptr);
    void Load() override;

    QLabel *Label2 = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
