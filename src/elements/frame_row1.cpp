/*
 * Row-first row sizes step; FrameSizesStep supplies all of the behaviour.
 */
#include "elements/frame_row1.h"

frame_row1::frame_row1(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameSizesStep(ctx, owner, grid, FrameOrder::RowFirst)
{
}
