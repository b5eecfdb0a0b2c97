/*
 * The Dynamic Image dialog has a help text and one field for the animation file. On OK it builds
 * an IMG opening tag with the file as SRC and inserts it; no field is required. It unloads on
 * close, so the field starts empty at the next showing.
 */
#include "elements/dynamic_image.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
constexpr auto kImageParts = std::to_array<AttributePart>({{"Text1", " SRC=", Quoting::Quoted, IfEmpty::Write}});

const char kHelp[] =
    "This element allows you to play in line animation instead of still pictures. It requires Microsoft Internet "
    "Explorer to work. You have to enter the filename of the animation file you want to play (e.g. \"movie.avi\"). "
    "The file must also be present in the same directory as your web page.";
} // namespace

dynamic_image::dynamic_image(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Dynamic Image"), 5235, 2880}, Closing::Unload)
{
    Label1 = AddExplanation("Label1", QString::fromLatin1(kHelp), 120, 120, 4995, 1200);
    AddColorLabel("Label2", QStringLiteral("Animation Source File"), kFieldBlue, 120, 1500, 1800);
    Text1 = AddField("Text1", 1980, 1500, 3135);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 2565, 2340, 1215, 120);
}

std::optional<TagRequest> dynamic_image::BuildRequest()
{
    // This never returns nullopt, so OK always inserts and then closes.
    return TagRequest{BuildOpeningTag(u"<IMG", kImageParts, Values()), QString(), Insertion::Pair};
}
