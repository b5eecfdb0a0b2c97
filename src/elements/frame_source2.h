#pragma once
// "Frame Source File" of the column-first path: each frame column by column, and within a column
// row by row. The last frame's OK inserts the frame set.
#include "elements/frame_source1.h"

class frame_source2 final : public FrameSourceStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_source2";
    frame_source2(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
