/*
 * Builds the style-sheet window row by row from small layout lambdas and connects its buttons.
 * Load reads the saved styles from the data file into the shared StyleTable and appends their
 * names to the tag list. Fields() gathers all sixteen inputs in StyleFields order, and both
 * InsertStyle and StoreStyle are built on it. Save opens the Style Name dialog, whose Named signal
 * leads to StoreStyle, and StoreStyle writes the current settings into the table's current slot.
 */
#include "tools/frmStyleSheets.h"

#include "core/appcontext.h"
#include "core/pickers.h"
#include "markup/insertion.h"
#include "platform/commondialogs.h"
#include "platform/datafiles.h"
#include "platform/fileread.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "tools/frmStyleName.h"
#include "tools/swatchpalette.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <tuple>
#include <utility>

namespace
{
// The style file's name inside the data folder.
const QString kStyleFile = QStringLiteral("styles.qv");

// Split on spaces, this fills the tag combo, one entry per tag name.
const QString kTags = QStringLiteral(
    "A ABBREV ACRONYM ADDRESS APPLET AREA ARG AU B BANNER BASE BASEFONT BGSOUND BIG BLINK BLOCKQUOTE BODY BR CAPTION "
    "CENTER CITE CODE COLGROUP CREDIT DD DFN DIR DIV DL DT EM EMBED FIG FONT FORM FRAME FRAMESET H1 H2 H3 H4 H5 H6 "
    "HEAD HR HTML I IMG INPUT ISINDEX KBD LH LI LINK MAP MARQUEE MENU META NOBR NOEMBED NOFRAME OL OPTION P PARAM PRE "
    "S SAMP SELECT SMALL STRONG SUB SUP TABLE TD TEXTAREA TH TITLE TR TT U UL VAR");
// Units for the length rows. lengthRow preselects index 0, so "px" is chosen until the user
// changes it.
const QStringList kUnits = {QStringLiteral("px"), QStringLiteral("pt"), QStringLiteral("in"), QStringLiteral("cm")};

// Rows from top to bottom, in the order of the fields.
constexpr int kRowTops[] = {240, 600, 960, 1320, 1680, 2040, 2340, 2700, 3060, 3420, 3720, 4080};
// The label column ends 60 twips before the fields start at 1680, and right alignment puts each
// caption against its field.
constexpr int kLabelLeft = 60, kLabelWidth = 1560;
constexpr int kFieldLeft = 1680, kFieldWidth = 2715, kNumberWidth = 1680, kRowHeight = 285;
constexpr int kSideLeft = 3420, kSideWidth = 975;

// A picture box that shows a colour and opens the colour picker when clicked or, with the
// focus, when Space is pressed. It starts uncoloured: the window's own colour.
class ColorSwatch : public QFrame
{
public:
    // onClick receives the swatch itself, so one callback can repaint the swatch that was clicked.
    ColorSwatch(QWidget *parent, std::function<void(QFrame *)> onClick) : QFrame(parent), onClick_(std::move(onClick))
    {
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // The click counts only if the button is released inside the frame, so pressing and dragging
    // out cancels it.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_(this);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Space)
            onClick_(this);
        else
            QFrame::keyPressEvent(event);
    }
    // After the framed box is painted, a focus frame is drawn one pixel inside it, which shows
    // when the swatch can take Space.
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        DrawFocusFrame(*this, painter, contentsRect().adjusted(1, 1, -1, -1));
    }

private:
    std::function<void(QFrame *)> onClick_;
};

// Reads the background role of the palette. An unpicked swatch therefore gives the window's own
// colour.
VbColor SwatchColor(const QFrame *swatch)
{
    return FromQColor(swatch->palette().color(QPalette::Window));
}
} // namespace

