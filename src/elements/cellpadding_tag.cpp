/*
 * The Cell Padding dialog takes its layout and insertion from AttributeDialog's row for this
 * window name.
 */
#include "elements/cellpadding_tag.h"

cellpadding_tag::cellpadding_tag(AppContext &ctx, QWidget *owner)
    : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName))
{
}
