/*
 * Builds the frame source step for the column-first path.
 */
#include "elements/frame_source2.h"

frame_source2::frame_source2(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameSourceStep(ctx, owner, grid, FrameOrder::ColumnFirst)
{
}
