#pragma once
// "Import Links From Bookmarks/Favorites": chooses the kind of file to import links from. OK
// re-reads the bookmark file opened last, or lets the user choose a file when none is remembered;
// the window unloads on OK and Cancel, so each showing starts with "Netscape Bookmarks". It is a
// window of its own, not owned by the main window.
#include "platform/formwindow.h"

class BookmarkImport;
class QLabel;
class QPushButton;
class QRadioButton;

class bookmark_predialog final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "bookmark_predialog";
    explicit bookmark_predialog(BookmarkImport &import);

    void Load() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    void Ok();

    BookmarkImport &import_;
};
