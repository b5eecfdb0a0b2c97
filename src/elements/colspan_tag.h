#pragma once
// "Column Span": inserts "COLSPAN=" and the typed value.
#include "elements/attributedialog.h"

class colspan_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "colspan_tag";
    colspan_tag(AppContext &ctx, QWidget *owner);
};
