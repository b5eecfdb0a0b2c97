/*
 * Registers the list and table dialogs with the main window's registry under their names. Each
 * factory builds a new dialog from the window's context, parented to the window.
 */
#include "app/Main_Window.h"
#include "app/install.h"
#include "elements/list_tag.h"
#include "elements/table_tag.h"
#include "platform/windowregistry.h"

void InstallListTableDialogs(Main_Window &window)
{
    window.Windows().Register(QStringLiteral("list_tag"),
                              [&window] { return new list_tag(window.Context(), &window); });
    window.Windows().Register(QStringLiteral("table_tag"),
                              [&window] { return new table_tag(window.Context(), &window); });
}
