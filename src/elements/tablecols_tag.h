#pragma once
// "Table Columns": inserts " COLS=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class tablecols_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::tablecols_tag;
    tablecols_tag(AppContext &ctx, QWidget *owner);
};
