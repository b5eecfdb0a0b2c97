#pragma once
// "Configure Columns" of the row-first path: the column size list of each row in turn.
#include "elements/frame_constructor.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// The inner size list of each outer part, one part after the other (current part from 1); after
// the last part's OK shows the frame source step.
class FramePartsStep : public FrameStep
{
    Q_OBJECT
public:
    int CurrentPart() const { return part_ + 1; }

    QLabel *Label1 = nullptr; // the explanation
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    FramePartsStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order);
    void OnActivate(bool showing) override;
    bool OnOk() override;

private:
    int part_ = 0;
};

class frame_col1 final : public FramePartsStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_col1";
    frame_col1(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
