/*
 * Describes each form-field dialog as one table row, giving its caption, size, field labels,
 * optional check box and tip, and how its element is written. FormFieldDialog lays out its
 * controls from the row, and BuildFormField writes the element from the same row. The fields are
 * named Text1, Text2 and so on, in label order. These names are what the row's attribute parts and
 * trailing field look up in Values().
 */
#include "elements/formfielddialog.h"

#include "core/windownames.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// Both helpers leave the attribute out when its field is empty.
constexpr AttributePart Quoted(const char *field, const char *name)
{
    return {field, name, Quoting::Quoted, IfEmpty::Omit};
}
constexpr AttributePart Bare(const char *field, const char *name)
{
    return {field, name, Quoting::Bare, IfEmpty::Omit};
}

constexpr auto kTextBoxParts = std::to_array<AttributePart>({
    Quoted("Text1", " NAME="),
    Bare("Text2", " SIZE="),
    Bare("Text3", " MAXLENGTH="),
    Quoted("Text4", " VALUE="),
});
constexpr auto kCheckParts = std::to_array<AttributePart>({Quoted("Text1", " NAME="), Quoted("Text2", " VALUE=")});
constexpr auto kButtonParts = std::to_array<AttributePart>({Quoted("Text1", " VALUE=")});
constexpr auto kTextAreaParts = std::to_array<AttributePart>({
    Quoted("Text1", " NAME="),
    Bare("Text2", " ROWS="),
    Bare("Text3", " COLS="),
});

constexpr auto kSingleLineLabels =
    std::to_array<const char *>({"Name", "Text Box Size", "Max. Length", "Default Text"});
constexpr auto kPasswordLabels =
    std::to_array<const char *>({"Name", "Box Width", "Maximum Length", "Default Password"});
constexpr auto kCheckLabels = std::to_array<const char *>({"Name", "Value", "Label"});
constexpr auto kButtonLabels = std::to_array<const char *>({"Button Label"});
constexpr auto kTextAreaLabels = std::to_array<const char *>({"Name", "Rows", "Columns", "Default Text"});

// The text and password boxes share attribute parts. The check box and option button write Text3
// after ">" as their label. The text area writes Text4 between its tags as the default text, with
// Insertion::Pair. Every other row has an empty close and Insertion::Text.
constexpr auto kRows = std::to_array<FormFieldRow>({
    {window_name::form_single_line, "Single Line Text Box", 4035, 3000, kSingleLineLabels, nullptr, nullptr, "<INPUT",
     kTextBoxParts, " TYPE=\"text\"", nullptr, "", Insertion::Text},
    {window_name::form_password, "Password Box", 4575, 3075, kPasswordLabels, nullptr, nullptr, "<INPUT", kTextBoxParts,
     " TYPE=\"password\"", nullptr, "", Insertion::Text},
    {window_name::form_checkbox, "Checkbox", 3825, 3015, kCheckLabels, "Checked", nullptr, "<INPUT", kCheckParts,
     " TYPE=\"checkbox\"", "Text3", "", Insertion::Text},
    {window_name::form_option_button, "Option Button", 4050, 3435, kCheckLabels, "Selected",
     "Tip: Option Buttons having the same name belong to the same group.", "<INPUT", kCheckParts, " TYPE=\"radio\"",
     "Text3", "", Insertion::Text},
    {window_name::form_submit_button, "Submit Button", 4545, 1665, kButtonLabels, nullptr, nullptr, "<INPUT",
     kButtonParts, " TYPE=\"submit\"", nullptr, "", Insertion::Text},
    {window_name::form_reset_button, "Reset Button", 4500, 1650, kButtonLabels, nullptr, nullptr, "<INPUT",
     kButtonParts, " TYPE=\"reset\"", nullptr, "", Insertion::Text},
    {window_name::form_text_area, "Text Area", 5625, 2670, kTextAreaLabels, nullptr, nullptr, "<TEXTAREA",
     kTextAreaParts, "", "Text4", "</TEXTAREA>", Insertion::Pair},
});

constexpr int kMargin = 120;
constexpr int kFieldLeft = 1800;
constexpr int kRowStep = 360;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
} // namespace

std::span<const FormFieldRow> FormFieldTable()
{
    return kRows;
}

TagRequest BuildFormField(const FormFieldRow &row, const FieldValues &values, bool checked)
{
    // Example: a single line box with Text1 "q" and Text2 "20" gives "<INPUT NAME="q" SIZE=20
    // TYPE="text">".
    QString open = QLatin1String(row.start) + BuildAttributes(row.parts, values) + QLatin1String(row.type);
    // A row without a check box never gets CHECKED, whatever is passed.
    if (row.check && checked)
        open += QStringLiteral(" CHECKED");
    open += QLatin1Char('>');
    if (row.trailing)
        open += values.value(QLatin1String(row.trailing));
    return {open, QLatin1String(row.close), row.insertion};
}

// row_ refers into kRows, which lives for the whole program, so the reference stays valid.
FormFieldDialog::FormFieldDialog(AppContext &ctx, QWidget *owner, const FormFieldRow &row)
    : ElementDialog(ctx, owner, FormShape{QLatin1String(row.caption), row.width, row.height}), row_(row)
{
    int top = kMargin;
    // Rows are spaced 360 twips apart from 120, so the third field sits at 840. Each label sits 30
    // twips lower to line up with its field's text and is 1560 twips wide.
    for (qsizetype i = 0; i < qsizetype(row.labels.size()); ++i, top += kRowStep) {
        const QByteArray label = "Label" + QByteArray::number(i + 1);
        const QByteArray field = "Text" + QByteArray::number(i + 1);
        AddLabel(label.constData(), QLatin1String(row.labels[i]), kMargin, top + 30, kFieldLeft - 2 * kMargin);
        Fields.append(AddField(field.constData(), kFieldLeft, top, row.width - kFieldLeft - kMargin));
    }
    // The check box takes the row below the last field, in the field column.
    if (row.check) {
        Check1 = AddCheck("Check1", QLatin1String(row.check), kFieldLeft, top, row.width - kFieldLeft - kMargin);
        top += kRowStep;
    }
    if (row.tip) {
        // The tip goes below the check box, across the width between the margins.
        Label4 = AddExplanation("Label4", QLatin1String(row.tip), kMargin, top, row.width - 2 * kMargin, 480);
    }
    // This leaves room for two buttons and two margins at the right edge; for the 4035-wide single
    // line box, it gives 1605.
    const int buttonsLeft = row.width - 2 * kButtonWidth - kMargin - kMargin;
    std::tie(Command1, Command2) =
        AddOkCancel("Command1", "Command2", buttonsLeft, row.height - kButtonHeight - kMargin, kButtonWidth, kMargin);
}

void FormFieldDialog::OnActivate(bool showing)
{
    if (!showing)
        return;
    for (QLineEdit *field : std::as_const(Fields))
        field->clear();
    if (Check1)
        Check1->setChecked(false);
    // Every row in the table has at least one label, so Fields is never empty here.
    Fields.front()->setFocus();
}

std::optional<TagRequest> FormFieldDialog::BuildRequest()
{
    // Rows without a check box have no Check1, so checked is then false.
    return BuildFormField(row_, Values(), Check1 && Check1->isChecked());
}
