/*
 * Registers the template and table-of-contents windows by name with the main window's registry.
 * Each factory builds its window on demand from the main window's context, parents it to that
 * window and captures it by reference.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "platform/windowregistry.h"
#include "wizards/TOC_dialog.h"
#include "wizards/frmCreateTemplate.h"
#include "wizards/frmTemplateWiz.h"

void InstallTemplatesAndToc(Main_Window &window)
{
    WindowRegistry &windows = window.Windows();
    windows.Register(QStringLiteral("frmCreateTemplate"),
                     [&window] { return new frmCreateTemplate(window.Context(), &window); });
    windows.Register(QStringLiteral("frmTemplateWiz"),
                     [&window] { return new frmTemplateWiz(window.Context(), &window); });
    windows.Register(QStringLiteral("TOC_dialog"), [&window] { return new TOC_dialog(window.Context(), &window); });
}
