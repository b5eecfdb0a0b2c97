/*
 * Builds the VSPACE attribute dialog from its row of settings.
 */
#include "elements/vspace_tag.h"

vspace_tag::vspace_tag(AppContext &ctx, QWidget *owner) : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName)) {}
