/*
 * Builds the bookmark-file chooser on FileWindow, with one file type for bookmark files and one
 * for favourites, and sends both OK and a double click to Open. Open stores the chosen path in the
 * import table and in the bookmark path file, then branches on the import's bookmark_type. A
 * favourite is checked for a reachable volume and becomes one link inserted at the caret; any
 * other kind is read as a bookmark list and shown. Activate brings the type list and the file
 * pattern back in line with that bookmark_type each time the window is activated.
 */
#include "web/open_bookmark.h"

#include "core/appcontext.h"
#include "markup/insertion.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"
#include "web/bookmarkimport.h"
#include "web/pathfile.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace
{
const QString kNetscapeType = QStringLiteral("Netscape Bookmarks (*.htm)");
const QString kFavoritesType = QStringLiteral("MSIE Favorites (*.url)");
// Browsers save their bookmarks as ".html" as well.
const QString kNetscapePattern = QStringLiteral("*.htm;*.html");
const QString kFavoritesPattern = QStringLiteral("*.url");

// Positions, by name, the file, folder, drive and type controls and the two buttons that
// FileWindow provides.
constexpr FileWindow::ControlPlace kPlaces[] = {
    {"File1", 120, 720, 3375, 2775},   {"Dir1", 3615, 720, 3495, 2775},     {"Drive1", 720, 3600, 2775, 315},
    {"Combo1", 4215, 3600, 2895, 315}, {"Command1", 4455, 4080, 1275, 375}, {"Command2", 5835, 4080, 1275, 375},
};
} // namespace

open_bookmark::open_bookmark(AppContext &ctx, BookmarkImport &import, QWidget *owner)
    : FileWindow(ctx, FormShape{QStringLiteral("Open Bookmark/Favorites File"), 7230, 4545}, owner, kNetscapePattern,
                 {{kNetscapeType, kNetscapePattern}, {kFavoritesType, kFavoritesPattern}}, kFavoritesPattern),
      import_(import)
{
    Label1 = AddLabel("Label1", QStringLiteral("Please locate the Bookmark or Favorite file to open."), 120, 120, 6990);
    Label2 = AddLabel("Label2", QStringLiteral("File"), 120, 480, 1200);
    Label3 = AddLabel("Label3", QStringLiteral("Directory"), 3615, 480, 1200);
    Label4 = AddLabel("Label4", QStringLiteral("Drive"), 120, 3630, 600);
    Label5 = AddLabel("Label5", QStringLiteral("Filter"), 3615, 3630, 600);
    PlaceControls(kPlaces);

    // A double click opens the file as OK does, but without the status-bar messages.
    disconnect(&Chooser(), &FileChooser::FileDoubleClicked, this, nullptr);
    // The disconnect above removed this window's earlier handlers for the signal, so this is the
    // only one; it passes false so that no status-bar messages are written.
    connect(&Chooser(), &FileChooser::FileDoubleClicked, this, [this] { Open(false); });
}

void open_bookmark::Activate()
{
    FileWindow::Activate();
    const bool favorites = import_.Table().bookmark_type == QLatin1String("msie");
    {
        // The blocker keeps this text change from reaching handlers connected to Combo1's signals;
        // the pattern is set once, directly, below.
        const QSignalBlocker blocker(Combo1);
        Combo1->setCurrentText(favorites ? kFavoritesType : kNetscapeType);
    }
    Chooser().SetPattern(favorites ? kFavoritesPattern : kNetscapePattern);
}

void open_bookmark::Open(bool report)
{
    const QString name = Chooser().SelectedFile();
    if (name.isEmpty()) {
        AskForFile(QStringLiteral("Please select a file to open."));
        return;
    }
    const QString path = PathInFolder(name);
    BookmarkLinkTable &table = import_.Table();
    // The path is stored in the table before the file is written, so a failed write still leaves
    // it in effect for this run.
    table.bookmark_file_path = path;
    const WriteResult written = WritePathFile(kBookmarkPathFile, path);
    // A failure to remember the path is only reported; the import still goes ahead.
    if (!written.ok)
        ctx_.messages.Error(QStringLiteral("The file %1 could not be remembered in \"%2\": %3")
                                .arg(path, kBookmarkPathFile, written.error));

    if (table.bookmark_type == QLatin1String("msie")) {
        // A favourite on a drive that does not answer is not read; the window stays for another.
        if (!AskFileVolume(path, ctx_.messages))
            return;
        import_.Reporting(report, [&] { InsertFavorite(path, name); });
        Hide();
        return;
    }
    // A failed read also keeps the window open; only a successful read hides it and then shows the
    // links.
    if (!import_.ReadBookmarks(path, report))
        return;
    Hide();
    import_.ShowLinks();
}

void open_bookmark::InsertFavorite(const QString &path, const QString &name)
{
    QString link;
    {
        // The busy pointer covers only the file read and the link building, and is gone before any
        // message box appears.
        const BusyPointer busy(this);
        link = MakeFavoriteLink(ReadLinkFile(path), name);
    }
    // An empty link means the file gave no address, so nothing is inserted.
    if (link.isEmpty()) {
        ctx_.messages.Show(QStringLiteral("\"%1\" holds no Internet address (no URL= line in its [InternetShortcut] "
                                          "section), so no link was inserted.")
                               .arg(name),
                           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error"));
        return;
    }
    InsertRequest(ctx_, TagRequest{link});
}
