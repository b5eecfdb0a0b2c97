#include "tools/HTML_float_list.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "markup/insertion.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>

namespace
{
constexpr int kSideMargin = 150;
} // namespace

HTML_float_list::HTML_float_list(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Quick Tags"));
    resize(TwipsToPixels(2205), TwipsToPixels(3375));

    Text1 = Place(new QLineEdit(this), "Text1", 0, 60, 2175, 285);
    List1 = Place(new QListWidget(this), "List1", 0, 360, 2175, 2595);
    for (const QuickTagRow &row : QuickTagRows())
        List1->addItem(QString::fromUtf16(row.caption));
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { Click(List1->row(item)); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { DoubleClick(List1->row(item)); });
}

void HTML_float_list::Load()
{
    CenterOnScreen();
}

void HTML_float_list::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    // The rules are in the window's outer size; the frame adds its margins to the client area.
    const QSize frame = frameGeometry().size() - size();
    const int outerWidth = PixelsToTwips(width() + frame.width());
    int outerHeight = PixelsToTwips(height() + frame.height());
    if (outerHeight < kMinHeight) {
        outerHeight = kMinHeight;
        resize(width(), TwipsToPixels(kMinHeight) - frame.height());
    }
    Text1->resize(TwipsToPixels(outerWidth - kSideMargin), Text1->height());
    List1->resize(TwipsToPixels(outerWidth - kSideMargin), TwipsToPixels(outerHeight - kListMargin));
}

void HTML_float_list::Click(int index)
{
    const std::span<const QuickTagRow> rows = QuickTagRows();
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
            // The link dialog builds and inserts its own element.
            ctx_.windows.ShowModal(QStringLiteral("link_tag"));
        } else if (row.kind != QuickTagKind::Blank) {
            InsertTagPair(ctx_, QuickTagOpen(row, ctx_.state.crlf), QuickTagClose(row, ctx_.state.crlf));
        }
    }
    ctx_.mainWindow->activateWindow();
}
