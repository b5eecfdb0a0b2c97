/*
 * Shows the "Java Applet" dialog and builds an APPLET opening tag. The constructor places a file
 * chooser for class files on the left and, on the right, help text and four label and field rows,
 * in twips; clicking a class file fills Text1. On OK, BuildRequest requires Text1 and returns the
 * opening tag made from kAppletParts and the fields' values, with "</APPLET>", as a pair.
 */
#include "elements/applet_tag.h"

#include "core/appcontext.h"
#include "platform/filechooser.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <array>
#include <tuple>

namespace
{
// The order here is the order of the attributes in the tag; only CODE is written even when Text1
// is empty.
constexpr auto kAppletParts = std::to_array<AttributePart>({
    {"Text1", " CODE=", Quoting::Quoted, IfEmpty::Write},
    {"Text2", " WIDTH=", Quoting::Bare},
    {"Text3", " HEIGHT=", Quoting::Bare},
    {"Text4", " ALT="},
});

const char kHelp[] =
    "Java applets are small but powerful programs that run inside your homepage. They can come in the form of "
    "animation applets, sound applets, or even applets that enables the viewer of your web page to play a game "
    "on-line. To insert a Java applet, you need to enter the applet's filename (e.g. \"game.class\"). The reserved "
    "width and height are optional. The alternative text will be displayed instead of the applet if it fails to run. "
    "Make sure the applet is in the same directory as your web page.";

// Twips columns: labels from 2760, fields from 4320, both ending at 6795 within the form's 6915.
constexpr int kLabelLeft = 2760;
constexpr int kFieldLeft = 4320;
constexpr int kRight = 6795;
} // namespace

QString BuildAppletOpening(const FieldValues &values)
{
    return BuildOpeningTag(u"<APPLET", kAppletParts, values);
}

applet_tag::applet_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Java Applet"), 6915, 5745}, Closing::Unload)
{
    chooser_ = new FileChooser(this, ctx_.messages, QStringLiteral("*.class"));
    AddLabel("Label6", QStringLiteral("Class File"), 120, 120, 2520);
    chooser_->Files()->setGeometry(TwipsRect(120, 360, 2520, 2040));
    AddLabel("Label7", QStringLiteral("Directory"), 120, 2520, 2520);
    chooser_->Folders()->setGeometry(TwipsRect(120, 2760, 2520, 2040));
    AddLabel("Label8", QStringLiteral("Drive"), 120, 4920, 2520);
    chooser_->Drives()->setGeometry(TwipsRect(120, 5160, 2520, 315));

    Label1 = AddExplanation("Label1", QString::fromLatin1(kHelp), kLabelLeft, 120, kRight - kLabelLeft, 2640);
    // Each row's label fills the label column, 1560 twips wide, and its field starts at
    // kFieldLeft; labels are blue unless a colour is given.
    const auto row = [this](const char *label, const char *field, const QString &caption, int top, int width,
                            const QColor &color = kFieldBlue) {
        AddColorLabel(label, caption, color, kLabelLeft, top, kFieldLeft - kLabelLeft);
        return AddField(field, kFieldLeft, top, width);
    };
    Text1 = row("Label2", "Text1", QStringLiteral("Class Filename"), 2880, kRight - kFieldLeft, kRequiredRed);
    Text2 = row("Label3", "Text2", QStringLiteral("Width"), 3240, 1020);
    Text3 = row("Label4", "Text3", QStringLiteral("Height"), 3600, 1020);
    Text4 = row("Label5", "Text4", QStringLiteral("Alternative Text"), 3960, kRight - kFieldLeft);
    // The buttons' left edge is 6795 - 2670 = 4125: two buttons of 1275 and a gap of 120 make
    // 2670, so they end at kRight.
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", kRight - 2670, 5160, 1275, 120);

    // The chooser keeps its folder when a drive or folder cannot be read.
    connect(chooser_, &FileChooser::FileClicked, Text1, &QLineEdit::setText);
}

std::optional<TagRequest> applet_tag::BuildRequest()
{
    // Without a class filename no tag is built.
    if (!Require(Text1, QStringLiteral("The class filename is required for this tag."),
                 QStringLiteral("Incomplete entry")))
        return std::nullopt;
    return TagRequest{BuildAppletOpening(Values()), QStringLiteral("</APPLET>"), Insertion::Pair};
}
