/*
 * Builds the Quick Tags tool window: a preview field above a list filled from QuickTagRows(). The
 * constructor and both handlers index that same table by row number, so its rows and their order
 * must stay fixed. Selecting a row shows its preview text. A double click either runs the link
 * dialog or asks the editor to wrap its selection in the row's opening and closing texts, then
 * gives the main window back the activation.
 */
#include "tools/HTML_float_list.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "core/windownames.h"
#include "markup/insertion.h"
#include "platform/listactions.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "tools/listwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>

HTML_float_list::HTML_float_list(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Quick Tags"), 2205, 3375, BorderKind::SizableToolWindow}, owner), ctx_(ctx)
{
    KeepListWindowHeight(*this);
    Text1 = AddField("Text1", 0, 60, 2175, 285);
    List1 = AddList("List1", 0, 360, 2175, 2595);
    for (const QuickTagRow &row : QuickTagRows())
        List1->addItem(QString::fromUtf16(row.caption));
    // currentRowChanged sends -1 when there is no current row, and ShowPreview ignores it.
    connect(List1, &QListWidget::currentRowChanged, this, &HTML_float_list::ShowPreview);
    OnEntryOpened(List1, [this](const QModelIndex &entry) { DoubleClick(entry.row()); });
}

void HTML_float_list::Load()
{
    CenterOnScreen();
}

void HTML_float_list::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    const ListWindowLayout layout = LayoutListWindow(*this, kListMargin);
    // Only the widths and the list's height follow the window; the field keeps its own height.
    Text1->resize(TwipsToPixels(layout.listWidth), Text1->height());
    List1->resize(TwipsToPixels(layout.listWidth), TwipsToPixels(layout.listHeight));
}

void HTML_float_list::ShowPreview(int index)
{
    const std::span<const QuickTagRow> rows = QuickTagRows();
    // A Blank row leaves the last preview in the field rather than clearing it.
    if (index < 0 || index >= qsizetype(rows.size()) || rows[index].kind == QuickTagKind::Blank)
        return;
    Text1->setText(QuickTagPreview(rows[index]));
}

void HTML_float_list::DoubleClick(int index)
{
    const std::span<const QuickTagRow> rows = QuickTagRows();
    if (index >= 0 && index < qsizetype(rows.size())) {
        const QuickTagRow &row = rows[index];
        if (row.kind == QuickTagKind::Link) {
            // The link dialog builds and inserts its own element; once it has closed, the keyboard
            // goes to the main window, not back to this list.
            ctx_.windows.ShowModal(QString::fromLatin1(window_name::link_tag), ctx_.mainWindow);
            return;
        }
        // A Blank row inserts nothing but still falls through to the reactivation below.
        if (row.kind != QuickTagKind::Blank)
            InsertRequest(ctx_, {QuickTagOpen(row, ctx_.state.crlf), QuickTagClose(row, ctx_.state.crlf)});
    }
    // Reached for Blank and out-of-range rows too, so every double click except Link ends here.
    ctx_.mainWindow->activateWindow();
}
