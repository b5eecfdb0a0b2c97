/*
 * Builds a SELECT element from a list of entries edited in the dialog, wrapped around the
 * selection. AddItem appends to the list box and to values_ together, and DeleteItem removes the
 * same row from both, so values_[i] is the value of list row i. ListClick copies the selected row
 * back into the description and value fields, and SelectAsDefault records a row in defaultIndex_.
 * BuildRequest pairs each row's description with its value and hands them to BuildSelect.
 */
#include "elements/form_dropdown_list.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// Both attributes are written without quotes, so "3" in Text2 gives " SIZE=3".
constexpr auto kSelectParts = std::to_array<AttributePart>({
    {"Text1", " NAME=", Quoting::Bare},
    {"Text2", " SIZE=", Quoting::Bare},
});
} // namespace

TagRequest BuildSelect(const FieldValues &values, bool multiple, const QList<SelectOption> &options, int selectedIndex,
                       const QString &crlf)
{
    // With NAME "pets" and SIZE "3" this starts as "<SELECT NAME=pets SIZE=3".
    QString open = QStringLiteral("<SELECT") + BuildAttributes(kSelectParts, values);
    if (multiple)
        open += QStringLiteral(" MULTIPLE");
    open += QLatin1Char('>') + crlf;
    for (qsizetype i = 0; i < options.size(); ++i) {
        // Only the entry whose index equals selectedIndex gets SELECTED; -1, or any index past the
        // last entry, marks none. With three entries and selectedIndex 1, only the second OPTION
        // line is marked.
        open += i == selectedIndex ? QStringLiteral("<OPTION SELECTED VALUE=\"") : QStringLiteral("<OPTION VALUE=\"");
        open += options[i].value + QStringLiteral("\">") + options[i].description + crlf;
    }
    open += QStringLiteral("</SELECT>");
    // The whole element, closing tag included, is the opening text, and the closing text is empty.
    return {open, QString(), Insertion::Pair};
}

form_dropdown_list::form_dropdown_list(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Dropdown List"), 6435, 4770}, Closing::Unload)
{
    AddLabel("Label1", QStringLiteral("Name"), 120, 150, 1215);
    Text1 = AddField("Text1", 1440, 120, 2535);
    AddLabel("Label2", QStringLiteral("Visible Rows"), 120, 510, 1215);
    Text2 = AddField("Text2", 1440, 480, 855);
    Check1 = AddCheck("Check1", QStringLiteral("Multiple Selection"), 2520, 495, 1935);

    // The frame's children are placed in coordinates relative to Frame1, not to the dialog.
    Frame1 = AddFrame("Frame1", QStringLiteral("List Items"), 120, 960, 6195, 3120);
    const auto frameLabel = [this](const char *name, const QString &text, int top) {
        AddLabel(name, text, 120, top + 30, 1095, 240, Frame1);
    };
    const auto frameField = [this](const char *name, int top) { return AddField(name, 1320, top, 1935, 285, Frame1); };
    const auto frameButton = [this](const char *name, const QString &text, int top) {
        return AddButton(name, text, 1320, top, 1935, 375, Frame1);
    };
    frameLabel("Label3", QStringLiteral("Description"), 360);
    Text3 = frameField("Text3", 360);
    frameLabel("Label4", QStringLiteral("Value"), 720);
    Text4 = frameField("Text4", 720);
    frameLabel("Label5", QStringLiteral("Selected"), 1080);
    Text5 = frameField("Text5", 1080);
    Command1 = frameButton("Command1", QStringLiteral("Add Item"), 1560);
    Command2 = frameButton("Command2", QStringLiteral("Delete Item"), 2010);
    Command3 = frameButton("Command3", QStringLiteral("Select As Default"), 2460);
    List1 = AddList("List1", 3480, 360, 2595, 2595, Frame1);

    std::tie(Command4, Command5) = AddOkCancel("Command4", "Command5", 3630, 4230, 1215, 135);

    connect(Command1, &QPushButton::clicked, this, &form_dropdown_list::AddItem);
    connect(Command2, &QPushButton::clicked, this, &form_dropdown_list::DeleteItem);
    connect(Command3, &QPushButton::clicked, this, &form_dropdown_list::SelectAsDefault);
    // The fields follow the selected entry, chosen by the mouse or the arrow keys alike.
    connect(List1, &QListWidget::itemSelectionChanged, this, &form_dropdown_list::ListClick);
}

// Hiding changes nothing; each showing empties every field, the list box and the stored values
// together, so the two stores start out aligned.
void form_dropdown_list::OnActivate(bool showing)
{
    if (!showing)
        return;
    for (QLineEdit *field : {Text1, Text2, Text3, Text4, Text5})
        field->clear();
    List1->clear();
    values_.clear();
    // Until Select As Default is used, the first entry is the one to be marked.
    defaultIndex_ = 0;
    Text1->setFocus();
}

int form_dropdown_list::SelectedRow() const
{
    const int row = List1->currentRow();
    // The current row can remain set while its item is unselected, for example after DeleteItem
    // clears the selection, so the item must also be selected to count.
    return row >= 0 && List1->item(row)->isSelected() ? row : -1;
}

void form_dropdown_list::ClearItemFields()
{
    Text3->clear();
    Text4->clear();
    Text3->setFocus();
}

void form_dropdown_list::AddItem()
{
    // Both a description and a value are required before an entry is added.
    if (Text3->text().isEmpty() || Text4->text().isEmpty()) {
        ctx_.messages.Show(QStringLiteral("Please enter item name and its corresponding value"), MsgButtons::Ok,
                           MsgIcon::None, QStringLiteral("Incomplete Entry"));
        return;
    }
    // The value store has one position per entry the list may hold; a further entry is refused.
    if (List1->count() >= kMaxItems) {
        ctx_.messages.Show(QStringLiteral("The list cannot hold more than 101 items"), MsgButtons::Ok,
                           MsgIcon::Exclamation, QStringLiteral("List Full"));
        return;
    }
    List1->addItem(Text3->text());
    // Appending keeps the new value at the same index as the new list row.
    values_.append(Text4->text());
    ClearItemFields();
}

void form_dropdown_list::ListClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    Text3->setText(List1->item(row)->text());
    // value() returns an empty string when the row has no stored value.
    Text4->setText(values_.value(row));
}

void form_dropdown_list::DeleteItem()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Both stores lose the same index, so the remaining rows keep their values.
    values_.removeAt(row);
    delete List1->takeItem(row);
    // After a removal no entry is selected.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    ClearItemFields();
}

void form_dropdown_list::SelectAsDefault()
{
    const int row = SelectedRow();
    // With no selected entry, Text5 is emptied and defaultIndex_ becomes -1, so no entry is
    // marked.
    Text5->setText(row >= 0 ? List1->item(row)->text() : QString());
    defaultIndex_ = row;
    Text3->setFocus();
}

std::optional<TagRequest> form_dropdown_list::BuildRequest()
{
    QList<SelectOption> options;
    for (int i = 0; i < List1->count(); ++i)
        options.append({List1->item(i)->text(), values_.value(i)});
    // The default is marked only while some entry is selected in the list box.
    const int selected = SelectedRow() >= 0 ? defaultIndex_ : -1;
    return BuildSelect(Values(), Check1->isChecked(), options, selected, ctx_.state.crlf);
}
