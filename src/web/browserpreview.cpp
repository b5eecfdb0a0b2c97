#include "web/browserpreview.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/previewpage.h"
#include "core/sharedstate.h"
#include "platform/fileread.h"
#include "platform/launcher.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"
#include "platform/windowregistry.h"
#include "web/browser_dialog.h"
#include "web/browser_list.h"

namespace
{
// True once, when the last "Locate Your Browser" was cancelled; clears the flag.
bool TakeCancel(BrowserTable &table)
{
    if (table.browser_dialog_cancelled != 1)
        return false;
    table.browser_dialog_cancelled = 0;
    return true;
}
} // namespace

QString WithoutPadding(const QString &field)
{
    qsizetype end = field.size();
    while (end > 0 && field.at(end - 1) == QLatin1Char(' '))
        --end;
    return field.left(end);
}

BrowserPreview::BrowserPreview(AppContext &ctx, QObject *mainWindow) : QObject(mainWindow), ctx_(ctx) {}

void BrowserPreview::ShowBrowserList()
{
    BrowserTable &table = ctx_.state.BrowserTable;
    if (table.browser_count() == 0)
        ctx_.windows.ShowModal<browser_dialog>();
    if (TakeCancel(table))
        return;
    ctx_.windows.ShowModal<browser_list>();
}

bool StoreDefaultBrowser(AppContext &ctx)
{
    const WriteResult written = WriteDefaultBrowser(ctx.state.BrowserTable);
    if (!written.ok)
        ctx.messages.Error(QStringLiteral("The default browser could not be saved in %1: %2")
                               .arg(ctx.state.BrowserTable.default_browser_file, written.error));
    return written.ok;
}

void BrowserPreview::LaunchDefaultBrowser(const std::function<void()> &beforeStart)
{
    QString path = RecordedDefaultPath();
    if (path.trimmed().isEmpty()) {
        ctx_.windows.ShowModal<browser_dialog>();
        if (TakeCancel(ctx_.state.BrowserTable))
            return;
        path = RecordedDefaultPath();
    }
    // A browser started on a page that could not be written would show what the page held before.
    const QString page = ctx_.state.DocumentTable.current().doc_temp_path;
    // A page on a drive that does not answer is not written (the box says so).
    if (!AskFileVolume(page, ctx_.messages))
        return;
    if (const WriteResult written = ctx_.docs.WriteCurrentPreviewPage(); !written.ok) {
        ctx_.messages.Error(PageNotWrittenText(page, written));
        return;
    }
    if (beforeStart)
        beforeStart();
    // The program is the path without its padding and the page is its one argument, so blanks or
    // other characters in either can never be read as further arguments or commands.
    const QString program = WithoutPadding(path);
    if (!program.trimmed().isEmpty())
        ctx_.launcher.Start(program, {page});
}

QString BrowserPreview::RecordedDefaultPath() const
{
    QString name;
    QString path;
    ReadDefaultBrowser(ctx_.state.BrowserTable, name, path);
    return path;
}
