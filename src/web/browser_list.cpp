/*
 * Runs the browser list window over the shared BrowserTable. Activate refills the list and the
 * default field from the table. List rows map to table slots (row + 1) by position, so each
 * removal takes the same index out of the names and paths. SetDefault swaps in a new default,
 * writes it through StoreDefaultBrowser and restores the old pair on failure; SelectAsDefault and
 * Launch go through it, while Delete sets the default itself. Add shows the locate window modally
 * and then re-reads the table.
 */
#include "web/browser_list.h"

#include "core/appcontext.h"
#include "core/filewindow.h"
#include "core/sharedstate.h"
#include "platform/listactions.h"
#include "platform/messageservice.h"
#include "platform/windowregistry.h"
#include "web/browser_dialog.h"
#include "web/browserpreview.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

browser_list::browser_list(AppContext &ctx, BrowserPreview &preview, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Web Browsers"), 5790, 3105}, owner), ctx_(ctx), preview_(preview)
{
    List1 = AddList("List1", 120, 120, 5550, 1380);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The buttons act on the browser Enter launches.
    KeepFramedEntryChosen(List1);
    Label1 = AddLabel("Label1", QStringLiteral("Default Browser"), 120, 1635, 1380, 255);
    Text1 = AddField("Text1", 1560, 1590, 4110, 285);
    Command1 = AddButton("Command1", QStringLiteral("Select As Default"), 120, 2040, 1575);
    Command3 = AddButton("Command3", QStringLiteral("Add"), 1815, 2040, 1200);
    Command4 = AddButton("Command4", QStringLiteral("Delete"), 3142, 2040, 1200);
    Command2 = AddButton("Command2", QStringLiteral("Done"), 4470, 2040, 1200);
    Label2 = AddLabel("Label2", QStringLiteral("Tip: Double-clicking on a browser launches it."), 120, 2640, 5550, 255);
    SetCancelButton(Command2);

    connect(Command1, &QPushButton::clicked, this, &browser_list::SelectAsDefault);
    connect(Command3, &QPushButton::clicked, this, &browser_list::Add);
    connect(Command4, &QPushButton::clicked, this, &browser_list::Delete);
    connect(Command2, &QPushButton::clicked, this, &browser_list::Hide);
    // The double-clicked index is turned back into its item, and Launch maps that item to its row.
    OnEntryOpened(List1, [this](const QModelIndex &entry) { Launch(List1->itemFromIndex(entry)); });
}

void browser_list::Activate()
{
    // Activate runs again after Add, so a browser appended by the locate window appears in the
    // list.
    const BrowserTable &table = ctx_.state.BrowserTable;
    List1->clear();
    List1->addItems(table.browser_names);
    Text1->setText(table.default_browser_name);
}

int browser_list::SelectedRow() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    // With single selection, the first selected item is the only one.
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

bool browser_list::SetDefault(int slot, const QString &name)
{
    BrowserTable &table = ctx_.state.BrowserTable;
    const QString oldName = std::exchange(table.default_browser_name, name);
    // value() gives an empty path when the paths list is shorter than the names, where at() would
    // fail; slot 1 reads index 0.
    const QString oldPath = std::exchange(table.default_browser_path, table.browser_paths.value(slot - 1));
    if (!StoreDefaultBrowser(ctx_)) {
        // Both fields are put back, so the table in memory still matches the file on disk.
        table.default_browser_name = oldName;
        table.default_browser_path = oldPath;
        return false;
    }
    Text1->setText(name);
    return true;
}

void browser_list::SelectAsDefault()
{
    const int k = SelectedRow();
    if (k < 0) {
        ctx_.messages.Show(QStringLiteral("Please select a browser you want to be the the default browser."),
                           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Select A Browser"));
        return;
    }
    // Row k is slot k + 1.
    SetDefault(k + 1, List1->item(k)->text());
}

void browser_list::Add()
{
    // ShowModal returns once the locate window hides.
    ctx_.windows.ShowModal<browser_dialog>();
    Activate();
}

void browser_list::Delete()
{
    const int k = SelectedRow();
    if (k < 0) {
        ctx_.messages.Show(QStringLiteral("Please select the browser you want to discard."), MsgButtons::Ok,
                           MsgIcon::Exclamation, QStringLiteral("Select Browser To Discard"));
        return;
    }
    BrowserTable &table = ctx_.state.BrowserTable;
    const int slot = k + 1;
    const int count = table.browser_count();
    // The default moves to the next browser, or to the previous one from the last slot, whether or
    // not the deleted browser was the default.
    if (slot < count) {
        table.default_browser_name = table.browser_names.at(slot);
        table.default_browser_path = table.browser_paths.value(slot);
    } else if (k != 0) {
        table.default_browser_name = table.browser_names.at(slot - 2);
        table.default_browser_path = table.browser_paths.value(slot - 2);
    } else {
        table.default_browser_name.clear();
        table.default_browser_path.clear();
    }
    table.browser_names.removeAt(k);
    // The paths list may be shorter than the names; an entry is removed only where the index
    // exists.
    if (k < table.browser_paths.size())
        table.browser_paths.removeAt(k);
    // takeItem only detaches the row from the list, so it is deleted here.
    delete List1->takeItem(k);
    {
        const BusyPointer busy(this);
        StoreDefaultBrowser(ctx_);
    }
    // The field shows the default chosen above.
    Text1->setText(table.default_browser_name);
}

void browser_list::Launch(QListWidgetItem *item)
{
    const int k = List1->row(item);
    // A row of -1 means the item is not in the list.
    if (k < 0)
        return;
    // A browser that cannot be made the default is not started in its place.
    if (!SetDefault(k + 1, item->text()))
        return;
    // The window hides only after the preview page is written, just before the browser starts.
    preview_.LaunchDefaultBrowser([this] { Hide(); });
    // When a browser had to be located first, the list shows it; after a cancel the list stays open.
    Activate();
}
