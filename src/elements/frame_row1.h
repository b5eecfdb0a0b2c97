#pragma once
// "Configure Rows" of the row-first path: the row size list of the frame set.
#include "elements/framesteps.h"

class frame_row1 final : public FrameSizesStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_row1";
    frame_row1(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
