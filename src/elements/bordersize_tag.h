#pragma once
// "Border Size": inserts "BORDER=" and the typed value.
#include "elements/attributedialog.h"

class bordersize_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "bordersize_tag";
    bordersize_tag(AppContext &ctx, QWidget *owner);
};
