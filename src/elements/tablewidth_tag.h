#pragma once
// "Table Width": inserts " WIDTH=" and the typed value.
#include "elements/attributedialog.h"

class tablewidth_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "tablewidth_tag";
    tablewidth_tag(AppContext &ctx, QWidget *owner);
};
