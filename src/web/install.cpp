#include "web/install.h"

#include "core/commands.h"
#include "core/installer.h"
#include "web/browser_dialog.h"
#include "web/browser_list.h"
#include "web/browserpreview.h"

void InstallWeb(const Installer &in)
{
    auto *preview = new BrowserPreview(in.ctx, in.owner);
    const WindowEntry windows[] = {
        Entry<browser_dialog>(),
        {browser_list::kName,
         [preview](AppContext &ctx, QWidget *owner) -> FormWindow * { return new browser_list(ctx, *preview, owner); }},
    };
    RegisterWindows(in, windows);
    in.commands.Register(QStringLiteral("changebrowser"), [preview] { preview->ShowBrowserList(); });
    in.commands.Register(QStringLiteral("externalpreview"), [preview] { preview->LaunchDefaultBrowser(); });
}
