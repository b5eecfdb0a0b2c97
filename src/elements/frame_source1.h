#pragma once
// "Frame Source File" of the row-first path: each frame row by row, and within a row column by column.
#include "elements/framesteps.h"

class frame_source1 final : public FrameSourceStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_source1";
    frame_source1(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
