#pragma once
// "Table Width": inserts " WIDTH=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class tablewidth_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::tablewidth_tag;
    tablewidth_tag(AppContext &ctx, QWidget *owner);
};
