/*
 * Builds the Hyperlink dialog: a chooser of HTML pages on the left, labelled fields on the right,
 * and the anchor text that OK inserts. Clicking a file puts its name in the URL field, and a
 * double click also presses OK; "<<" fills the URL from the picker. A showing can take an anchor
 * from the shared edit-tag request and enter edit mode. OK, Cancel and the close box each leave
 * edit mode by clearing the saved tag, re-enabling the description and clearing the request's
 * kind.
 */
#include "elements/hyperlink_tag.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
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
#include <utility>

namespace
{
// Field names paired with the attribute each one writes, in tag order. Text1, the description, is
// absent because it follows the tag rather than being an attribute.
constexpr auto kAnchorParts = std::to_array<AttributePart>({
    {"Text2", " HREF="},
    {"Text3", " NAME="},
    {"Text6", " TARGET="},
    {"Text4", " TITLE="},
    {"Text5", " MD="},
});

const char kHelp[] =
    "Hypertext links allow the viewer to jump from document to document or from one location to another in the same "
    "document. You need to specify the URL of an external document you are linking to. NAME is the name of the "
    "specific location in a document you want to jump to. If you want the target document to be displayed in "
    "separate from the one containing the hypertext link, enter the name of the frame in the TARGET field.";

// The fields' column on the right: labels, then fields.
constexpr int kLabelLeft = 3240;
constexpr int kFieldLeft = 4620;
// kRight is the right edge that the full-width fields stretch to, so their width is kRight -
// kFieldLeft.
constexpr int kRight = 7605;
} // namespace

TagRequest BuildAnchor(const FieldValues &values, QStringView edited)
{
    // With an edited tag, the result replaces the selected opening tag as text. Otherwise a Pair
    // wraps the selection: for example, URL "a.htm" and description "Home" give <A
    // HREF="a.htm">Home before the selection and </A> after it.
    if (!edited.isEmpty())
        return {RewriteOpeningTag(edited, kAnchorParts, values), QString(), Insertion::Text};
    const QString open = BuildOpeningTag(u"<A", kAnchorParts, values) + values.value(QStringLiteral("Text1"));
    return {open, QStringLiteral("</A>"), Insertion::Pair};
}

hyperlink_tag::hyperlink_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Hyperlink"), 7725, 5295})
{
    // The chooser lists only .htm and .html files; its folder tree, file list and drive list are
    // placed below.
    chooser_ = new FileChooser(this, ctx_.messages, QStringLiteral("*.htm;*.html"));
    AddLabel("Label8", QStringLiteral("Internal Webpage"), 120, 120, 2880);
    chooser_->Folders()->setGeometry(TwipsRect(120, 360, 2880, 1800));
    chooser_->Files()->setGeometry(TwipsRect(120, 2280, 2880, 2160));
    chooser_->Drives()->setGeometry(TwipsRect(120, 4560, 2880, 315));

    Label7 = AddExplanation("Label7", QString::fromLatin1(kHelp), kLabelLeft, 120, kRight - kLabelLeft, 2160);

    const auto row = [this](const char *label, const char *field, const QString &caption, int top, int width,
                            const QColor &color = kFieldBlue) {
        AddColorLabel(label, caption, color, kLabelLeft, top, kFieldLeft - kLabelLeft);
        return AddField(field, kFieldLeft, top, width);
    };
    // The URL field leaves room at its right for the "<<" button: its 585 width plus a gap of 60.
    Text2 = row("Label1", "Text2", QStringLiteral("URL"), 2400, kRight - 645 - kFieldLeft, kRequiredRed);
    Command1 = AddButton("Command1", QStringLiteral("<<"), kRight - 585, 2400, 585, 285);
    Text1 = row("Label2", "Text1", QStringLiteral("Description"), 2760, kRight - kFieldLeft);
    Text3 = row("Label3", "Text3", QStringLiteral("Name"), 3120, kRight - kFieldLeft);
    Text6 = row("Label6", "Text6", QStringLiteral("Target"), 3480, kRight - kFieldLeft);
    Text4 = row("Label4", "Text4", QStringLiteral("Title"), 3840, kRight - kFieldLeft);
    Text5 = row("Label5", "Text5", QStringLiteral("Message Digest"), 4200, kRight - kFieldLeft);
    std::tie(Command2, Command3) = AddOkCancel("Command2", "Command3", 4920, 4800, 1275, 135);

    connect(Command1, &QPushButton::clicked, this, [this] { PickUrlInto(Text2); });
    connect(chooser_, &FileChooser::FileClicked, Text2, &QLineEdit::setText);
    // A double click fills the URL and then runs OK, so the clicked page is linked straight away.
    connect(chooser_, &FileChooser::FileDoubleClicked, this, [this](const QString &name) {
        Text2->setText(name);
        Ok();
    });
}

void hyperlink_tag::OnLoad()
{
    // A fresh load empties these fields and resets the picker's flags, so each load starts without
    // values from a previous use.
    for (QLineEdit *field : {Text1, Text2, Text3, Text4, Text5})
        field->clear();
    ResetPickerFlags();
}

void hyperlink_tag::OnActivate(bool showing)
{
    // The folder may have changed while the dialog was hidden (a page saved since, for one).
    if (showing)
        chooser_->Refresh();
    EditTagRequest &request = ctx_.state.edit_tag_request;
    // The request is taken once, at the showing; the URL constructor closing later takes nothing.
    if (showing && request.edit_tag_kind == QLatin1String("a")) {
        // std::exchange leaves each request value empty as it is read, so the same values cannot
        // be taken a second time.
        edited_ = std::exchange(request.edit_tag_text, QString());
        Text2->setText(std::exchange(request.edit_tag_href, QString()));
        Text3->setText(std::exchange(request.edit_tag_name, QString()));
        Text6->setText(std::exchange(request.edit_tag_target, QString()));
        Text4->setText(std::exchange(request.edit_tag_title, QString()));
        Text5->setText(std::exchange(request.edit_tag_md, QString()));
        Text1->clear();
        Text1->setEnabled(false);
    }
    (EditMode() ? Text2 : Text1)->setFocus();
}

std::optional<TagRequest> hyperlink_tag::BuildRequest()
{
    return BuildAnchor(Values(), edited_);
}

bool hyperlink_tag::OnOk()
{
    // Edit mode ends only after the base OK has run, so that a request built during it still sees
    // the edited tag. The result is always true.
    ElementDialog::OnOk();
    EndEditMode();
    return true;
}

void hyperlink_tag::OnCancel()
{
    EndEditMode();
}

void hyperlink_tag::OnCloseBox()
{
    EndEditMode();
}

void hyperlink_tag::EndEditMode()
{
    edited_.clear();
    Text1->setEnabled(true);
    // Clearing the request's kind keeps a later showing from entering edit mode again with a
    // request whose values are already taken.
    ctx_.state.edit_tag_request.edit_tag_kind.clear();
}
