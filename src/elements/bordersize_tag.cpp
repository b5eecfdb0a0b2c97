/*
 * The Border Size dialog takes its whole layout and insertion from AttributeDialog's row for this
 * window name.
 */
#include "elements/bordersize_tag.h"

bordersize_tag::bordersize_tag(AppContext &ctx, QWidget *owner)
    : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName))
{
}
