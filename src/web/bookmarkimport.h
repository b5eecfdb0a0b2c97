#pragma once
// Importing links from bookmark files and favourites: the table of the last bookmark file read
// (BookmarkLinkTable), kept for the rest of the run, and the steps the import windows share. One
// instance lives as a child of the main window.
#include "web/bookmarkscan.h"

#include <QObject>
#include <functional>

struct AppContext;

// "bookmark.qv": the path of the bookmark or favourite file opened last.
inline const QString kBookmarkPathFile = QStringLiteral("bookmark.qv");

// The decoded text of a bookmark or favourite file; "" when it is missing or cannot be read
// (nothing is created in its place).
QString ReadLinkFile(const QString &path);

class BookmarkImport final : public QObject
{
    Q_OBJECT
public:
    BookmarkImport(AppContext &ctx, QObject *mainWindow);

    BookmarkLinkTable &Table() { return table_; }

    // OK in the import window: re-reads the bookmark file opened last as a bookmark file, whatever
    // kind was chosen, or lets the user choose a file when none is remembered.
    void OpenRemembered();
    // Reads the file as a bookmark file into the table, with the status-bar messages when asked;
    // false, with the table as it was, when the file's volume does not answer (which is said).
    bool ReadBookmarks(const QString &path, bool report);
    // Runs the opening of a bookmark or favourite file between the two status-bar messages, or
    // without them.
    void Reporting(bool report, const std::function<void()> &open);
    // Shows the bookmark list (loading it, or bringing it to the front) with the table's titles.
    void ShowLinks();

private:
    AppContext &ctx_;
    BookmarkLinkTable table_;
};
