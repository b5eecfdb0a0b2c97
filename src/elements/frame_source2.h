#pragma once
// "Frame Source File" of the column-first path: each frame column by column, and within a column row by row.
#include "elements/framesteps.h"

class frame_source2 final : public FrameSourceStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_source2";
    frame_source2(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
