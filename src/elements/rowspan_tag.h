#pragma once
// "Row Span": inserts "ROWSPAN=" and the typed value.
#include "elements/attributedialog.h"

class rowspan_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "rowspan_tag";
    rowspan_tag(AppContext &ctx, QWidget *owner);
};
