// The File menu's Save Project As, which takes every open document through the Save As window
// before the project window writes the project file.
#include "app/install.h"
#include "app/project_saveas_dialog.h"
#include "app/saveas_dialog.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/installer.h"
#include "platform/messageservice.h"
#include "platform/windowregistry.h"

namespace
{
void SaveProjectAs(AppContext &ctx)
{
    ctx.docs.SaveCurrentDocumentState();
    DocumentTable &table = ctx.docs.Table();
    for (int i = 1; i <= table.doc_count(); ++i) {
        if (i == 1)
            ctx.messages.Show(
                QStringLiteral("You will have to save the individual web pages before saving the project file."),
                MsgButtons::Ok, MsgIcon::Information);
        table.current_doc = i;
        ctx.docs.ShowCurrentDocument();
        ctx.docs.RefreshUndoEnabled();
        ctx.windows.ShowModal<saveas_dialog>();
        if (ctx.state.saveas_cancelled == 1) {
            ctx.state.saveas_cancelled = 0;
            return;
        }
    }
    // A project that cannot be written whole is refused before its name is asked for.
    if (!OpenDocumentsProject(ctx))
        return;
    ctx.windows.ShowModal<project_saveas_dialog>();
}
} // namespace

void InstallProjectCommands(const Installer &in)
{
    in.commands.Register(QStringLiteral("saveprojectas"), [&ctx = in.ctx] { SaveProjectAs(ctx); });
}
