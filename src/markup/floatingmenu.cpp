/*
 * Builds the editor's pop-up menu from a row table and shows it on a right click. Each row's kind
 * decides how its action is wired. Own items call a function with the context, and command items
 * are bound by name through Commands. Insert items send their text as a tag request, and the
 * edit-colour item opens the colour generator with ShowModal. The menu is built once in the
 * constructor; OnMouseDown only updates the edit-colour item and pops the menu up.
 */
#include "markup/floatingmenu.h"

#include "core/appcontext.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "core/windownames.h"
#include "editor/richtextbox.h"
#include "markup/colorcode.h"
#include "markup/insertion.h"
#include "markup/tagatcaret.h"
#include "platform/windowregistry.h"

#include <QMenu>
#include <array>

namespace
{

enum class Kind { Separator, Own, Command, Insert, EditColor };

struct FloatMenuRow {
    const char *name;
    const char *caption;
    Kind kind;
    const char *target;           // command name or inserted text
    void (*run)(AppContext &ctx); // own items
};

void NewPage(AppContext &ctx)
{
    // The undo state is refreshed only when a new document was appended.
    if (ctx.docs.AppendNewDocument(true))
        ctx.docs.RefreshUndoEnabled();
}

// The colour generator's window name, used both to check whether it is registered and to show it.
const QString kColorGenerator = QString::fromLatin1(window_name::color_tag);

constexpr auto kRows = std::to_array<FloatMenuRow>({
    {"floatedittag", "Edit This Tag", Kind::Own, "", EditTagAtCaret},
    {"floatmenudash", "", Kind::Separator, "", nullptr},
    {"floatcut", "Cut", Kind::Command, "cut", nullptr},
    {"floatcopy", "Copy", Kind::Command, "copy", nullptr},
    {"floatpaste", "Paste", Kind::Command, "paste", nullptr},
    {"floatdash", "", Kind::Separator, "", nullptr},
    {"floatselectall", "Select All", Kind::Command, "selectall", nullptr},
    {"floatselecttag", "Select This Tag", Kind::Own, "", SelectTagAtCaret},
    {"floatpreviewtag", "Preview Selected Tag(s)", Kind::Command, "floatpreviewtag", nullptr},
    {"floatdash2", "", Kind::Separator, "", nullptr},
    {"floateditcolor", "Edit Color", Kind::EditColor, "", nullptr},
    {"floatdash3", "", Kind::Separator, "", nullptr},
    {"floatnewpara", "New Paragraph", Kind::Insert, "<P>", nullptr},
    {"floatlinebreak", "Line Break", Kind::Insert, "<BR>", nullptr},
    {"floathr", "Horizontal Rule", Kind::Insert, "<HR>", nullptr},
    {"floatdash4", "", Kind::Separator, "", nullptr},
    {"floatnewpage", "Start New Page", Kind::Own, "", NewPage},
    {"floatclosepage", "Close This Page", Kind::Command, "deletepage", nullptr},
});

} // namespace

FloatingMenu::FloatingMenu(AppContext &ctx, Commands &commands, QWidget *owner) : QObject(owner), ctx_(ctx)
{
    // Parented to the owner widget, which therefore deletes it.
    menu_ = new QMenu(QStringLiteral("Floatmenu"), owner);
    menu_->setObjectName(QStringLiteral("floatingmenu"));
    for (const FloatMenuRow &row : kRows) {
        const QString name = QString::fromUtf8(row.name);
        if (row.kind == Kind::Separator) {
            // Separators get object names too, so every row can be found by name.
            menu_->addSeparator()->setObjectName(name);
            continue;
        }
        QAction *action = menu_->addAction(QString::fromUtf8(row.caption));
        action->setObjectName(name);
        const QString target = QString::fromUtf8(row.target);
        switch (row.kind) {
        case Kind::Own:
            connect(action, &QAction::triggered, this, [this, run = row.run] { run(ctx_); });
            break;
        case Kind::Command:
            commands.Bind(action, target);
            break;
        case Kind::Insert:
            // Only the open text is set in the request; its other fields keep their defaults.
            connect(action, &QAction::triggered, this, [this, target] { InsertRequest(ctx_, {target}); });
            break;
        case Kind::EditColor:
            editColor_ = action;
            // Starts disabled; OnMouseDown decides at each right click whether it can be used.
            action->setEnabled(false);
            ctx_.windows.Reference(kColorGenerator);
            connect(action, &QAction::triggered, this, [this] { ctx_.windows.ShowModal(kColorGenerator); });
            break;
        case Kind::Separator:
            break;
        }
    }
    connect(&ctx_.RichTextBox1, &RichTextBox::MouseDown, this, &FloatingMenu::OnMouseDown);
}

void FloatingMenu::OnMouseDown(int button, int, int x, int y)
{
    constexpr int kRightButton = 2;
    // While tags are hidden the editor is covered by its read-only view; nothing may edit it.
    if (button != kRightButton || ctx_.state.tags_hidden)
        return;
    RichTextBox &editor = ctx_.RichTextBox1;
    // Example: a selected "FF0000" enables the item when the generator is registered; "#FF0000" or
    // an empty selection disables it.
    editColor_->setEnabled(ctx_.windows.IsRegistered(kColorGenerator) && IsHexColorCode(editor.SelText()));
    // x and y are relative to the editor, while popup needs screen coordinates.
    menu_->popup(editor.mapToGlobal(QPoint(x, y)));
}
