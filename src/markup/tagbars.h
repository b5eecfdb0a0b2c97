#pragma once
// The seven tag toolbars, filled from their tables. Each button is a QAction named "<bar>_<n>",
// n its position in the bar's layout (separators and gaps counted); a button that opens a window
// is enabled exactly while that window is registered. The options a button reads (paragraph and
// list-item ends, centring) are read at the click.
#include "markup/tagbarstable.h"

#include <QString>

struct AppContext;
class QToolBar;

// A button with its Tags menu reference followed: an insertion or a window of the item's own.
// A reference to no such item gives an Idle button.
TagBarButton ResolveTagBarButton(const TagBarButton &button);

void BuildTagBar(QToolBar &bar, const TagBarTable &table, AppContext &ctx);
void RunTagBarButton(const TagBarButton &button, AppContext &ctx);

// The credit button's three lines, joined by the line break, with the logo image.
QString LogoCredit(const QString &crlf);
// Offers to copy the logo into the current document's folder, then inserts the credit.
void InsertLogoCredit(AppContext &ctx);
