// The File menu's document commands: the open and Save As windows, Save, autosave and Print.
#include "app/autosavetimer.h"
#include "app/documentio.h"
#include "app/install.h"
#include "app/open_dialog.h"
#include "app/saveas_dialog.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/installer.h"
#include "platform/commondialogs.h"
#include "platform/richtextbox.h"
#include "platform/windowregistry.h"

#include <QPrinter>
#include <QTextDocument>

namespace
{
const QString kSaveAs = QStringLiteral("saveas_dialog");

// A document never saved under a name goes through the Save As window instead; true then.
bool AskForName(AppContext &ctx)
{
    if (!ctx.docs.Table().current().doc_save_path.isEmpty())
        return false;
    ctx.windows.ShowModal(kSaveAs);
    return true;
}

void Save(AppContext &ctx)
{
    if (!AskForName(ctx))
        WriteCurrentDocument(ctx, ctx.docs.Table().current().doc_save_path);
}

void Autosave(AppContext &ctx)
{
    // A tick while the Save As window is up would open it a second time.
    const FormWindow *saveAs = ctx.windows.Loaded(kSaveAs);
    if ((saveAs && saveAs->isVisible()) || AskForName(ctx))
        return;
    ctx.statusText(QStringLiteral("Autosaving current document..."));
    if (WriteCurrentDocument(ctx, ctx.docs.Table().current().doc_save_path))
        ctx.statusText(QStringLiteral("Autosaving Done"));
}

void Print(AppContext &ctx)
{
    QPrinter printer;
    if (!ctx.dialogs.ChoosePrinter(printer, ctx.mainWindow))
        return;
    // The whole text once, whatever copies or pages the dialog asked for.
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    QTextDocument text;
    text.setPlainText(ctx.RichTextBox1.Text());
    text.print(&printer);
}
} // namespace

void InstallFileCommands(const Installer &in, AutosaveTimer &autosave)
{
    AppContext &ctx = in.ctx;
    in.commands.Register(QStringLiteral("save"), [&ctx] { Save(ctx); });
    in.commands.Register(QStringLiteral("print"), [&ctx] { Print(ctx); });
    QObject::connect(&autosave, &AutosaveTimer::Elapsed, in.owner, [&ctx] { Autosave(ctx); });
}
