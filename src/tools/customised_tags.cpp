/*
 * Implements the custom-tag list window and two helpers that the add/edit dialog also uses. List1
 * mirrors CustomTagTable.records row for row: RefillList rebuilds it from the table, Delete
 * removes the same index from both, and moving the current row shows that record's trimmed texts
 * in Text1. Opening a row inserts the tag pair into the editor. Add and Edit set
 * custom_tag_edit_index in the shared state before the modal dialog opens, and the dialog reads it
 * from there. Each deletion is written straight back to the custom-tag file through
 * SaveCustomTags.
 */
#include "tools/customised_tags.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "platform/datafiles.h"
#include "platform/listactions.h"
#include "platform/messageservice.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "tools/custom_tags_add.h"
#include "tools/listwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace
{

// Geometry in twips. The constructor and resizeEvent use the same constants, so the first layout
// and every later one agree.
constexpr int kText1Top = 60;
constexpr int kText1Height = 285;
constexpr int kListTop = 360;
constexpr int kButtonHeight = 375;

// The left edge and width of one button. On a resize the columns keep their horizontal place and
// only their top moves.
struct ButtonColumn {
    int left;
    int width;
};
constexpr ButtonColumn kAddColumn{0, 675};
constexpr ButtonColumn kDeleteColumn{720, 735};
constexpr ButtonColumn kEditColumn{1500, 675};

} // namespace

// Only U+0020 counts as a blank. Example: "  ab " has size 5, first stops at 2 and last at 4,
// giving mid(2, 2) = "ab". An empty or all-blank text gives an empty string.
QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

bool SaveCustomTags(AppContext &ctx)
{
    const WriteResult result = WriteCustomTagFile(DataFilePath(kCustomTagFileName), ctx.state.CustomTagTable);
    if (!result.ok)
        ctx.messages.Error(
            QStringLiteral("The custom tags could not be saved to %1: %2").arg(kCustomTagFileName, result.error));
    return result.ok;
}

