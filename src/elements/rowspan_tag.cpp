/*
 * Constructs the Row Span dialog from its registered attribute-dialog row.
 */
#include "elements/rowspan_tag.h"

rowspan_tag::rowspan_tag(AppContext &ctx, QWidget *owner) : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName)) {}
