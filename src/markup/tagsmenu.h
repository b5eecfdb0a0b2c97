#pragma once
// Fills the main window's "Tags" menu from the Tags menu table. Each action carries its item's
// name as objectName; items that open a window are enabled exactly while that window is
// registered.
#include <QString>

class QDateTime;
class QMenu;
struct AppContext;

void BuildTagsMenu(QMenu *inserttags, AppContext &ctx);

// The computed insertions: "MM-DD-YYYY", "HH:MM:SS" (00-23) and the credit line.
QString DateText(const QDateTime &now);
QString TimeText(const QDateTime &now);
QString CreditLine();
