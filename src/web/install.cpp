#include "app/install.h"

#include "app/Main_Window.h"
#include "app/commands.h"
#include "platform/windowregistry.h"
#include "web/browser_dialog.h"
#include "web/browser_list.h"
#include "web/browserpreview.h"

void InstallBrowserWindows(Main_Window &window)
{
    auto *preview = new BrowserPreview(window.Context(), &window);
    window.Windows().Register(QStringLiteral("browser_dialog"),
                              [&window] { return new browser_dialog(window.Context(), &window); });
    window.Windows().Register(QStringLiteral("browser_list"),
                              [&window, preview] { return new browser_list(window.Context(), *preview, &window); });
    window.Cmds().Register(QStringLiteral("changebrowser"), [preview] { preview->ShowBrowserList(); });
    window.Cmds().Register(QStringLiteral("externalpreview"), [preview] { preview->LaunchDefaultBrowser(); });
}
