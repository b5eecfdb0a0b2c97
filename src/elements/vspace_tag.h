#pragma once
// "VSPACE": inserts " VSPACE=" and the typed value.
#include "elements/attributedialog.h"

class vspace_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "vspace_tag";
    vspace_tag(AppContext &ctx, QWidget *owner);
};
