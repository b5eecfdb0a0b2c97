#pragma once
// "Border Size": inserts "BORDER=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class bordersize_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::bordersize_tag;
    bordersize_tag(AppContext &ctx, QWidget *owner);
};
