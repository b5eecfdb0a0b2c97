/*
 * Builds the floating list of bookmark titles and turns a chosen title into a link inserted into
 * the editor. The constructor lays out the list and two buttons in twips. It wires "Paste Link In
 * Editor", Enter and a double click to PasteLink, and the other button to the open_bookmark
 * window. ShowLinks refills the list from the table that BookmarkImport owns, so list row k
 * matches index k of the table's title and address lists, and PasteLink relies on that match.
 * resizeEvent keeps the list as wide as the window.
 */
#include "web/bookmark_dialog.h"

#include "core/appcontext.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "platform/listactions.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "web/bookmarkimport.h"
#include "web/open_bookmark.h"

#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

namespace
{
constexpr int kClientWidth = 3975;
constexpr int kClientHeight = 4005;
// The list takes the top 3375 twips of the client area; the buttons sit below it at 3495.
constexpr int kListHeight = 3375;
// The narrowest the window may become, frame included, and the frame's share of it.
constexpr int kMinOuterWidth = 1500;
constexpr int kFrameWidth = 150;
} // namespace

bookmark_dialog::bookmark_dialog(AppContext &ctx, BookmarkImport &import, QWidget *owner)
    : FormWindow(
          FormShape{QStringLiteral("Netscape Bookmarks"), kClientWidth, kClientHeight, BorderKind::SizableToolWindow},
          owner),
      ctx_(ctx), import_(import)
{
    List1 = AddList("List1", 0, 0, kClientWidth, kListHeight);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // "Paste Link In Editor" pastes the link Enter pastes.
    KeepFramedEntryChosen(List1);
    Command2 = AddButton("Command2", QStringLiteral("Paste Link In Editor"), 60, 3495, 1770);
    Command1 = AddButton("Command1", QStringLiteral("Open New Bookmark File"), 1890, 3495, 2025);
    SetDefaultButton(Command2);

    // Only the width can change: the height stays at its designed size.
    setMinimumWidth(TwipsToPixels(kMinOuterWidth - kFrameWidth));
    setFixedHeight(TwipsToPixels(kClientHeight));

    connect(Command2, &QPushButton::clicked, this, &bookmark_dialog::PasteLink);
    OnEntryOpened(List1, [this](const QModelIndex &) { PasteLink(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ctx_.windows.ShowModal<open_bookmark>(); });
}

void bookmark_dialog::ShowLinks()
{
    List1->clear();
    List1->addItems(import_.Table().bookmark_titles);
}

void bookmark_dialog::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    // Only the width follows the window; the list keeps its own height, since the window's height
    // is fixed.
    List1->resize(width(), List1->height());
}

void bookmark_dialog::PasteLink()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    const int k = List1->row(selected.first());
    const BookmarkLinkTable &table = import_.Table();
    // The table can hold fewer links than the list shows if it was refilled since ShowLinks; such
    // a row pastes nothing.
    if (k >= table.bookmark_count())
        return;
    InsertRequest(ctx_, TagRequest{BookmarkAnchor(table.bookmark_urls.at(k), table.bookmark_titles.at(k))});
    // Focus goes back to the editor so typing carries on at the inserted link.
    ctx_.RichTextBox1.SetFocus();
}
