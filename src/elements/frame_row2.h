#pragma once
// "Configure Rows" of the column-first path: the row size list of each column in turn.
#include "elements/framesteps.h"

class frame_row2 final : public FramePartsStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_row2";
    frame_row2(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
