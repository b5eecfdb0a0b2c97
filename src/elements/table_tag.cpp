/*
 * Builds an empty table skeleton from a rows field, a columns field, table attributes and a
 * per-row ALIGN, and inserts it as a single run of text. Before any table text is made, CheckSize
 * requires both counts to be present and within kMaxTableRows and kMaxTableColumns; it gates both
 * the insertion and the preview. The preview wraps the same table, with "cell" in each cell,
 * between runs of filler text and writes it as a page into the current directory. OnActivate
 * empties the fields on each showing. OK deletes the preview page only when the base OK succeeds;
 * Cancel always deletes it.
 */
#include "elements/table_tag.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace
{
// COLS is written even when Text2 is empty, though CheckSize refuses an empty Text2 first.
// Example: rows "2", columns "3", Text5 "1" gives "<TABLE COLS=3 BORDER=1".
constexpr auto kTableParts = std::to_array<AttributePart>({
    {"Text2", " COLS=", Quoting::Bare, IfEmpty::Write},
    {"Text3", " CELLPADDING=", Quoting::Bare},
    {"Text4", " CELLSPACING=", Quoting::Bare},
    {"Text5", " BORDER=", Quoting::Bare},
    {"Combo1", " WIDTH=", Quoting::Bare},
    {"Combo2", " ALIGN=", Quoting::Bare},
    {"Combo3", " UNITS=", Quoting::Bare},
    {"Combo4", " RULES=", Quoting::Bare},
    {"Combo5", " FRAMES=", Quoting::Bare},
});
// The same ALIGN, taken from "Alignment In Cell", is repeated on every TR.
constexpr auto kRowParts = std::to_array<AttributePart>({{"Combo6", " ALIGN=", Quoting::Bare}});

// The preview puts filler text before and after the table so that its alignment and text flow can
// be seen.
const QString kSurrounding = QStringLiteral("surrounding text surrounding text surrounding text surrounding text");

// Gives the ten items "10%", "20%", … "100%".
QStringList WidthItems()
{
    QStringList items;
    for (int percent = 10; percent <= 100; percent += 10)
        items << QString::number(percent) + QLatin1Char('%');
    return items;
}
} // namespace

// Reads only the leading digits: "12ab" gives 1, then 12, and stops at "a". Clamping at each step
// keeps number at or below INT_MAX, so number * 10 + digit always fits in qint64 and the cast back
// to int is exact.
int LeadingNumber(const QString &text)
{
    qint64 number = 0;
    for (qsizetype i = 0; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        number = std::min<qint64>(number * 10 + (text.at(i).unicode() - u'0'), std::numeric_limits<int>::max());
    return int(number);
}

// Only an empty text or exactly "0" fails here. A text such as "00" passes this check, and
// LeadingNumber then reads it as 0.
bool TableSizeGiven(const FieldValues &values)
{
    for (const char *field : {"Text1", "Text2"}) {
        const QString value = values.value(QString::fromLatin1(field));
        if (value.isEmpty() || value == QLatin1String("0"))
            return false;
    }
    return true;
}

// Because LeadingNumber clamps, a huge digit string compares as INT_MAX and so fails the limit
// instead of wrapping around.
bool TableSizeFits(const FieldValues &values)
{
    return LeadingNumber(values.value(QStringLiteral("Text1"))) <= kMaxTableRows &&
           LeadingNumber(values.value(QStringLiteral("Text2"))) <= kMaxTableColumns;
}

QString BuildTable(const FieldValues &values, bool noWrap, bool noFlow, const QString &cell, const QString &crlf)
{
    // NOWRAP and NOFLOW come after all the valued attributes, each only when its flag is set.
    QString text = QStringLiteral("<TABLE") + BuildAttributes(kTableParts, values);
    if (noWrap)
        text += QStringLiteral(" NOWRAP");
    if (noFlow)
        text += QStringLiteral(" NOFLOW");
    text += QLatin1Char('>') + crlf;

    // Built once, because every row carries the same ALIGN.
    const QString rowStart = QStringLiteral("<TR") + BuildAttributes(kRowParts, values) + QLatin1Char('>');
    const int rows = LeadingNumber(values.value(QStringLiteral("Text1")));
    const int columns = LeadingNumber(values.value(QStringLiteral("Text2")));
    // Example: 2 rows, 1 column, crlf "\r\n": each row adds "<TR>\r\n    <TD></TD>\r\n</TR>\r\n",
    // and "</TABLE>" follows the last row with no crlf after it.
    for (int row = 1; row <= rows; ++row) {
        text += rowStart;
        for (int column = 1; column <= columns; ++column)
            text += crlf + cell;
        text += crlf + QStringLiteral("</TR>") + crlf;
    }
    return text + QStringLiteral("</TABLE>");
}

QString BuildTableTag(const FieldValues &values, bool noWrap, bool noFlow, const QString &crlf)
{
    // Cells are empty in the inserted text.
    return BuildTable(values, noWrap, noFlow, QStringLiteral("    <TD></TD>"), crlf);
}

QString BuildTablePreview(const FieldValues &values, bool noWrap, bool noFlow, const QString &crlf)
{
    // The filler is joined directly to the table, with no line break between them.
    return kSurrounding + BuildTable(values, noWrap, noFlow, QStringLiteral("    <TD>cell</TD>"), crlf) + kSurrounding;
}

table_tag::table_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Table Constructor"), 7350, 6360})
{
    std::tie(Picture1, WebBrowser1) = AddPreviewPane("Picture1", 120, 120, 7110, 1815);
    Command3 = AddButton("Command3", QStringLiteral("Refresh Previewer"), 120, 2040, 2055);

    // Two columns of labelled fields under the preview.
    constexpr int kRowHeight = 375;
    // Rows are kRowHeight apart, starting at 2580. Row 4 therefore sits at 2580 + 4 * 375 = 4080.
    const auto label = [this](const char *name, const QString &caption, int left, int row) {
        AddColorLabel(name, caption, kFieldBlue, left, 2580 + row * kRowHeight, 1935);
    };
    // Fields use the left column, with their input at 2160.
    const auto field = [this, &label](const char *labelName, const char *name, const QString &caption, int row) {
        label(labelName, caption, 120, row);
        return AddField(name, 2160, 2580 + row * kRowHeight, 1335);
    };
    // Combos can sit in either column, with the input 2040 to the right of the label's left edge.
    const auto combo = [this, &label](const char *labelName, const char *name, const QString &caption,
                                      const QStringList &items, int left, int row) {
        label(labelName, caption, left, row);
        return AddCombo(name, items, left + 2040, 2580 + row * kRowHeight, 1335);
    };
    Text1 = field("Label1", "Text1", QStringLiteral("Number Of Rows"), 0);
    Text2 = field("Label2", "Text2", QStringLiteral("Number Of Columns"), 1);
    Text3 = field("Label3", "Text3", QStringLiteral("Common Cell Padding"), 2);
    Text4 = field("Label4", "Text4", QStringLiteral("Common Cell Spacing"), 3);
    Combo1 = combo("Label5", "Combo1", QStringLiteral("Table Width"), WidthItems(), 120, 4);
    Text5 = field("Label6", "Text5", QStringLiteral("Border Thickness"), 5);
    Combo2 = combo("Label7", "Combo2", QStringLiteral("Table Alignment"),
                   {"left", "right", "center", "justify", "bleedleft", "bleedright"}, 3720, 0);
    Combo3 = combo("Label8", "Combo3", QStringLiteral("Units"), {"pixels", "en", "relative"}, 3720, 1);
    Combo6 = combo("Label11", "Combo6", QStringLiteral("Alignment In Cell"),
                   {"left", "right", "center", "justify", "char"}, 3720, 2);
    Combo4 = combo("Label9", "Combo4", QStringLiteral("Rules"), {"none", "basic", "all", "rows", "cols"}, 3720, 3);
    Combo5 = combo("Label10", "Combo5", QStringLiteral("Frames"),
                   {"above", "below", "box", "border", "lhs", "rhs", "hsides", "vsides", "void"}, 3720, 4);
    // Combo6 is cleared only here, at construction. OnActivate does not reset it, so "Alignment In
    // Cell" keeps its value across showings.
    Combo6->setCurrentIndex(-1);
    Check2 = AddCheck("Check2", QStringLiteral("Data does not word wrap inside  a cell"), 120, 4920, 3480);
    Check1 = AddCheck("Check1", QStringLiteral("Text does not flow around table"), 3720, 4920, 3510);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 3720, 5760, 1620, 135);

    connect(Command3, &QPushButton::clicked, this, &table_tag::RefreshPreview);
}

