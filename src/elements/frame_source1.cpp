/*
 * Row-first frame sources step; FrameSourceStep supplies all of the behaviour.
 */
#include "elements/frame_source1.h"

frame_source1::frame_source1(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameSourceStep(ctx, owner, grid, FrameOrder::RowFirst)
{
}
