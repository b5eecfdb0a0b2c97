/*
 * Builds a META tag in one of two forms, chosen by two radio buttons. ChooseForm enables only the
 * chosen form's column of labels, fields and frame. BuildRequest uses the part list for that form,
 * so text left in the other column never reaches the tag. The two help texts above the columns
 * explain each form.
 */
#include "elements/meta_tag.h"

#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <tuple>

namespace
{
// Attributes are written in this order: HTTP-EQUIV, CONTENT, then URL, regardless of where the
// fields sit on screen.
constexpr auto kHttpEquivParts = std::to_array<AttributePart>({
    {"Text3", " HTTP-EQUIV="},
    {"Text2", " CONTENT="},
    {"Text1", " URL="},
});

constexpr auto kNameParts = std::to_array<AttributePart>({
    {"Text4", " NAME="},
    {"Text5", " CONTENT="},
});

const char kNameHelp[] =
    "  The <META> tag contains more information about the document that is not found in the document body. CONTENT "
    "is used with NAME to describe the document's properties. For example, NAME=\"keywords\" and CONTENT=\"home, "
    "page\" denotes two keywords \"home\" and \"page\" used in a search engine. With NAME=\"author\", CONTENT "
    "describes the author's name. With NAME=\"generator\", CONTENT describes the program used to generate the "
    "document. With NAME=\"description\" CONTENT gives a brief desciption of the document.";

const char kHttpEquivHelp[] =
    "  CONTENT can also be used with HTTP-EQUIV to define how the web browser handles the document when loading it. "
    "With HTTP-EQUIV=\"expires\", CONTENT describes the date after which the browser will load a fresh copy of the "
    "document rather than the cached one. With HTTP-EQUIV=\"refresh\", CONTENT is the URL of the destination to "
    "which the browser will go upon loading the current document. This is useful for redirecting old web pages to "
    "newer ones.";
} // namespace

// The form decides which part list is used. For example, with MetaForm::Name only Text4 and Text5
// are read, as NAME and CONTENT.
TagRequest BuildMeta(const FieldValues &values, MetaForm form)
{
    const QString open = form == MetaForm::HttpEquiv ? BuildOpeningTag(u"<META", kHttpEquivParts, values)
                                                     : BuildOpeningTag(u"<META", kNameParts, values);
    return {open, QString(), Insertion::Text};
}

meta_tag::meta_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Meta"), 7335, 6300}, Closing::Unload)
{
    Label4 = AddExplanation("Label4", QString::fromLatin1(kNameHelp), 120, 120, 7095, 1560);
    Label5 = AddExplanation("Label5", QString::fromLatin1(kHttpEquivHelp), 120, 1740, 7095, 1440);

    Option1 = AddOption("Option1", QStringLiteral("HTTP-EQUIV"), 120, 3300, 1800);
    Option2 = AddOption("Option2", QStringLiteral("NAME"), 3780, 3300, 1800);
    Option1->setChecked(true);

    // The frames stand behind their fields; enabling a group enables each of its controls.
    Frame2 = AddFrame("Frame2", QString(), 120, 3600, 3540, 1920);
    Frame1 = AddFrame("Frame1", QString(), 3780, 3600, 3435, 1920);
    Frame2->lower();
    Frame1->lower();
    // Each label is 1080 twips wide and its field starts 1140 twips from the label's left edge, a
    // 60 twip gap. For example, a label at 240 puts its field at 1380.
    const auto row = [this](const char *label, const char *field, const QString &caption, int left, int top,
                            int width) {
        QLabel *l = AddLabel(label, caption, left, top, 1080);
        return std::pair(l, AddField(field, left + 1140, top, width));
    };
    const auto [label1, text3] = row("Label1", "Text3", QStringLiteral("HTTP-EQUIV"), 240, 3840, 2160);
    const auto [label2, text2] = row("Label2", "Text2", QStringLiteral("Content"), 240, 4260, 2160);
    const auto [label3, text1] = row("Label3", "Text1", QStringLiteral("URL"), 240, 4680, 1500);
    Text3 = text3;
    Text2 = text2;
    Text1 = text1;
    // Placed 60 twips after the URL field, which ends at 1380 + 1500 = 2880.
    Command3 = AddButton("Command3", QStringLiteral("<<"), 2940, 4680, 600, 285);
    const auto [label6, text4] = row("Label6", "Text4", QStringLiteral("Name"), 3900, 3840, 2055);
    const auto [label7, text5] = row("Label7", "Text5", QStringLiteral("Content"), 3900, 4260, 2055);
    Text4 = text4;
    Text5 = text5;
    // Each group includes its frame and labels, so disabling a group greys out the whole column,
    // not just the fields.
    httpEquivGroup_ = {Frame2, label1, label2, label3, Text3, Text2, Text1, Command3};
    nameGroup_ = {Frame1, label6, label7, Text4, Text5};

    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 4620, 5760, 1215, 180);
    connect(Command3, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
    // toggled fires when Option1 is checked and when it is unchecked, so this one connection also
    // covers clicks on Option2.
    connect(Option1, &QRadioButton::toggled, this, &meta_tag::ChooseForm);
    // Option1 was checked before the connection existed, so this call sets the initial enabled
    // state.
    ChooseForm();
}

void meta_tag::ChooseForm()
{
    const bool httpEquiv = Option1->isChecked();
    for (QWidget *widget : httpEquivGroup_)
        widget->setEnabled(httpEquiv);
    for (QWidget *widget : nameGroup_)
        widget->setEnabled(!httpEquiv);
}

void meta_tag::OnActivate(bool)
{
    Text3->setFocus();
}

std::optional<TagRequest> meta_tag::BuildRequest()
{
    // The form is read from the radio button at OK time, not from whichever group was last
    // enabled.
    return BuildMeta(Values(), Option1->isChecked() ? MetaForm::HttpEquiv : MetaForm::Name);
}
