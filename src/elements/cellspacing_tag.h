#pragma once
// "Cell Spacing": inserts "CELLSPACING=" and the typed value.
#include "elements/attributedialog.h"

class cellspacing_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "cellspacing_tag";
    cellspacing_tag(AppContext &ctx, QWidget *owner);
};
