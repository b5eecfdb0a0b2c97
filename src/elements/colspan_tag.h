#pragma once
// "Column Span": inserts "COLSPAN=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class colspan_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::colspan_tag;
    colspan_tag(AppContext &ctx, QWidget *owner);
};
