/*
 * Builds the Comment dialog: an explanation, a multi-line box whose text shows in the required
 * red, and OK and Cancel buttons. OK wraps the box's text in "<!--" and "-->".
 */
#include "elements/frmComment.h"

#include "platform/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

namespace
{
const char kHelp[] =
    "Comments add documentation to your web page and makes code easier to read. It is good practice to use comments "
    "to indicate what the HTML code is trying to do. Please insert some comments in the box below.";
} // namespace

frmComment::frmComment(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Comment"), 6615, 3765})
{
    Label1 = AddExplanation("Label1", QString::fromLatin1(kHelp), 120, 120, 6375, 720);
    Text1 = AddTextBox("Text1", 120, 900, 6375, 2160);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only the text colour of the copied palette changes, so the box keeps its other colours.
    QPalette red = Text1->palette();
    red.setColor(QPalette::Text, kRequiredRed);
    Text1->setPalette(red);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 3870, 3240, 1275, 75);
}

void frmComment::OnActivate(bool showing)
{
    if (!showing)
        return;
    Text1->clear();
    Text1->setFocus();
}

std::optional<TagRequest> frmComment::BuildRequest()
{
    // The whole comment goes into the opening part with an empty closing part, inserted as a Pair.
    return TagRequest{QStringLiteral("<!--") + Text1->toPlainText() + QStringLiteral("-->"), QString(),
                      Insertion::Pair};
}
