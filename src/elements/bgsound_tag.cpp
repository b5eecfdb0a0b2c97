/*
 * The Background Sound dialog collects a required sound file, a loop count and a "Loop Infinitely"
 * box that greys out the count. On OK it requires the file, then builds a BGSOUND opening tag from
 * the field values. It is built with Closing::Unload, so each showing starts again from empty
 * fields.
 */
#include "elements/bgsound_tag.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// "Text2" is the same key that BuildBgsound overwrites, which is how "infinite" takes the place of
// a typed loop count.
constexpr auto kBgsoundParts = std::to_array<AttributePart>({
    {"Text1", " SRC=", Quoting::Quoted, IfEmpty::Write},
    {"Text2", " LOOP=", Quoting::Bare},
});

const char kHelp[] =
    "The <BGSOUND> tag allows a sound file to be played in the background. It requires Microsoft Internet Explorer. "
    "You need to enter the filename of the sound file you want to play. The file itself must be located in the same "
    "directory as your webpage.";
} // namespace

TagRequest BuildBgsound(const FieldValues &values, bool loopInfinitely)
{
    // The copy leaves the caller's values untouched. When looping forever, the copy's Text2
    // becomes "infinite" whatever was typed: a count of 3 with the box checked still writes
    // LOOP=infinite.
    FieldValues written = values;
    if (loopInfinitely)
        written.insert(QStringLiteral("Text2"), QStringLiteral("infinite"));
    return {BuildOpeningTag(u"<BGSOUND", kBgsoundParts, written), QString(), Insertion::Pair};
}

bgsound_tag::bgsound_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Background Sound"), 4680, 3735}, Closing::Unload)
{
    Label1 = AddExplanation("Label1", QString::fromLatin1(kHelp), 120, 120, 4440, 1440);
    AddColorLabel("Label2", QStringLiteral("Sound File"), kRequiredRed, 120, 1680, 1440);
    Text1 = AddField("Text1", 1620, 1680, 2940);
    Label3 = AddLabel("Label3", QStringLiteral("Number Of Loops"), 120, 2100, 1440);
    Text2 = AddField("Text2", 1620, 2100, 900);
    Check1 = AddCheck("Check1", QStringLiteral("Loop Infinitely"), 2640, 2115, 1920);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 1020, 3180, 1215, 180);
    // Checking the box only disables the count; any typed number stays in the field and is
    // overridden when the tag is built.
    connect(Check1, &QCheckBox::toggled, this, [this](bool checked) {
        Label3->setEnabled(!checked);
        Text2->setEnabled(!checked);
    });
}

std::optional<TagRequest> bgsound_tag::BuildRequest()
{
    if (!Require(Text1, QStringLiteral("The sound filename is required for this tag.")))
        return std::nullopt;
    return BuildBgsound(Values(), Check1->isChecked());
}