// The test is count < kCustomTagCapacity, so the message appears once the count reaches the
// capacity, and below it nothing is shown.
bool RefuseWhenCustomTagsFull(AppContext &ctx)
{
    if (ctx.state.CustomTagTable.custom_tag_count() < kCustomTagCapacity)
        return false;
    ctx.messages.Show(QStringLiteral("The custom tag list is full: it holds %1 tags. Delete a tag before adding "
                                     "another.")
                          .arg(kCustomTagCapacity),
                      MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Custom Tags"));
    return true;
}

customised_tags::customised_tags(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Custom Tags"), 2205, 3420, BorderKind::SizableToolWindow}, owner), ctx_(ctx)
{
    KeepListWindowHeight(*this);

    Text1 = AddField("Text1", 0, kText1Top, 2175, kText1Height);
    List1 = AddList("List1", 0, kListTop, 2175, 2595);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Delete and Edit act on the tag Enter inserts.
    KeepFramedEntryChosen(List1);
    Command1 = AddButton("Command1", QStringLiteral("Add"), kAddColumn.left, 3000, kAddColumn.width, kButtonHeight);
    Command2 =
        AddButton("Command2", QStringLiteral("Delete"), kDeleteColumn.left, 3000, kDeleteColumn.width, kButtonHeight);
    Command3 = AddButton("Command3", QStringLiteral("Edit"), kEditColumn.left, 3000, kEditColumn.width, kButtonHeight);

    // Changes of the current row drive Text1. RefillList, ClearSelection and Delete block this
    // signal while they change the list.
    connect(List1, &QListWidget::currentRowChanged, this, &customised_tags::ShowTagTexts);
    OnEntryOpened(List1, [this](const QModelIndex &entry) { InsertTag(entry.row()); });
    connect(Command1, &QPushButton::clicked, this, &customised_tags::Add);
    connect(Command2, &QPushButton::clicked, this, &customised_tags::Delete);
    connect(Command3, &QPushButton::clicked, this, &customised_tags::Edit);
}

void customised_tags::Load()
{
    CenterOnScreen();
    RefillList();
}

void customised_tags::RefillList()
{
    {
        // Blocking the signal keeps clear() and addItem() from calling ShowTagTexts on rows that
        // are being rebuilt.
        const QSignalBlocker blocker(List1);
        List1->clear();
        for (const CustomTagRecord &record : ctx_.state.CustomTagTable.records)
            List1->addItem(record.tag_name);
    }
    Text1->clear();
}

void customised_tags::AppendLastTag()
{
    const auto &records = ctx_.state.CustomTagTable.records;
    // An empty table adds nothing. Otherwise the new row shows the last record, which keeps row k
    // on record k.
    if (!records.isEmpty())
        List1->addItem(records.last().tag_name);
}

void customised_tags::ClearSelection()
{
    // The blocker keeps setCurrentRow(-1) from reaching ShowTagTexts, so Text1 stays as the caller
    // left it.
    const QSignalBlocker blocker(List1);
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

int customised_tags::SelectedRow() const
{
    // The list allows only a single selection, so the first selected item is the only one. A
    // current row that is not selected counts as -1.
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

const CustomTagRecord *customised_tags::Slot(int row) const
{
    const auto &records = ctx_.state.CustomTagTable.records;
    // Any row outside the table, such as -1 from a cleared list, yields nullptr, and both callers
    // then do nothing.
    return row >= 0 && row < records.size() ? &records.at(row) : nullptr;
}

void customised_tags::ShowTagTexts(int row)
{
    if (const CustomTagRecord *record = Slot(row))
        Text1->setText(TrimBlanks(record->start_tag) + TrimBlanks(record->end_tag));
}

void customised_tags::InsertTag(int row)
{
    const CustomTagRecord *record = Slot(row);
    if (!record)
        return;
    // The two texts go in as a pair around the editor's selection. The focus then returns to the
    // editor, so typing continues there.
    InsertRequest(ctx_,
                  {TrimBlanks(record->start_tag), TrimBlanks(record->end_tag), Insertion::Pair, RequestText::Custom});
    ctx_.RichTextBox1.SetFocus();
}

void customised_tags::Add()
{
    ctx_.state.custom_tag_edit_index = 0;
    ShowAddDialog();
}

void customised_tags::Edit()
{
    // Row k edits slot k + 1. With no selection SelectedRow() is -1, so the index becomes 0 and
    // the dialog adds a tag instead.
    ctx_.state.custom_tag_edit_index = SelectedRow() + 1;
    ShowAddDialog();
}

void customised_tags::ShowAddDialog()
{
    // Only adding can grow the table, so the capacity check applies to index 0 alone. Editing an
    // existing slot goes straight to the dialog.
    if (ctx_.state.custom_tag_edit_index == 0 && RefuseWhenCustomTagsFull(ctx_))
        return;
    ctx_.windows.ShowModal<custom_tags_add>();
}

void customised_tags::Delete()
{
    const int row = SelectedRow();
    auto &records = ctx_.state.CustomTagTable.records;
    // Nothing happens unless a selected row has a record behind it.
    if (row < 0 || row >= records.size() || List1->count() == 0)
        return;
    // Removing the selected row leaves nothing selected, so no neighbour's texts are shown.
    {
        const QSignalBlocker blocker(List1);
        // The record and the list item are removed at the same index, so the remaining rows still
        // match their records.
        records.removeAt(row);
        Text1->clear();
        delete List1->takeItem(row);
    }
    ClearSelection();
    // The table is saved after every deletion. SaveCustomTags reports a failed write itself.
    SaveCustomTags(ctx_);
}

void customised_tags::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    // LayoutListWindow supplies the list's width and height for the new window size.
    const ListWindowLayout layout = LayoutListWindow(*this, kListMargin);
    Text1->setGeometry(TwipsRect(0, kText1Top, layout.listWidth, kText1Height));
    List1->setGeometry(TwipsRect(0, kListTop, layout.listWidth, layout.listHeight));
    // Example: a list height of 2595 puts the buttons at 2595 + 405 = 3000, where the constructor
    // first places them.
    const int buttonTop = layout.listHeight + kButtonsBelowList;
    for (auto [button, column] :
         {std::pair{Command1, kAddColumn}, std::pair{Command2, kDeleteColumn}, std::pair{Command3, kEditColumn}})
        button->setGeometry(TwipsRect(column.left, buttonTop, column.width, kButtonHeight));
}
