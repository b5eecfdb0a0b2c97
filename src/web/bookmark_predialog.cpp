/*
 * Lets the user pick which kind of saved-links file to import and then starts the import. Each
 * option button writes "netscape" or "msie" into the import table's bookmark_type when it becomes
 * checked. Load resets that choice to Netscape each time the window is shown. OK unloads the
 * window and then calls BookmarkImport::OpenRemembered, which re-reads the remembered file
 * whatever type was chosen; Cancel only unloads. The window keeps a reference to the import
 * object, which must outlive it.
 */
#include "web/bookmark_predialog.h"

#include "web/bookmarkimport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

bookmark_predialog::bookmark_predialog(BookmarkImport &import)
    : FormWindow(FormShape{QStringLiteral("Import Links From Bookmarks/Favorites"), 4410, 4755}, nullptr),
      import_(import)
{
    Label1 = AddLabel("Label1",
                      QStringLiteral("  Netscape Navigator and Microsoft Internet Explorer use different methods of "
                                     "storing your favorite links. In Navigator, these links are stored as Bookmark "
                                     "files while Internet Explorer stores them as Favorite files. Depending on the "
                                     "browser you are using, you will have to select the correct type of file to "
                                     "import the links from."),
                      120, 120, 4170, 1560);
    Label2 = AddLabel("Label2",
                      QStringLiteral("  Bookmark files are usually found in the Netscape program directory as "
                                     "\"bookmark.htm\". Favorites can usually be found in the Windows System "
                                     "directory under the directory Favorites. Each link is represented by a single "
                                     "Favorite file."),
                      120, 1740, 4170, 1320);
    // Both explanatory labels wrap and start at their top left, so the long text fills their fixed
    // boxes.
    for (QLabel *label : {Label1, Label2}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Label3 = AddLabel("Label3", QStringLiteral("Choose the type of file to import the links from:"), 120, 3180, 4170);
    Option1 = AddOption("Option1", QStringLiteral("Netscape Bookmarks"), 360, 3480, 3600);
    Option2 = AddOption("Option2", QStringLiteral("Internet Explorer Favorites"), 360, 3780, 3600);
    for (QRadioButton *option : {Option1, Option2}) {
        // A bold copy of each option's own font, so only the weight changes.
        QFont bold = option->font();
        bold.setBold(true);
        option->setFont(bold);
    }
    Command1 = AddButton("Command1", QStringLiteral("OK"), 1560, 4230, 1275);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 2955, 4230, 1275);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);

    // Only the button turning on writes; the toggled(false) of the other button is ignored, so the
    // type always follows the checked option.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            import_.Table().bookmark_type = QStringLiteral("netscape");
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            import_.Table().bookmark_type = QStringLiteral("msie");
    });
    connect(Command1, &QPushButton::clicked, this, &bookmark_predialog::Ok);
    connect(Command2, &QPushButton::clicked, this, &FormWindow::Unload);
}

void bookmark_predialog::Load()
{
    // The type is set directly as well, because if Option1 is already checked, setChecked(true)
    // emits no toggled signal and the lambda would not reset the type.
    import_.Table().bookmark_type = QStringLiteral("netscape");
    Option1->setChecked(true);
    CenterOnScreen();
}

void bookmark_predialog::Ok()
{
    // The window is gone before the file is read; the import goes on without it.
    BookmarkImport &import = import_;
    // The reference was copied first, so the import is reached after Unload without going through
    // this object's members.
    Unload();
    import.OpenRemembered();
}
