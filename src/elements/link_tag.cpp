/*
 * Builds a LINK tag from a URL and two relations. The dialog refuses OK until all three fields
 * hold text, then passes the field values to BuildLink. BuildLink writes the three quoted
 * attributes in the fixed order of kLinkParts. Both combos offer the same kRelations items, and
 * "<<" fills the URL field from the URL picker.
 */
#include "elements/link_tag.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// The first member of each part is the object name the constructor gives a control ("Text1",
// "Combo1", "Combo2"), so renaming a control there means renaming it here too.
constexpr auto kLinkParts = std::to_array<AttributePart>({
    {"Text1", " HREF=", Quoting::Quoted, IfEmpty::Write},
    {"Combo1", " REL=", Quoting::Quoted, IfEmpty::Write},
    {"Combo2", " REV=", Quoting::Quoted, IfEmpty::Write},
});

// Both lists hold the same items, repeats included.
const QStringList kRelations = {"home",      "toc", "index", "copyright", "stylesheet", "made",
                                "copyright", "up",  "next",  "previous",  "next"};

const char kHelp[] =
    "The <LINK> tag describes how this document relates to another one. REL names what the linked document is to "
    "this one, REV what this document is to the linked one. For example, HREF=\"http://www.example.com/index.htm\" "
    "with REL=\"home\" says that the linked page is the home page of this one.";
} // namespace

TagRequest BuildLink(const FieldValues &values)
{
    // For example, URL a.htm, REL home and REV up give <LINK HREF, REL and REV in that order, each
    // value quoted, then ">".
    return {BuildOpeningTag(u"<LINK", kLinkParts, values), QString(), Insertion::Text};
}

link_tag::link_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Link"), 6195, 3765}, Closing::Unload)
{
    Label2 = AddExplanation("Label2", QString::fromLatin1(kHelp), 120, 120, 5955, 1440);
    AddColorLabel("Label1", QStringLiteral("Link URL"), kRequiredRed, 120, 1680, 1080);
    Text1 = AddField("Text1", 1260, 1680, 4200);
    Command1 = AddButton("Command1", QStringLiteral("<<"), 5520, 1680, 555, 285);
    AddColorLabel("Label3", QStringLiteral("REL"), kRequiredRed, 120, 2100, 1080);
    Combo1 = AddCombo("Combo1", kRelations, 1260, 2100, 2400);
    AddColorLabel("Label4", QStringLiteral("REV"), kRequiredRed, 120, 2520, 1080);
    Combo2 = AddCombo("Combo2", kRelations, 1260, 2520, 2400);
    std::tie(Command2, Command3) = AddOkCancel("Command2", "Command3", 3480, 3180, 1215, 180);
    connect(Command1, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
}

void link_tag::OnLoad()
{
    // The lists start with nothing chosen: the texts are typed or picked.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    // Both lists are cleared each time the dialog loads, so a value picked for an earlier tag does
    // not carry over.
    ResetPickerFlags();
}

void link_tag::OnActivate(bool)
{
    Text1->setFocus();
}

std::optional<TagRequest> link_tag::BuildRequest()
{
    const QString message = QStringLiteral("All three attributes are required for this tag.");
    // REL and REV are checked through their combos' line edits, so a typed value passes as well as
    // a picked one. The || stops at the first empty field, so the message appears only once.
    if (!Require(Text1, message) || !Require(Combo1->lineEdit(), message) || !Require(Combo2->lineEdit(), message))
        return std::nullopt;
    return BuildLink(Values());
}
