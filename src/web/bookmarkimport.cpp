/*
 * Reads the remembered or given bookmark file into the shared link table and shows the result.
 * OpenRemembered takes the path stored in the path file; an empty one opens the open_bookmark
 * window instead. Otherwise ReadBookmarks checks the file's volume, scans the text under a busy
 * pointer and reports any overflow past kBookmarkCapacity. ShowLinks then shows the bookmark
 * window filled from the table. Reporting wraps a read in the two status-bar messages.
 */
#include "web/bookmarkimport.h"

#include "core/appcontext.h"
#include "core/filewindow.h"
#include "platform/fileread.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"
#include "platform/volumecheck.h"
#include "platform/windowregistry.h"
#include "web/bookmark_dialog.h"
#include "web/open_bookmark.h"
#include "web/pathfile.h"

QString ReadLinkFile(const QString &path)
{
    const ReadResult read = ReadRegularFile(path, kSmallFileSizeCap);
    // A failed read yields an empty string, which the scan turns into an empty table.
    return read.ok() ? DecodeTextFile(read.bytes) : QString();
}

BookmarkImport::BookmarkImport(AppContext &ctx, QObject *mainWindow) : QObject(mainWindow), ctx_(ctx) {}

void BookmarkImport::OpenRemembered()
{
    // Trimming lets a path file with a trailing line break still name the file; a blank-only file
    // counts as none.
    table_.bookmark_file_path = ReadPathFile(kBookmarkPathFile).trimmed();
    if (table_.bookmark_file_path.isEmpty()) {
        ctx_.windows.ShowModal<open_bookmark>();
        return;
    }
    if (ReadBookmarks(table_.bookmark_file_path, true))
        ShowLinks();
}

bool BookmarkImport::ReadBookmarks(const QString &path, bool report)
{
    if (!AskFileVolume(path, ctx_.messages))
        return false;
    bool more = false;
    {
        const BusyPointer busy(ctx_.mainWindow);
        Reporting(report, [&] { table_.Fill(ScanBookmarkLinks(ReadLinkFile(path), &more)); });
    }
    // The overflow message comes after the busy pointer scope has ended, so it shows with the
    // normal pointer.
    if (more)
        ctx_.messages.Show(QStringLiteral("This file holds more than %1 links, the most the list can hold. Only the "
                                          "first %1 are listed.")
                               .arg(kBookmarkCapacity),
                           MsgButtons::Ok, MsgIcon::Information);
    return true;
}

void BookmarkImport::Reporting(bool report, const std::function<void()> &open)
{
    if (report)
        ctx_.statusText(QStringLiteral("Opening Bookmark/Favorites file..."));
    open();
    if (report)
        ctx_.statusText(QStringLiteral("Finished opening Bookmark/Favorites file"));
}

void BookmarkImport::ShowLinks()
{
    // When no window is returned, nothing is listed.
    if (auto *list = ctx_.windows.ShowModeless<bookmark_dialog>())
        list->ShowLinks();
}
