/*
 * Builds a MARQUEE element from the dialog's fields: a bare-attribute opening followed by the
 * scrolling text, and a fixed closing tag, inserted as a pair around the selection. Refresh
 * Previewer writes that same opening and closing into a preview page and shows it in the embedded
 * browser, so the preview shows exactly what OK would insert. OnLoad empties every field and
 * resets the picker flags before each load. OK, Cancel and the close box each delete the preview
 * page, so it goes however the dialog is closed.
 */
#include "elements/scrolling_text.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/pickers.h"
#include "core/sharedstate.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/filewrite.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// Every part is bare, so a value with blanks goes in unquoted. Text1 has no part because it is the
// element's content after ">", not an attribute.
constexpr auto kMarqueeParts = std::to_array<AttributePart>({
    {"Text2", " BGCOLOR=", Quoting::Bare},
    {"Text3", " HSPACE=", Quoting::Bare},
    {"Text4", " VSPACE=", Quoting::Bare},
    {"Text5", " SCROLLAMOUNT=", Quoting::Bare},
    {"Text6", " SCROLLDELAY=", Quoting::Bare},
    {"Combo1", " DIRECTION=", Quoting::Bare},
    {"Combo2", " BEHAVIOR=", Quoting::Bare},
});
const QString kClose = QStringLiteral("</MARQUEE>");

// Layout columns shared by the rows below. kRight is the right edge that the preview pane, the
// Refresh button and the OK/Cancel pair line up against.
constexpr int kLabelLeft = 120;
constexpr int kFieldLeft = 3480;
constexpr int kRight = 6780;
} // namespace

QString BuildMarqueeOpening(const FieldValues &values)
{
    // Example: with Text5 "6", Combo1 "left" and Text1 "Hi", and the other fields empty, this
    // gives "<MARQUEE SCROLLAMOUNT=6 DIRECTION=left>Hi".
    return BuildOpeningTag(u"<MARQUEE", kMarqueeParts, values) + values.value(QStringLiteral("Text1"));
}

scrolling_text::scrolling_text(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Scrolling Text"), 6900, 5505}, Closing::Unload)
{
    std::tie(Picture2, WebBrowser1) = AddPreviewPane("Picture2", 120, 120, kRight - 120, 1080);
    Command4 = AddButton("Command4", QStringLiteral("Refresh Previewer"), kRight - 1800, 1260, 1800);

    const auto label = [this](const char *name, const QString &caption, int top) {
        // Each label runs from the label column to 60 short of the field column, so it never
        // overlaps its field.
        AddColorLabel(name, caption, kFieldBlue, kLabelLeft, top, kFieldLeft - kLabelLeft - 60);
    };
    const int wide = kRight - kFieldLeft;
    label("Label1", QStringLiteral("Scrolling Text"), 1740);
    Text1 = AddField("Text1", kFieldLeft, 1740, wide);
    label("Label2", QStringLiteral("Direction"), 2100);
    Combo1 = AddCombo("Combo1", {"left", "right"}, kFieldLeft, 2100, 1500);
    label("Label3", QStringLiteral("Behavior"), 2460);
    Combo2 = AddCombo("Combo2", {"scroll", "slide", "alternate"}, kFieldLeft, 2460, 1500);
    label("Label4", QStringLiteral("Background Color"), 2820);
    Text2 = AddField("Text2", kFieldLeft, 2820, 1500);
    Picture1 = AddSwatch("Picture1", kFieldLeft + 1560, 2820, 600, 285);
    Command1 = AddButton("Command1", QStringLiteral("<<"), kFieldLeft + 2220, 2820, 480, 285);
    label("Label5", QStringLiteral("Horizontal Space From Surrounding Text"), 3180);
    Text3 = AddField("Text3", kFieldLeft, 3180, 1020);
    label("Label6", QStringLiteral("Vertical Space From Surrounding Text"), 3540);
    Text4 = AddField("Text4", kFieldLeft, 3540, 1020);
    label("Label7", QStringLiteral("Scrolling Speeding"), 3900);
    Text5 = AddField("Text5", kFieldLeft, 3900, 1020);
    label("Label8", QStringLiteral("Delay Between Scrolls (milliseconds)"), 4260);
    Text6 = AddField("Text6", kFieldLeft, 4260, 1020);
    std::tie(Command2, Command3) = AddOkCancel("Command2", "Command3", kRight - 2670, 4860, 1275, 120);

    // The "<<" button fills Text2 from the colour picker and updates the Picture1 swatch beside
    // it.
    connect(Command1, &QPushButton::clicked, this, &scrolling_text::PickColor);
    connect(Command4, &QPushButton::clicked, this, &scrolling_text::RefreshPreview);
}

void scrolling_text::OnLoad()
{
    // Each load starts blank, including the scrolling text itself.
    for (QLineEdit *field : {Text1, Text2, Text3, Text4, Text5, Text6})
        field->clear();
    // The combos are emptied through their edit text rather than by choosing an item, so direction
    // and behavior start out blank.
    Combo1->setEditText(QString());
    Combo2->setEditText(QString());
    ResetPickerFlags();
}

void scrolling_text::OnActivate(bool)
{
    Text1->setFocus();
}

std::optional<TagRequest> scrolling_text::BuildRequest()
{
    // Pair insertion puts the opening before the selection and kClose after it.
    return TagRequest{BuildMarqueeOpening(Values()), kClose, Insertion::Pair};
}

bool scrolling_text::OnOk()
{
    // The base class's OK handling runs first; only then is the preview page removed.
    ElementDialog::OnOk();
    preview_.Delete();
    return true;
}

void scrolling_text::OnCancel()
{
    // Cancel removes the preview page, as OK and the close box do.
    preview_.Delete();
}

void scrolling_text::OnCloseBox()
{
    preview_.Delete();
}

void scrolling_text::RefreshPreview()
{
    // Written as typed: the page shows exactly what OK would insert.
    preview_.Show(JoinPath(QDir::currentPath(), kMediaPreviewName), (BuildMarqueeOpening(Values()) + kClose).toUtf8(),
                  *WebBrowser1);
}

void scrolling_text::PickColor()
{
    // Fills Text2 with the picked colour and repaints the Picture1 swatch.
    PickColorInto(Text2, Picture1);
}
