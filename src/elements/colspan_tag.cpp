/*
 * The Column Span dialog takes its layout and insertion from AttributeDialog's row for this window
 * name.
 */
#include "elements/colspan_tag.h"

colspan_tag::colspan_tag(AppContext &ctx, QWidget *owner) : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName)) {}
