// The File menu's document commands: the open and Save As windows, Save, autosave and Print.
#include "app/Main_Window.h"
#include "app/autosavetimer.h"
#include "app/commands.h"
#include "app/documentio.h"
#include "app/documents.h"
#include "app/install.h"
#include "app/open_dialog.h"
#include "app/saveas_dialog.h"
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

void InstallFileCommands(Main_Window &window)
{
    AppContext &ctx = window.Context();
    window.Windows().Register(QStringLiteral("open_dialog"), [&ctx, &window] { return new open_dialog(ctx, &window); });
    window.Windows().Register(kSaveAs, [&ctx, &window] { return new saveas_dialog(ctx, &window); });
    window.Cmds().Register(QStringLiteral("save"), [&ctx] { Save(ctx); });
    window.Cmds().Register(QStringLiteral("print"), [&ctx] { Print(ctx); });
    QObject::connect(&window.Timer2(), &AutosaveTimer::Elapsed, &window, [&ctx] { Autosave(ctx); });
}
