/*
 * Walks the menu table in order, choosing each row's parent menu from a stack of open submenus by
 * the row's depth. Each action is wired according to its row's kind. Insert rows send the row's
 * texts, and window rows bind and show a named window. Date, time and credit rows compute their
 * text when triggered.
 */
#include "markup/tagsmenu.h"

#include "core/appcontext.h"
#include "markup/insertion.h"
#include "markup/tagsmenutable.h"
#include "platform/clock.h"
#include "platform/windowregistry.h"

#include <QMenu>
#include <vector>

QString DateText(const QDateTime &now)
{
    // The date uses two-digit month and day and a four-digit year, separated by dashes; the time
    // uses HH, a 24-hour hour.
    return now.toString(QStringLiteral("MM-dd-yyyy"));
}

QString TimeText(const QDateTime &now)
{
    return now.toString(QStringLiteral("HH:mm:ss"));
}

QString CreditLine()
{
    return QStringLiteral("This page was created using the <A HREF=\"") + QLatin1String(kCreditDownloadUrl) +
           QStringLiteral("\">Quorvane Pro HTML Editor.</A>");
}

namespace
{

void Connect(QAction *action, const TagsMenuRow &row, AppContext &ctx)
{
    const QString text = QString::fromUtf8(row.text);
    const QString closeText = QString::fromUtf8(row.closeText);
    // The action is the connection's context, so each handler is disconnected when its action is
    // destroyed. The handlers hold ctx by reference, so ctx must outlive the actions.
    auto onClick = [action](auto handler) { QObject::connect(action, &QAction::triggered, action, handler); };
    switch (row.kind) {
    case TagsMenuKind::Insert:
        onClick([&ctx, text, closeText] { InsertRequest(ctx, {text, closeText}); });
        break;
    case TagsMenuKind::ShowModal:
        ctx.windows.BindAction(action, text);
        onClick([&ctx, text] { ctx.windows.ShowModal(text); });
        break;
    case TagsMenuKind::ShowModeless:
        ctx.windows.BindAction(action, text);
        onClick([&ctx, text] { ctx.windows.ShowModeless(text); });
        break;
    case TagsMenuKind::InsertDate:
        onClick([&ctx] { InsertRequest(ctx, {DateText(ctx.clock.Now())}); });
        break;
    case TagsMenuKind::InsertTime:
        onClick([&ctx] { InsertRequest(ctx, {TimeText(ctx.clock.Now())}); });
        break;
    case TagsMenuKind::InsertCredit:
        onClick([&ctx] { InsertRequest(ctx, {CreditLine()}); });
        break;
    case TagsMenuKind::Submenu:
    case TagsMenuKind::Separator:
        break;
    }
}

} // namespace

void BuildTagsMenu(QMenu *inserttags, AppContext &ctx)
{
    // parents[d] is the menu that rows of depth d go into.
    std::vector<QMenu *> parents{inserttags};
    for (const TagsMenuRow &row : TagsMenuTable()) {
        // Resizing drops the deeper levels. A submenu at depth 0 pushes itself so that parents has
        // size 2. Following depth 1 rows keep size 2 and go into that submenu. The next depth 0
        // row cuts parents back to the top menu.
        parents.resize(row.depth + 1);
        QMenu *parent = parents.back();
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        if (row.kind == TagsMenuKind::Submenu) {
            QMenu *submenu = parent->addMenu(caption);
            submenu->setObjectName(name);
            submenu->menuAction()->setObjectName(name);
            parents.push_back(submenu);
        } else if (row.kind == TagsMenuKind::Separator) {
            parent->addSeparator()->setObjectName(name);
        } else {
            QAction *action = parent->addAction(caption);
            action->setObjectName(name);
            Connect(action, row, ctx);
        }
    }
}
