/*
 * Column-first column sizes step; FrameSizesStep supplies all of the behaviour.
 */
#include "elements/frame_col2.h"

frame_col2::frame_col2(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameSizesStep(ctx, owner, grid, FrameOrder::ColumnFirst)
{
}
