/*
 * The Document Body dialog builds its six rows (background image plus five colours) from a table,
 * each with a "<<" button. The image button opens the URL constructor. The colour buttons open the
 * colour picker, which fills the field, paints the swatch and recolours the matching sample in the
 * Picture6 panel, or the panel itself for the background. OK wraps the selection in BODY and then
 * moves the caret back one step.
 */
#include "elements/body_tag.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/pickers.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/colors.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace
{
// Only Text1 uses the default quoting; the colour codes are written bare.
constexpr auto kBodyParts = std::to_array<AttributePart>({
    {"Text1", " BACKGROUND="},
    {"Text2", " BGCOLOR=", Quoting::Bare},
    {"Text3", " TEXT=", Quoting::Bare},
    {"Text4", " LINK=", Quoting::Bare},
    {"Text5", " VLINK=", Quoting::Bare},
    {"Text6", " ALINK=", Quoting::Bare},
});

const char kHelp[] =
    "The <BODY> tag holds the contents of the web page intended for the viewer to see. Various attributes describe "
    "how the page should look like. The Background Image is an image that appears in the background of the page under "
    "text. If the image is too small, it will tile. Background Color denotes the color of the page's background. You "
    "can also set the color of the text, unvisited links, visited links, and the link color when it is clicked.";

struct FieldRow {
    const char *label;
    const char *field;
    const char *caption;
    const char *button;
    const char *swatch; // nullptr for the background image
};

// Row order matters. Row 0 is the image row and has no swatch, and rows 1 to 5 become colour
// indexes 0 to 4, which index colorButtons, swatches and colorFields_.
constexpr auto kRows = std::to_array<FieldRow>({
    {"Label1", "Text1", "Background Image", "Command3", nullptr},
    {"Label2", "Text2", "Background Color", "Command4", "Picture1"},
    {"Label3", "Text3", "Text Color", "Command5", "Picture2"},
    {"Label4", "Text4", "Unvisited Link Color", "Command6", "Picture3"},
    {"Label5", "Text5", "Visited Link Color", "Command7", "Picture4"},
    {"Label6", "Text6", "Clicked Link Color", "Command8", "Picture5"},
});

struct Sample {
    const char *name;
    const char *caption;
    bool link;
};

// Sample i belongs to colour index i+1. Colour 0, the background, has no sample because it paints
// Picture6 itself.
constexpr auto kSamples = std::to_array<Sample>({
    {"Label8", "Text Color", false},
    {"Label9", "Unvisited Link Color", true},
    {"Label10", "Visited Link Color", true},
    {"Label11", "Clicked Link Color", true},
});

// Layout is in twips. Row i sits at kFirstRow + i*kRowStep, so the fourth row (i = 3) is at 1920 +
// 1080 = 3000.
constexpr int kLabelLeft = 120;
constexpr int kFieldLeft = 1920;
constexpr int kFieldWidth = 2400;
constexpr int kButtonLeft = 4380;
constexpr int kSwatchLeft = 4980;
constexpr int kFirstRow = 1920;
constexpr int kRowStep = 360;
} // namespace

TagRequest BuildBody(const FieldValues &values, const QString &crlf)
{
    return {BuildOpeningTag(u"<BODY", kBodyParts, values) + crlf + crlf, QStringLiteral("</BODY>"), Insertion::Pair};
}

body_tag::body_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Document Body"), 5700, 6075})
{
    Label7 = AddExplanation("Label7", QString::fromLatin1(kHelp), 120, 120, 5460, 1680);

    std::array<QLineEdit *, 6> fields{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const FieldRow &row = kRows[i];
        const int top = kFirstRow + int(i) * kRowStep;
        AddLabel(row.label, QString::fromLatin1(row.caption), kLabelLeft, top, kFieldLeft - kLabelLeft);
        fields[i] = AddField(row.field, kFieldLeft, top, kFieldWidth);
        QPushButton *button = AddButton(row.button, QStringLiteral("<<"), kButtonLeft, top, 540, 285);
        // Only the image row has no swatch. Its button becomes Command3 and opens the URL
        // constructor, and the rest of the loop body is skipped.
        if (!row.swatch) {
            Command3 = button;
            connect(button, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
            continue;
        }
        // The colour index is one less than the row: Text3 is row 2, so it is colour 1.
        const std::size_t c = i - 1;
        colorButtons[c] = button;
        colorFields_[c] = fields[i];
        swatches[c] = AddSwatch(row.swatch, kSwatchLeft, top, 585, 285);
        // c is captured by value, so each button keeps its own colour index after the loop ends.
        connect(button, &QPushButton::clicked, this, [this, c] { PickColor(int(c)); });
    }
    // The named fields are set only after the loop. This is safe for the lambda connected above,
    // because it reads Text1 when clicked, not when connected.
    std::tie(Text1, Text2, Text3, Text4, Text5, Text6) =
        std::tuple(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);

    Picture6 = AddSwatch("Picture6", 120, 4200, 5460, 1200);
    for (std::size_t i = 0; i < kSamples.size(); ++i) {
        // The samples are children of Picture6, so their positions are relative to it. Sample 3 is
        // at 60 + 3*270 = 870 from the panel's top.
        QLabel *label = AddLabel(kSamples[i].name, QString::fromLatin1(kSamples[i].caption), 120, 60 + int(i) * 270,
                                 3000, 240, Picture6);
        // The link samples look like links: underlined and blue until a colour is picked.
        if (kSamples[i].link) {
            QFont font = label->font();
            font.setUnderline(true);
            label->setFont(font);
            ColorLabel(label, kFieldBlue);
        }
        samples[i] = label;
    }
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 2940, 5580, 1215, 150);
}

void body_tag::OnLoad()
{
    ResetPickerFlags();
}

void body_tag::OnActivate(bool)
{
    Text1->setFocus();
}

// row is a colour index from 0 to 4. Index 0, the background colour, repaints the whole panel.
// Index r above 0 recolours samples[r-1]; for example, index 2 (Text4, unvisited links) recolours
// Label9.
void body_tag::PickColor(int row)
{
    const std::size_t c = std::size_t(row);
    // A cancelled picker returns nullopt, leaving the field, swatch and samples unchanged.
    const std::optional<QColor> color = PickColorInto(colorFields_[c], swatches[c]);
    if (!color)
        return;
    if (row == 0)
        PaintBackground(Picture6, *color);
    else
        ColorLabel(samples[c - 1], *color);
}

std::optional<TagRequest> body_tag::BuildRequest()
{
    // The line break comes from shared state, so the two breaks after the opening tag follow the
    // document's convention.
    return BuildBody(Values(), ctx_.state.crlf);
}

bool body_tag::OnOk()
{
    // The base result is ignored, since BuildRequest here never refuses. The insertion always
    // happens and OK always closes.
    ElementDialog::OnOk();
    // One step left from the caret the insertion left before "</BODY>": the empty line between the
    // tags. Done in the editor itself, so no keystroke can reach another window.
    RichTextBox &editor = ctx_.RichTextBox1;
    // The guard keeps the caret from going below position 0. The document state is saved only when
    // the caret has actually moved.
    if (editor.SelStart() > 0) {
        editor.SetSelStart(editor.SelStart() - 1);
        ctx_.docs.SaveCurrentDocumentState();
    }
    return true;
}
