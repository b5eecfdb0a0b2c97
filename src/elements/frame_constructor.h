#pragma once
// "Frame Constructor": the first window of the frame-set wizard, which asks whether the page is
// divided into rows first or into columns first.
#include "core/windownames.h"
#include "elements/framesteps.h"

class QRadioButton;
class QPushButton;

class frame_constructor final : public FrameStep
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::frame_constructor;
    frame_constructor(AppContext &ctx, QWidget *owner, FrameGrid &grid);

    QRadioButton *Option1 = nullptr; // "Configure Row First"
    QRadioButton *Option2 = nullptr; // "Configure Column First"
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    bool OnOk() override;
};
