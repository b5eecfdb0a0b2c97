/*
 * Column-first row sizes step; FramePartsStep supplies all of the behaviour.
 */
#include "elements/frame_row2.h"

frame_row2::frame_row2(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FramePartsStep(ctx, owner, grid, FrameOrder::ColumnFirst)
{
}
