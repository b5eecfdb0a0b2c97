#include "app/view_pages_window.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"

#include <QListWidget>

view_pages_window::view_pages_window(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("View Page"));
    SetClientTwips(3495, 2055);
    setStyleSheet(QStringLiteral("view_pages_window { border: 1px solid black; }"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(TwipsRect(120, 120, 3255, 1815));
    connect(List1, &QListWidget::itemClicked, this, &view_pages_window::OnClick);
}

void view_pages_window::Load()
{
    const DocumentTable &table = ctx_.state.DocumentTable;
    for (int i = 1; i <= table.doc_count(); ++i)
        List1->addItem(QStringLiteral(" %1 - %2").arg(i).arg(table.doc(i).doc_title));
}

void view_pages_window::OnClick(QListWidgetItem *item)
{
    if (item)
        ctx_.docs.SwitchTo(List1->row(item) + 1);
    Unload();
    ctx_.RichTextBox1.SetFocus();
    ctx_.docs.RefreshUndoEnabled();
}
