#pragma once
// "Row Span": inserts "ROWSPAN=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class rowspan_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::rowspan_tag;
    rowspan_tag(AppContext &ctx, QWidget *owner);
};
