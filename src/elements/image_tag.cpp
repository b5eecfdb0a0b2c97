/*
 * Builds the Image dialog and the IMG tag text that it inserts. A file chooser with a GIF/JPEG
 * type list feeds the Source field and writes a scratch preview page into the browser pane. The
 * fields on the right map to attributes through a table, and a check box wraps the image in a
 * link. OK asks whether to copy the chosen file beside the current document, inserts the tag and
 * deletes the preview; a double click does the same without NAME and keeps the preview. An "img"
 * edit request found at activation makes the next insertion rewrite that tag.
 */
#include "elements/image_tag.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/browserview.h"
#include "platform/filechooser.h"
#include "platform/filecopy.h"
#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <array>
#include <tuple>
#include <utility>

namespace
{
// NAME first, so that a double click can leave it out.
constexpr auto kImageParts = std::to_array<AttributePart>({
    {"Text10", " NAME="},
    {"Text1", " SRC="},
    {"Text2", " LOWSRC="},
    {"Text3", "  WIDTH=", Quoting::Bare},
    {"Text4", " HEIGHT=", Quoting::Bare},
    {"Text5", " HSPACE=", Quoting::Bare},
    {"Text6", " VSPACE=", Quoting::Bare},
    {"Text7", " BORDER=", Quoting::Bare},
    {"Text8", " ALT="},
    {"Combo1", " ALIGN="},
});
// The link's only attribute, HREF from the Target URL field, is marked to be written even when the
// field is empty.
constexpr auto kLinkParts = std::to_array<AttributePart>({{"Text9", " HREF=", Quoting::Quoted, IfEmpty::Write}});

// The fields' column on the right: labels, fields, "<<" buttons.
constexpr int kLabelLeft = 4620;
constexpr int kFieldLeft = 6060;
constexpr int kPickLeft = 8580;
constexpr int kRight = 9150;
// kShortField is the width of the numeric fields; Height and VSPACE end at kRight, so they start
// at kRight - kShortField.
constexpr int kShortField = 1020;
} // namespace

QString BuildImageTag(const FieldValues &values, bool linked, bool withName, QStringView edited)
{
    // Leaving the name out skips the table's first entry. For example, a double click on "a.gif"
    // with only Source filled gives <IMG SRC="a.gif">.
    const auto parts = std::span(kImageParts).subspan(withName ? 0 : 1);
    const QString image =
        edited.isEmpty() ? BuildOpeningTag(u"<IMG", parts, values) : RewriteOpeningTag(edited, parts, values);
    if (!linked)
        return image;
    // The image is placed inside the link. For example, Target URL "b.htm" gives <A
    // HREF="b.htm"><IMG SRC="a.gif"></A>.
    return BuildOpeningTag(u"<A", kLinkParts, values) + image + QStringLiteral("</A>");
}

QByteArray ImagePreviewPage(const QString &fileName)
{
    // The file name is percent-encoded into the SRC value, and the fixed WIDTH and HEIGHT show the
    // picture at 200 by 165 pixels.
    return "<IMG SRC=\"" + QUrl::toPercentEncoding(fileName) + "\" WIDTH=200 HEIGHT=165>";
}

