/*
 * Constructs the Table Width dialog from its registered attribute-dialog row.
 */
#include "elements/tablewidth_tag.h"

tablewidth_tag::tablewidth_tag(AppContext &ctx, QWidget *owner)
    : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName))
{
}
