#pragma once
// "Netscape Bookmarks": the floating list of the links read from the last bookmark file, beside the
// editor. "Paste Link In Editor", a double click or Enter on a title inserts that link at the caret
// and gives the editor the focus; the window stays open. "Open New Bookmark File" lets the user
// choose another file. The window can only be made wider or narrower; the list follows its width.
#include "platform/formwindow.h"

struct AppContext;
class BookmarkImport;
class QListWidget;
class QPushButton;

class bookmark_dialog final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "bookmark_dialog";
    bookmark_dialog(AppContext &ctx, BookmarkImport &import, QWidget *owner);

    void Load() override { CenterOnScreen(); }
    // Empties the list and lists the table's titles in order.
    void ShowLinks();

    QListWidget *List1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PasteLink();

    AppContext &ctx_;
    BookmarkImport &import_;
};
