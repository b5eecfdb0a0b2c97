/*
 * The Cell Spacing dialog takes its layout and insertion from AttributeDialog's row for this
 * window name.
 */
#include "elements/cellspacing_tag.h"

cellspacing_tag::cellspacing_tag(AppContext &ctx, QWidget *owner)
    : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName))
{
}
