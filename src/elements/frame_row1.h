#pragma once
// "Configure Rows" of the row-first path: the row size list of the frame set.
#include "elements/frame_constructor.h"

class QLabel;
class QLineEdit;

// The outer size list of a frame set: stored as typed, with its number of entries; OK shows the
// step that divides each outer part.
class FrameSizesStep : public FrameStep
{
    Q_OBJECT
public:
    QLabel *Label1 = nullptr; // the explanation
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    FrameSizesStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order);
    void OnActivate(bool showing) override;
    bool OnOk() override;
};

// Refuses, after a message, a size list with more entries than the grid has room for.
bool FrameSizesFit(AppContext &ctx, QLineEdit *field);

class frame_row1 final : public FrameSizesStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_row1";
    frame_row1(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
