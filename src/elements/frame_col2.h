#pragma once
// "Configure Columns" of the column-first path: the column size list of the frame set.
#include "elements/framesteps.h"

class frame_col2 final : public FrameSizesStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_col2";
    frame_col2(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
