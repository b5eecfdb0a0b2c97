/*
 * Holds the table of one-attribute dialogs and the dialog that shows one. Each row names its
 * window, caption, label, the attribute written and its client size in twips. AttributeDialogRowOf
 * finds a row by window name; AttributeDialog lays out a label, a field and OK and Cancel from the
 * row and, on OK, returns the attribute with the typed value as text to insert, with no closing
 * tag.
 */
#include "elements/attributedialog.h"

#include "elements/bordersize_tag.h"
#include "elements/cellpadding_tag.h"
#include "elements/cellspacing_tag.h"
#include "elements/colspan_tag.h"
#include "elements/hspace_tag.h"
#include "elements/rowspan_tag.h"
#include "elements/tablecols_tag.h"
#include "elements/tablewidth_tag.h"
#include "elements/vspace_tag.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace
{
constexpr auto Bare(const char *name)
{
    // Each row writes Text1's value bare, even when empty; the attribute text goes as given, with
    // a leading space in some rows and none in others.
    return AttributePart{"Text1", name, Quoting::Bare, IfEmpty::Write};
}

constexpr auto kRows = std::to_array<AttributeDialogRow>({
    {bordersize_tag::kName, "Border Size", "Border Size", Bare("BORDER="), 3750, 1320},
    {cellpadding_tag::kName, "Cell Padding", "Cell Padding", Bare("CELLPADDING="), 4260, 1515},
    {cellspacing_tag::kName, "Cell Spacing", "Cell Spacing", Bare("CELLSPACING="), 4320, 1725},
    {colspan_tag::kName, "Column Span", "Column Span", Bare("COLSPAN="), 4380, 1545},
    {rowspan_tag::kName, "Row Span", "Row Span", Bare("ROWSPAN="), 4485, 1530},
    {hspace_tag::kName, "HSPACE", "Horizontal Spacing From Surrounding Text", Bare(" HSPACE="), 5250, 1680},
    {vspace_tag::kName, "VSPACE", "Vertical Spacing From Surrounding Text", Bare(" VSPACE="), 5055, 1680},
    {tablecols_tag::kName, "Table Columns", "Number Of Columns", Bare(" COLS="), 2640, 1440},
    {tablewidth_tag::kName, "Table Width", "Table Width", Bare(" WIDTH="), 3960, 1470},
});

constexpr int kMargin = 120;
constexpr int kButtonWidth = 1215;
} // namespace

const AttributeDialogRow &AttributeDialogRowOf(const char *window)
{
    const auto *row = std::find_if(kRows.begin(), kRows.end(), [window](const AttributeDialogRow &r) {
        // strcmp matches names by content, so a name with the same text from elsewhere finds its
        // row.
        return std::strcmp(r.window, window) == 0;
    });
    // Q_ASSERT checks only in debug builds.
    Q_ASSERT(row != kRows.end());
    return *row;
}

AttributeDialog::AttributeDialog(AppContext &ctx, QWidget *owner, const AttributeDialogRow &row)
    : ElementDialog(ctx, owner, FormShape{QString::fromLatin1(row.caption), row.width, row.height}), row_(row)
{
    const int inner = row.width - 2 * kMargin;
    Label1 = AddLabel("Label1", QString::fromLatin1(row.label), kMargin, kMargin, inner);
    Text1 = AddField("Text1", kMargin, 390, inner);
    // At most 1215, or half of what the margin leaves. For Border Size, 3750 wide: inner 3510,
    // (3510 - 120) / 2 = 1695, so 1215; the buttons start at 3750 - 120 - 2430 - 120 = 1080 and
    // their top is 1320 - 120 - 375 = 825.
    const int buttonWidth = std::min(kButtonWidth, (inner - kMargin) / 2);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", row.width - kMargin - 2 * buttonWidth - kMargin,
                                               row.height - kMargin - 375, buttonWidth, kMargin);
}

void AttributeDialog::OnActivate(bool)
{
    Text1->clear();
    Text1->setFocus();
}

std::optional<TagRequest> AttributeDialog::BuildRequest()
{
    // The one part of the row, from the field's value, inserted as plain text.
    return TagRequest{BuildAttributes({&row_.part, 1}, Values()), QString(), Insertion::Text};
}
