#pragma once
// "Cell Spacing": inserts "CELLSPACING=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class cellspacing_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::cellspacing_tag;
    cellspacing_tag(AppContext &ctx, QWidget *owner);
};