frmStyleSheets::frmStyleSheets(AppContext &ctx, StyleTable &styles, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Style Sheets"), 6615, 4620, BorderKind::FixedToolWindow}, owner), ctx_(ctx),
      styles_(styles)
{
    // Each row: a label that ends just left of its field, the field, and a unit box or swatch.
    int row = 0;
    // Each helper places its widgets at kRowTops[row]. The row helpers then advance row, so the
    // calls below must follow the order of kRowTops.
    const auto label = [this, &row](const char *name, const QString &caption) {
        QLabel *l = AddLabel(name, caption, kLabelLeft, kRowTops[row], kLabelWidth, kRowHeight);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ColorLabel(l, Qt::blue);
        return l;
    };
    // Combos start with no choice, so an untouched combo yields empty text in Fields().
    const auto combo = [this, &row](const char *name, const QStringList &items, int left, int width) {
        QComboBox *c = AddCombo(name, items, left, kRowTops[row], width, kRowHeight);
        c->setCurrentIndex(-1);
        return c;
    };
    const auto listRow = [&](const char *labelName, const QString &caption, const char *name,
                             const QStringList &items) {
        std::pair<QLabel *, QComboBox *> made{label(labelName, caption), combo(name, items, kFieldLeft, kFieldWidth)};
        ++row;
        return made;
    };
    const auto lengthRow = [&](const char *labelName, const QString &caption, const char *number, const char *unit) {
        std::tuple<QLabel *, QLineEdit *, QComboBox *> made{
            label(labelName, caption), AddField(number, kFieldLeft, kRowTops[row], kNumberWidth, kRowHeight),
            combo(unit, kUnits, kSideLeft, kSideWidth)};
        std::get<2>(made)->setCurrentIndex(0);
        ++row;
        return made;
    };
    const auto colorRow = [&](const char *labelName, const QString &caption, const char *code, const char *swatch) {
        QLineEdit *field = AddField(code, kFieldLeft, kRowTops[row], kNumberWidth, kRowHeight);
        // The swatch's callback keeps a pointer to the code field of the same row, so a picked
        // colour fills both of them.
        auto *box = new ColorSwatch(this, [this, field](QFrame *self) { PickSwatchColor(field, self); });
        std::tuple<QLabel *, QLineEdit *, QFrame *> made{
            label(labelName, caption), field,
            Place<QFrame>(box, swatch, kSideLeft, kRowTops[row], kSideWidth, kRowHeight)};
        ++row;
        return made;
    };

    // Row 0. The tag label alone is recoloured red after the helper has made it blue.
    std::tie(Label12, Combo1) = listRow("Label12", QStringLiteral("HTML Tag"), "Combo1", kTags.split(QLatin1Char(' ')));
    ColorLabel(Label12, Qt::red);
    Label1 = label("Label1", QStringLiteral("Font Family"));
    // The font-family row is built by hand: its field is 4020 - 60 - 1680 = 2280 wide and ends 60
    // twips left of the "<<" button, whose top 600 equals kRowTops[1].
    Text5 = AddField("Text5", kFieldLeft, kRowTops[row], 4020 - 60 - kFieldLeft, kRowHeight);
    Command1 = AddButton("Command1", QStringLiteral("<<"), 4020, 600, 375, 255);
    // The row advances by hand here because the font-family row uses none of the row helpers.
    ++row;
    std::tie(Label2, Combo2) = listRow("Label2", QStringLiteral("Font Style"), "Combo2", {"none", "italic", "oblique"});
    std::tie(Label3, Combo3) =
        listRow("Label3", QStringLiteral("Font Weight"), "Combo3",
                {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"});
    std::tie(Label4, Text1, Combo4) = lengthRow("Label4", QStringLiteral("Font Size"), "Text1", "Combo4");
    std::tie(Label5, Text6, Picture1) = colorRow("Label5", QStringLiteral("Font Color"), "Text6", "Picture1");
    std::tie(Label6, Combo5) = listRow("Label6", QStringLiteral("Text Decoration"), "Combo5",
                                       {"none", "underline", "line-through", "overline", "blink"});
    std::tie(Label7, Combo6) =
        listRow("Label7", QStringLiteral("Text Alignment"), "Combo6", {"left", "center", "right"});
    std::tie(Label8, Text2, Combo7) = lengthRow("Label8", QStringLiteral("Indent"), "Text2", "Combo7");
    std::tie(Label9, Text7, Picture2) = colorRow("Label9", QStringLiteral("Background Color"), "Text7", "Picture2");
    std::tie(Label11, Text3, Combo8) = lengthRow("Label11", QStringLiteral("Left Margin"), "Text3", "Combo8");
    std::tie(Label10, Text4, Combo9) = lengthRow("Label10", QStringLiteral("Right Margin"), "Text4", "Combo9");

    // Not seen: it lies under the explanatory text. Tab still reaches it after "Done".
    Command2 = AddButton("Command2", QStringLiteral("Save"), 4680, 2400, 1155, 375);
    Label13 = AddLabel("Label13",
                       QStringLiteral("Style sheets allow you to set your own styles for HTML tags. For instance, if "
                                      "you set the H1 tag to a bold fontstyle, all H1 tags used in the document will "
                                      "be in bold. You can also create your own tags that encompass your own "
                                      "styles.To do that, simply type in your tag in the HTML Tag field and set the "
                                      "properties you want the tag to have."),
                       4560, 240, 1875, 2835);
    Label13->setWordWrap(true);
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label13->setAutoFillBackground(true);
    ColorLabel(Label13, Qt::darkRed);
    Command5 = AddButton("Command5", QStringLiteral("Insert Style"), 4920, 3360, 1155, 435);
    Command6 = AddButton("Command6", QStringLiteral("Done"), 4920, 3900, 1155, 375);
    // Tab goes from Insert Style to Done and then to the hidden Save button.
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command2);
    // Enter inserts the style and Escape acts as Done.
    SetDefaultButton(Command5);
    SetCancelButton(Command6);

    connect(Command1, &QPushButton::clicked, this, &frmStyleSheets::ChooseFontFamily);
    connect(Command5, &QPushButton::clicked, this, &frmStyleSheets::InsertStyle);
    connect(Command6, &QPushButton::clicked, this, &FormWindow::Unload);
    connect(Command2, &QPushButton::clicked, this, &frmStyleSheets::SaveStyle);
}

void frmStyleSheets::Load()
{
    CenterOnScreen();
    // A missing file is left behind empty; one that cannot be made, read, or is no regular file
    // yields no styles all the same.
    styles_.Load(ReadDataFile(DataFilePath(kStyleFile)));
    // Only the first style_count records are listed, after the tag names that the constructor
    // already added.
    for (int i = 0; i < styles_.style_count; ++i)
        Combo1->addItem(styles_.records[i].style_name);
}

StyleFields frmStyleSheets::Fields() const
{
    // The argument order must match the members of StyleFields: tag, family, style, weight, size
    // and unit, colour, decoration, alignment, indent and unit, background, then both margins with
    // their units.
    return StyleFields{Combo1->currentText(), Text5->text(),         Combo2->currentText(), Combo3->currentText(),
                       Text1->text(),         Combo4->currentText(), Text6->text(),         Combo5->currentText(),
                       Combo6->currentText(), Text2->text(),         Combo7->currentText(), Text7->text(),
                       Text3->text(),         Combo8->currentText(), Text4->text(),         Combo9->currentText()};
}

void frmStyleSheets::InsertStyle()
{
    // The rule is built from the current inputs and inserted in front of the editor's selection.
    InsertRequest(ctx_, TagRequest{BuildStyleRule(Fields())});
}

void frmStyleSheets::PickSwatchColor(QLineEdit *code, QFrame *swatch)
{
    const std::optional<PickedColor> picked = PickColor(ctx_);
    // A cancelled picker leaves both the code field and the swatch unchanged.
    if (!picked)
        return;
    // The field takes the picker's hex text, and the swatch takes the same colour from its red,
    // green and blue parts.
    code->setText(picked->hex);
    PaintBackground(swatch, QColor(picked->red, picked->green, picked->blue));
}

void frmStyleSheets::ChooseFontFamily()
{
    // A cancelled font dialog leaves the field as it is.
    FontChoice initial;
    // The current family name seeds the font dialog.
    initial.name = Text5->text();
    if (const std::optional<FontChoice> chosen = ctx_.dialogs.ChooseFont(initial, this))
        Text5->setText(chosen->name);
}

void frmStyleSheets::SaveStyle()
{
    // The dialog is fetched and connected before it is shown modally, so a name given with OK
    // reaches StoreStyle. Cancel sends no name, and then nothing is stored.
    auto *naming = ctx_.windows.Get<frmStyleName>();
    connect(naming, &frmStyleName::Named, this, &frmStyleSheets::StoreStyle);
    ctx_.windows.ShowModal<frmStyleName>();
}

void frmStyleSheets::StoreStyle(const QString &name)
{
    // The colours come from the swatches and the name from the dialog, and the rest from the
    // inputs. The table's current slot is overwritten.
    styles_.records[styles_.current_style] =
        StyleOfFields(Fields(), SwatchColor(Picture1), SwatchColor(Picture2), name);
    // The new name is added to the tag list, and the combo's edit text is set to it.
    Combo1->addItem(name);
    Combo1->setEditText(name);
}
