/*
 * Turns the tag toolbar tables into QActions and carries out a button's request at the click.
 * Menu-item rows are resolved once, when the bar is built, against the Tags menu table. The click
 * handler holds the resolved copy, runs it through RunTagBarButton and may then give the editor
 * the focus. Insertions go through InsertRequest and windows through the window registry.
 */
#include "markup/tagbars.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "markup/tagsmenu.h"
#include "markup/tagsmenutable.h"
#include "platform/clock.h"
#include "platform/datafiles.h"
#include "platform/filecopy.h"
#include "platform/labelicon.h"
#include "platform/messageservice.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"

#include <QAction>
#include <QToolBar>
#include <cstring>

namespace
{

const QString kLogoFile = QStringLiteral("anivex.gif");

bool OpensWindow(TagBarKind kind)
{
    return kind == TagBarKind::ShowModal || kind == TagBarKind::ShowModeless;
}

} // namespace

TagBarButton ResolveTagBarButton(const TagBarButton &button)
{
    if (button.kind != TagBarKind::MenuItem)
        return button;
    TagBarButton resolved = button;
    // A name with no row, or a row of another kind, leaves the button Idle.
    resolved.kind = TagBarKind::Idle;
    // The row is found by an exact, case-sensitive comparison of its name with the button's text;
    // for window items, the text copied from the row is the window name that RunTagBarButton
    // opens.
    for (const TagsMenuRow &row : TagsMenuTable()) {
        if (std::strcmp(row.name, button.text) != 0)
            continue;
        if (row.kind == TagsMenuKind::Insert)
            resolved.kind = TagBarKind::Insert;
        else if (row.kind == TagsMenuKind::ShowModal)
            resolved.kind = TagBarKind::ShowModal;
        else if (row.kind == TagsMenuKind::ShowModeless)
            resolved.kind = TagBarKind::ShowModeless;
        resolved.text = row.text;
        resolved.closeText = row.closeText;
        break;
    }
    return resolved;
}

QString LogoCredit(const QString &crlf)
{
    return QStringLiteral("<CENTER><FONT COLOR=\"#008000\"><B>This page was created using</B></FONT></CENTER>") + crlf +
           QStringLiteral("<BR>") + crlf + QStringLiteral("<CENTER><A HREF=\"") + QLatin1String(kCreditDownloadUrl) +
           QStringLiteral("\"><IMG SRC=\"") + kLogoFile + QStringLiteral("\"></A></CENTER>");
}

void InsertLogoCredit(AppContext &ctx)
{
    const bool copy =
        ctx.messages.Show(
            QStringLiteral("Do you want to copy the Quorvane image file to the current document directory?"),
            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Copy Image File")) == MsgAnswer::Yes;
    if (copy) {
        // Whatever the copy gives (no logo, a folder that cannot be written, the logo itself), the
        // credit goes in.
        const Document &doc = ctx.state.DocumentTable.current();
        CopyIntoFolder(DataFilePath(kLogoFile), DocumentFolder(doc.doc_path, doc.doc_title), ctx.messages);
    }
    // One text with no closing text: the credit goes in as markup, so the lower-case option may
    // rewrite its tags.
    InsertRequest(ctx, {LogoCredit(ctx.state.crlf)});
}

void RunTagBarButton(const TagBarButton &button, AppContext &ctx)
{
    const OptionsRecord &options = ctx.state.options_record;
    const QString text = QString::fromUtf8(button.text);
    switch (button.kind) {
    case TagBarKind::Insert:
        InsertRequest(ctx, {text, QString::fromUtf8(button.closeText)});
        break;
    case TagBarKind::ShowModal:
        ctx.windows.ShowModal(text);
        break;
    case TagBarKind::ShowModeless:
        ctx.windows.ShowModeless(text);
        break;
    case TagBarKind::Paragraph:
        InsertRequest(ctx, {QStringLiteral("<P>"), options.paragraph_end_tag});
        break;
    case TagBarKind::ListItem:
        InsertRequest(ctx, {QStringLiteral("<LI>"), options.list_item_end_tag});
        break;
    case TagBarKind::CenterDivision:
        // -1 selects the CENTER element; any other value selects a DIV with centre alignment.
        if (options.center_element == -1)
            InsertRequest(ctx, {QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>")});
        else
            InsertRequest(ctx, {QStringLiteral("<DIV ALIGN=center>"), QStringLiteral("</DIV>")});
        break;
    case TagBarKind::Date:
        // The clock is read at the click, so each press inserts the current date.
        InsertRequest(ctx, {DateText(ctx.clock.Now())});
        break;
    case TagBarKind::Time:
        InsertRequest(ctx, {TimeText(ctx.clock.Now())});
        break;
    case TagBarKind::Credit:
        InsertLogoCredit(ctx);
        break;
    case TagBarKind::Separator:
    case TagBarKind::Gap:
    case TagBarKind::MenuItem:
    case TagBarKind::Idle:
        break;
    }
}

void BuildTagBar(QToolBar &bar, const TagBarTable &table, AppContext &ctx)
{
    int position = 0;
    for (const TagBarButton &row : table.buttons) {
        // The count goes up before the skips below, so separators and gaps take a number too: rows
        // button, separator, button name their actions <bar>_1 and <bar>_3.
        ++position;
        if (row.kind == TagBarKind::Separator) {
            bar.addSeparator();
            continue;
        }
        if (row.kind == TagBarKind::Gap) {
            auto *gap = new QWidget(&bar);
            // The row's width is in twips and is turned into pixels.
            gap->setFixedWidth(TwipsToPixels(row.width));
            bar.addWidget(gap);
            continue;
        }
        const QString tooltip = QString::fromUtf8(row.tooltip);
        QAction *action = bar.addAction(LabelIcon(QString::fromUtf8(row.label)), tooltip);
        action->setObjectName(QString::fromUtf8(table.name) + QLatin1Char('_') + QString::number(position));
        action->setToolTip(tooltip);
        const TagBarButton button = ResolveTagBarButton(row);
        if (OpensWindow(button.kind))
            ctx.windows.BindAction(action, QString::fromUtf8(button.text));
        // The flag and the resolved button are copied into the handler so it does not hold the
        // table; ctx is captured by reference and must outlive the bar.
        const bool focusEditor = table.focusEditor;
        // The bar is the connection's context, so the handler is dropped along with the bar.
        QObject::connect(action, &QAction::triggered, &bar, [&ctx, button, focusEditor] {
            RunTagBarButton(button, ctx);
            if (focusEditor)
                ctx.RichTextBox1.SetFocus();
        });
    }
}
