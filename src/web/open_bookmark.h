#pragma once
// "Open Bookmark/Favorites File": chooses the bookmark or favourite file to import. The kind read is
// the one chosen in the import window; the type list only changes the files listed. OK (or a
// double click, which writes no status-bar messages) remembers the file in "bookmark.qv", then
// lists a bookmark file's links in the bookmark list, or inserts a favourite's link at the caret.
// The window hides on OK and Cancel, keeping its drive and folder for the rest of the run.
#include "core/filewindow.h"

class BookmarkImport;

class open_bookmark final : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "open_bookmark";
    open_bookmark(AppContext &ctx, BookmarkImport &import, QWidget *owner);

    void Activate() override;

protected:
    void Ok() override { Open(true); }
    void Cancel() override { Hide(); }

private:
    void Open(bool report);
    void InsertFavorite(const QString &path, const QString &name);

    BookmarkImport &import_;
};
