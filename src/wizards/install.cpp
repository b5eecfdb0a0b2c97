#include "app/install.h"

#include "app/Main_Window.h"
#include "platform/windowregistry.h"
#include "wizards/find_dialog.h"

void InstallWizardWindows(Main_Window &window)
{
    window.Windows().Register(QStringLiteral("find_dialog"),
                              [&window] { return new find_dialog(window.Context(), &window); });
}