image_tag::image_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Image"), 9270, 6180})
{
    // The chooser is created with the GIF filter; Combo2 lets the user switch between the GIF and
    // JPEG patterns.
    chooser_ = new FileChooser(this, ctx_.messages, QStringLiteral("*.gif"));
    AddLabel("Label11", QStringLiteral("File"), 120, 120, 2040);
    chooser_->Files()->setGeometry(TwipsRect(120, 360, 2040, 1680));
    AddLabel("Label12", QStringLiteral("Directory"), 2280, 120, 2160);
    chooser_->Folders()->setGeometry(TwipsRect(2280, 360, 2160, 1680));
    AddLabel("Label13", QStringLiteral("Filter"), 120, 2100, 2040);
    Combo2 = chooser_->AddTypeList({{QStringLiteral("GIF (*.gif)"), QStringLiteral("*.gif")},
                                    {QStringLiteral("JPEG (*.jpg, *.jpeg)"), QStringLiteral("*.jpg;*.jpeg")}},
                                   QStringLiteral("*.jpg;*.jpeg"), QStringLiteral("Combo2"));
    Combo2->setGeometry(TwipsRect(120, 2340, 2040, 315));
    AddLabel("Label14", QStringLiteral("Drive"), 2280, 2100, 2160);
    chooser_->Drives()->setGeometry(TwipsRect(2280, 2340, 2160, 315));
    // The pane holds the whole preview page: the picture at 200 x 165 pixels inside the page's
    // margins.
    AddLabel("Label15", QStringLiteral("Preview"), 120, 2760, 4320);
    std::tie(Picture1, WebBrowser1) = AddPreviewPane("Picture1", 120, 3000, 4320, 3060);

    const auto label = [this](const char *name, const QString &caption, int left, int top, int width,
                              const QColor &color = kFieldBlue) {
        return AddColorLabel(name, caption, color, left, top, width);
    };
    // Full-width fields run to kRight; fields with a "<<" button stop 60 short of the button
    // column.
    const int wide = kRight - kFieldLeft;
    const int picked = kPickLeft - 60 - kFieldLeft;
    label("Label1", QStringLiteral("Source"), kLabelLeft, 120, 1380, kRequiredRed);
    Text1 = AddField("Text1", kFieldLeft, 120, picked);
    Command3 = AddButton("Command3", QStringLiteral("<<"), kPickLeft, 120, kRight - kPickLeft, 285);
    label("Label2", QStringLiteral("Low Source"), kLabelLeft, 480, 1380);
    Text2 = AddField("Text2", kFieldLeft, 480, picked);
    Command4 = AddButton("Command4", QStringLiteral("<<"), kPickLeft, 480, kRight - kPickLeft, 285);
    label("Label3", QStringLiteral("Name"), kLabelLeft, 840, 1380);
    Text10 = AddField("Text10", kFieldLeft, 840, wide);
    label("Label4", QStringLiteral("Width"), kLabelLeft, 1200, 1380);
    Text3 = AddField("Text3", kFieldLeft, 1200, kShortField);
    label("Label5", QStringLiteral("Height"), 7200, 1200, 900);
    Text4 = AddField("Text4", kRight - kShortField, 1200, kShortField);
    label("Label6", QStringLiteral("HSPACE"), kLabelLeft, 1560, 1380);
    Text5 = AddField("Text5", kFieldLeft, 1560, kShortField);
    label("Label7", QStringLiteral("VSPACE"), 7200, 1560, 900);
    Text6 = AddField("Text6", kRight - kShortField, 1560, kShortField);
    label("Label8", QStringLiteral("Boder Size"), kLabelLeft, 1920, 1380);
    Text7 = AddField("Text7", kFieldLeft, 1920, kShortField);
    label("Label9", QStringLiteral("Alignment"), kLabelLeft, 2280, 1380);
    Combo1 =
        AddCombo("Combo1",
                 {"top", "middle", "bottom", "left", "center", "right", "textop", "absmiddle", "absbottom", "baseline"},
                 kFieldLeft, 2280, 2040);
    label("Label16", QStringLiteral("Alternative Text"), kLabelLeft, 2700, 1380);
    Text8 = AddField("Text8", kFieldLeft, 2700, wide);
    Check1 = AddCheck("Check1", QStringLiteral("Linked To A Target"), kLabelLeft, 3120, 3000);
    Label10 = label("Label10", QStringLiteral("Target URL"), kLabelLeft, 3480, 1380);
    Text9 = AddField("Text9", kFieldLeft, 3480, picked);
    Command5 = AddButton("Command5", QStringLiteral("<<"), kPickLeft, 3480, kRight - kPickLeft, 285);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 6420, 5685, 1275, 180);

    // Toggling the link box enables or disables the Target URL label, field and "<<" button
    // together.
    connect(Check1, &QCheckBox::toggled, this, &image_tag::ShowLink);
    connect(Command3, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
    connect(Command4, &QPushButton::clicked, this, [this] { PickUrlInto(Text2); });
    connect(Command5, &QPushButton::clicked, this, [this] { PickUrlInto(Text9); });
    connect(chooser_, &FileChooser::FileClicked, this, &image_tag::OnFileClicked);
    // A double click is OK without NAME, and the preview page stays.
    connect(chooser_, &FileChooser::FileDoubleClicked, this, [this](const QString &name) {
        OnFileClicked(name);
        Accept(false);
        Close(Closing::Hide);
    });
}

