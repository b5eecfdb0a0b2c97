/*
 * Registers the web windows and the three web commands with the installer. It creates one
 * BrowserPreview and one BookmarkImport, each given in.owner, and captures them by pointer in the
 * window factories and commands. Every window or command made later therefore shares those two
 * instances. Windows that need them get their own factory lambdas; the others use Entry<T>.
 */
#include "web/install.h"

#include "core/commands.h"
#include "core/installer.h"
#include "web/bookmark_dialog.h"
#include "web/bookmark_predialog.h"
#include "web/bookmarkimport.h"
#include "web/browser_dialog.h"
#include "web/browser_list.h"
#include "web/browserpreview.h"
#include "web/frmWebExplorer.h"
#include "web/open_bookmark.h"
#include "web/open_wpwiz.h"
#include "web/upload.h"

void InstallWeb(const Installer &in)
{
    // These objects outlive this function; the lambdas below keep only raw pointers to them.
    auto *preview = new BrowserPreview(in.ctx, in.owner);
    auto *bookmarks = new BookmarkImport(in.ctx, in.owner);
    const WindowEntry windows[] = {
        Entry<browser_dialog>(),
        {browser_list::kName,
         [preview](AppContext &ctx, QWidget *owner) -> FormWindow * { return new browser_list(ctx, *preview, owner); }},
        // Not owned by the main window: a window of its own.
        {bookmark_predialog::kName,
         [bookmarks](AppContext &, QWidget *) -> FormWindow * { return new bookmark_predialog(*bookmarks); }},
        {open_bookmark::kName,
         [bookmarks](AppContext &ctx, QWidget *owner) -> FormWindow * {
             return new open_bookmark(ctx, *bookmarks, owner);
         }},
        {bookmark_dialog::kName,
         [bookmarks](AppContext &ctx, QWidget *owner) -> FormWindow * {
             return new bookmark_dialog(ctx, *bookmarks, owner);
         }},
        {frmWebExplorer::kName, [](AppContext &ctx, QWidget *) -> FormWindow * { return new frmWebExplorer(ctx); }},
        Entry<open_wpwiz>(),
    };
    RegisterWindows(in, windows);
    in.commands.Register(QStringLiteral("changebrowser"), [preview] { preview->ShowBrowserList(); });
    in.commands.Register(QStringLiteral("externalpreview"), [preview] { preview->LaunchDefaultBrowser(); });
    // The context is captured by reference, so every upload uses the installer's context as it is
    // at that time.
    in.commands.Register(QStringLiteral("upload"), [&ctx = in.ctx] { UploadWebPage(ctx); });
}
