/*
 * Row-first column sizes step; FramePartsStep supplies all of the behaviour.
 */
#include "elements/frame_col1.h"

frame_col1::frame_col1(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FramePartsStep(ctx, owner, grid, FrameOrder::RowFirst)
{
}