void table_tag::OnActivate(bool)
{
    // Every showing empties rows, columns, padding, spacing, border and the five table combos, and
    // puts the caret in Text1.
    for (QLineEdit *field : {Text1, Text2, Text3, Text4, Text5})
        field->clear();
    for (QComboBox *combo : {Combo1, Combo2, Combo3, Combo4, Combo5})
        combo->setCurrentIndex(-1);
    Text1->setFocus();
}

// Reports a missing size before an oversized one, so an empty field never gets the "at most"
// message.
bool table_tag::CheckSize()
{
    const FieldValues values = Values();
    if (!TableSizeGiven(values)) {
        ctx_.messages.Show(QStringLiteral("You need to enter values for the table rows and table columns."),
                           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Incomplete Entry"));
        return false;
    }
    // After the message, focus goes to the rows field when the rows are over the limit, and
    // otherwise to the columns field.
    if (!TableSizeFits(values)) {
        ctx_.messages.Show(
            QStringLiteral("A table can have at most %1 rows and %2 columns.").arg(kMaxTableRows).arg(kMaxTableColumns),
            MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Invalid Entry"));
        (LeadingNumber(Text1->text()) > kMaxTableRows ? Text1 : Text2)->setFocus();
        return false;
    }
    return true;
}

// A nullopt result stops the insertion after CheckSize has shown its message.
std::optional<TagRequest> table_tag::BuildRequest()
{
    if (!CheckSize())
        return std::nullopt;
    // The closing text is empty, so the whole table goes in as one run.
    return TagRequest{BuildTableTag(Values(), Check1->isChecked(), Check2->isChecked(), ctx_.state.crlf), QString()};
}

bool table_tag::OnOk()
{
    // When the base OK fails, for instance when the size is refused, the preview page stays and
    // the dialog remains.
    if (!ElementDialog::OnOk())
        return false;
    preview_.Delete();
    return true;
}

void table_tag::OnCancel()
{
    // Cancel always removes the preview page.
    preview_.Delete();
}

void table_tag::RefreshPreview()
{
    // The same size check guards the preview, so an oversized table is never written to the page.
    if (!CheckSize())
        return;
    const QString html = BuildTablePreview(Values(), Check1->isChecked(), Check2->isChecked(), ctx_.state.crlf);
    // The page goes into the current directory, and the browser is pointed at it.
    preview_.Show(JoinPath(QDir::currentPath(), kMediaPreviewName), html.toUtf8(), *WebBrowser1);
}
