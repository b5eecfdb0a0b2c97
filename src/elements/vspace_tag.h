#pragma once
// "VSPACE": inserts " VSPACE=" and the typed value.
#include "core/windownames.h"
#include "elements/attributedialog.h"

class vspace_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::vspace_tag;
    vspace_tag(AppContext &ctx, QWidget *owner);
};