void image_tag::OnLoad()
{
    for (QLineEdit *field : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9})
        field->clear();
    Combo1->setEditText(QString());
    Check1->setChecked(false);
    // The link row is disabled directly because setChecked(false) emits no toggled signal when the
    // box is already unchecked.
    ShowLink(false);
}

void image_tag::OnActivate(bool showing)
{
    // Re-read at the showing only: a re-read when the URL constructor closes would drop the chosen
    // file that OK offers to copy.
    if (showing)
        chooser_->Refresh();
    EditTagRequest &request = ctx_.state.edit_tag_request;
    // The request is checked at every activation, not only at a showing. Clearing its kind below
    // means it is taken only once.
    if (request.edit_tag_kind == QLatin1String("img")) {
        edited_ = std::exchange(request.edit_tag_text, QString());
        // Each pair maps a field to the request value that std::exchange empties as it is read.
        const std::pair<QLineEdit *, QString *> taken[] = {
            {Text1, &request.edit_tag_src},    {Text2, &request.edit_tag_lowsrc}, {Text3, &request.edit_tag_width},
            {Text4, &request.edit_tag_height}, {Text5, &request.edit_tag_hspace}, {Text6, &request.edit_tag_vspace},
            {Text7, &request.edit_tag_border}, {Text8, &request.edit_tag_alt},    {Text10, &request.edit_tag_name}};
        for (const auto &[field, value] : taken)
            field->setText(std::exchange(*value, QString()));
        Combo1->setEditText(std::exchange(request.edit_tag_align, QString()));
        // The tag stands alone: no link around it unless the user asks for one.
        Check1->setChecked(false);
        Text9->clear();
        request.edit_tag_kind.clear();
    }
    Text1->setFocus();
}

void image_tag::ShowLink(bool linked)
{
    Label10->setEnabled(linked);
    Text9->setEnabled(linked);
    Command5->setEnabled(linked);
}

// A single click both previews the file and puts its name in Source.
void image_tag::OnFileClicked(const QString &name)
{
    WritePreview(name);
    Text1->setText(name);
}

void image_tag::WritePreview(const QString &name)
{
    // A page left in the folder viewed before is scratch too, and goes.
    preview_.Show(JoinPath(chooser_->Folder(), kMediaPreviewName), ImagePreviewPage(name), *WebBrowser1);
}

// Whatever the answer to the copy question, the tag is inserted; withName is false only on the
// double-click path.
void image_tag::Accept(bool withName)
{
    if (ctx_.messages.Show(QStringLiteral("Do you want to copy the image file to the current document directory?"),
                           MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Copy Image File")) == MsgAnswer::Yes) {
        const Document &doc = ctx_.state.DocumentTable.current();
        // A failed copy (no file chosen, an unwritable folder) does not stop the insertion.
        CopyIntoFolder(chooser_->SelectedPath(), DocumentFolder(doc.doc_path, doc.doc_title), ctx_.messages);
    }
    // The tag is built from the fields as they stand after the question. edited_ is then cleared,
    // so the next insertion builds a new tag unless another request arrives.
    Insert({BuildImageTag(Values(), Check1->isChecked(), withName, edited_), QString(), Insertion::Text});
    edited_.clear();
}

// Cancel leaves the fields as they were typed but drops the edited tag and the scratch preview
// page.
void image_tag::OnCancel()
{
    edited_.clear();
    preview_.Delete();
}

bool image_tag::OnOk()
{
    // Unlike the double-click path, OK includes NAME and removes the preview page; it always
    // returns true.
    Accept(true);
    preview_.Delete();
    return true;
}
