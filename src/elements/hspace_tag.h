#pragma once
// "HSPACE": inserts " HSPACE=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class hspace_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::hspace_tag;
    hspace_tag(AppContext &ctx, QWidget *owner);
};
