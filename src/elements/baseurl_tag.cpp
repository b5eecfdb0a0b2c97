/*
 * The Base URL dialog shows a help text, the base URL and target name fields, and a "<<" button
 * that fills the URL field from the URL constructor. On OK it checks that both fields are filled,
 * then builds a BASE opening tag from the field values and inserts it with no closing text. The
 * dialog keeps the default Hide closing, so typed values stay for the next showing.
 */
#include "elements/baseurl_tag.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// Each part is keyed by the object name given to AddField, because Values() reports fields by that
// name; renaming "Text1" or "Text2" in the constructor would cut the field off from its attribute.
constexpr auto kBaseParts = std::to_array<AttributePart>({
    {"Text1", " HREF=", Quoting::Quoted, IfEmpty::Write},
    {"Text2", " TARGET=", Quoting::Quoted, IfEmpty::Write},
});

const char kHelp[] =
    "A base URL lets the anchors of the page use relative links: each relative link is read from the base URL "
    "rather than from the page's own address. For example, with the base URL http://www.example.com/docs/, the link "
    "HREF=\"intro.htm\" leads to http://www.example.com/docs/intro.htm. The target name is the frame in which the "
    "links open by default.";
} // namespace

TagRequest BuildBase(const FieldValues &values)
{
    return {BuildOpeningTag(u"<BASE", kBaseParts, values), QString(), Insertion::Pair};
}

baseurl_tag::baseurl_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Base URL"), 6570, 2970})
{
    Label3 = AddExplanation("Label3", QString::fromLatin1(kHelp), 120, 120, 6330, 1320);
    AddColorLabel("Label1", QStringLiteral("Base URL"), kRequiredRed, 120, 1560, 1320);
    Text1 = AddField("Text1", 1500, 1560, 4320);
    Command3 = AddButton("Command3", QStringLiteral("<<"), 5880, 1560, 570, 285);
    AddColorLabel("Label2", QStringLiteral("Target Name"), kRequiredRed, 120, 1920, 1320);
    Text2 = AddField("Text2", 1500, 1920, 4950);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 3840, 2460, 1215, 180);
    connect(Command3, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
}

void baseurl_tag::OnLoad()
{
    // This dialog opens the URL constructor, so the shared picker flags are cleared on each load.
    ResetPickerFlags();
}

void baseurl_tag::OnActivate(bool)
{
    // This runs at each showing and again after the URL constructor closes, since PickUrlInto
    // calls OnActivate(false); either way the focus returns to the base URL field.
    Text1->setFocus();
}

std::optional<TagRequest> baseurl_tag::BuildRequest()
{
    const QString message = QStringLiteral("Both attributes are required for this tag.");
    // The checks short-circuit. With Text1 empty, only one message appears and the focus goes to
    // Text1; Text2 is checked only after that. Returning nullopt makes OnOk return false, so the
    // dialog stays open with its fields.
    if (!Require(Text1, message) || !Require(Text2, message))
        return std::nullopt;
    return BuildBase(Values());
}
