#pragma once
// "Cell Padding": inserts "CELLPADDING=" and the typed value.
#include "elements/attributedialog.h"

class cellpadding_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "cellpadding_tag";
    cellpadding_tag(AppContext &ctx, QWidget *owner);
};
