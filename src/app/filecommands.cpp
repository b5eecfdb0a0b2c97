// The File menu's document commands: Save (through the Save As window for a page never named),
// autosave and Print.
#include "app/autosavetimer.h"
#include "app/documentio.h"
#include "app/install.h"
#include "app/saveas_dialog.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/installer.h"
#include "editor/richtextbox.h"
#include "platform/commondialogs.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"
#include "platform/windowregistry.h"

#include <QPrinter>
#include <QTextDocument>
#include <memory>
#include <utility>

namespace
{
// A document never saved under a name goes through the Save As window instead; true then.
bool AskForName(AppContext &ctx)
{
    if (!ctx.docs.Table().current().doc_save_path.isEmpty())
        return false;
    ctx.windows.ShowModal<saveas_dialog>();
    return true;
}

void Save(AppContext &ctx)
{
    if (!AskForName(ctx))
        WriteCurrentDocument(ctx, ctx.docs.Table().current().doc_save_path);
}

// Autosave runs unattended: a write that keeps failing (a full disk, a folder gone) says so once,
// not with one more box every period, until a write succeeds again.
class Autosaver
{
public:
    explicit Autosaver(AppContext &ctx) : ctx_(ctx) {}
    void Tick();

private:
    AppContext &ctx_;
    bool failing_ = false;
};

void Autosaver::Tick()
{
    // A tick while the Save As window is up would open it a second time.
    const FormWindow *saveAs = ctx_.windows.Loaded<saveas_dialog>();
    if ((saveAs && saveAs->isVisible()) || AskForName(ctx_))
        return;
    ctx_.statusText(QStringLiteral("Autosaving current document..."));
    const QString path = ctx_.docs.Table().current().doc_save_path;
    const std::optional<WriteResult> result = WriteCurrentDocumentQuietly(ctx_, path);
    if (!result) {
        // A drive that stopped answering is said where the user looks without a box at every tick;
        // the next tick tries again.
        ctx_.statusText(QStringLiteral("Autosaving skipped: the drive %1 does not answer").arg(DriveOfFile(path)));
        return;
    }
    if (result->ok) {
        failing_ = false;
        ctx_.statusText(QStringLiteral("Autosaving Done"));
        return;
    }
    ctx_.statusText(QStringLiteral("Autosaving failed"));
    // Set before the box: a tick that comes while it is open adds no second one.
    if (std::exchange(failing_, true))
        return;
    ctx_.messages.Error(SaveFailedText(path, *result) +
                        QStringLiteral("\n\nAutosave goes on trying and says nothing more until a save succeeds."));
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
    auto autosaver = std::make_shared<Autosaver>(ctx);
    QObject::connect(&autosave, &AutosaveTimer::Elapsed, in.owner, [autosaver] { autosaver->Tick(); });
}
