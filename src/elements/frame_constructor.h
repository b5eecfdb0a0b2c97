#pragma once
// "Frame Constructor": the first window of the frame-set wizard, which asks whether the page is
// divided into rows first or into columns first. The wizard is a chain of modal windows; each step
// unloads itself before showing the next, so at most one is open and each starts from its layout.
// Cancel or the close box at any step ends the wizard without inserting anything.
#include "elements/elementdialog.h"
#include "elements/frame_grid.h"

class QRadioButton;
class QPushButton;

// A step of the wizard: unloads on OK and Cancel; shares the answers of the run.
class FrameStep : public ElementDialog
{
    Q_OBJECT
public:
    FrameStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order, const DialogShape &shape);

protected:
    // Unloads this step and shows the named one modally, centred on the screen; always false, as
    // this step has already closed.
    bool Advance(const QString &next);
    FrameHalf &Half() { return grid_.Half(order_); }
    bool RowFirst() const { return order_ == FrameOrder::RowFirst; }

    FrameGrid &grid_;
    FrameOrder order_;
};

class frame_constructor final : public FrameStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_constructor";
    frame_constructor(AppContext &ctx, QWidget *owner, FrameGrid &grid);

    QRadioButton *Option1 = nullptr; // "Configure Row First"
    QRadioButton *Option2 = nullptr; // "Configure Column First"
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    bool OnOk() override;
};
