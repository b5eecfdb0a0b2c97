#pragma once
// "Table Columns": inserts " COLS=" and the typed value.
#include "elements/attributedialog.h"

class tablecols_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "tablecols_tag";
    tablecols_tag(AppContext &ctx, QWidget *owner);
};
