#pragma once
// "VSPACE": inserts " VSPACE=" and the typed value.
#include "elements/attributedialog.h"

class vspace_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    vspace_tag(AppContext &ctx, QWidget *owner);
};
