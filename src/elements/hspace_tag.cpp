/*
 * Builds the HSPACE dialog from the attribute row under its name.
 */
#include "elements/hspace_tag.h"

hspace_tag::hspace_tag(AppContext &ctx, QWidget *owner) : AttributeDialog(ctx, owner, AttributeDialogRowOf(kName)) {}
