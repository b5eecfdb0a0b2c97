#pragma once
// "Configure Columns" of the row-first path: the column size list of each row in turn.
#include "elements/framesteps.h"

class frame_col1 final : public FramePartsStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_col1";
    frame_col1(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
