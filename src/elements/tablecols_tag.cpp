/*
 * Constructs the Table Columns dialog from its registered attribute-dialog row.
 */
#include "elements/tablecols_tag.h"

tablecols_tag::tablecols_tag(AppContext &ctx, QWidget *owner) : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName))
{
}
