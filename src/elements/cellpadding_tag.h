#pragma once
// "Cell Padding": inserts "CELLPADDING=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class cellpadding_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::cellpadding_tag;
    cellpadding_tag(AppContext &ctx, QWidget *owner);
};
