#pragma once
// "HSPACE": inserts " HSPACE=" and the typed value.
#include "elements/attributedialog.h"

class hspace_tag final : public AttributeDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "hspace_tag";
    hspace_tag(AppContext &ctx, QWidget *owner);
};
