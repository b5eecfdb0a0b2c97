/*
 * Keeps two colours, background_ and font_, and lets the shared sliders and swatches edit
 * whichever one the current mode picks through EditedColor. The mode changes through the option
 * buttons, through typing in the sample text and through clicks on the preview, and every change
 * loads the edited colour onto the sliders. Each slider move or swatch pick updates that colour
 * and repaints both the preview and the sample text. OK turns the mode into one insertion request
 * and hides the window.
 */
#include "tools/color_tag.h"

#include "core/appcontext.h"
#include "editor/richtextbox.h"
#include "markup/colorcode.h"
#include "markup/insertion.h"
#include "platform/dialogfont.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace
{

// A colour code already checked by IsHexColorCode: two hexadecimal digits per component, red first.
VbColor ParseColorCode(QStringView code)
{
    // Example: "FF8000" gives 0xFF = 255, 0x80 = 128 and 0x00 = 0, so RGB(255, 128, 0).
    const auto component = [code](int index) { return code.mid(index * 2, 2).toInt(nullptr, 16); };
    return RGB(component(0), component(1), component(2));
}

// The captions name their colour in it; green is a darker shade, as pure green cannot be read on
// the window's light background.
constexpr VbColor kCaptionColors[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)};

} // namespace

color_tag::color_tag(AppContext &ctx, QWidget *owner)
    : ColorWindow(FormShape{QStringLiteral("Color Generator"), 8025, 3900}, owner), ctx_(ctx)
{
    AddPreview(360, 240, 3735, 975);
    // A click on the preview beside the sample text selects "Background".
    Picture1->installEventFilter(this);
    // Text4 is a child of the preview, so a press on it goes to Text4 itself and does not reach
    // the filter on Picture1.
    Text4 = AddField("Text4", 120, 240, 3495, 375, Picture1);
    Text4->setText(QStringLiteral("Type In Text Here"));
    Text4->setFont(DialogFont(13.5));
    Text4->setFrame(false);
    // This is connected after the initial text is set, so that text does not switch the window to
    // Font mode.
    connect(Text4, &QLineEdit::textChanged, this, [this] { SelectMode(Mode::Font); });

    Option1 = AddOption("Option1", QStringLiteral("Background"), 600, 1320, 1335);
    Option2 = AddOption("Option2", QStringLiteral("Font"), 2040, 1320, 975);
    Option3 = AddOption("Option3", QStringLiteral("None"), 3120, 1320, 975);
    // Background is the starting mode; setChecked does not emit clicked, so SelectMode does not
    // run here.
    Option1->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, [this] { SelectMode(Mode::Background); });
    connect(Option2, &QRadioButton::clicked, this, [this] { SelectMode(Mode::Font); });
    connect(Option3, &QRadioButton::clicked, this, [this] { SelectMode(Mode::None); });

    AddColorRows({{720, 480, 600}, 1200, 3360, 1800});
    const std::array<QLabel *, 3> captions = {Label1, Label2, Label3};
    const std::array<QScrollBar *, 3> sliders = {HScroll1, HScroll2, HScroll3};
    const std::array<QLineEdit *, 3> values = {Text1, Text2, Text3};
    for (int component = 0; component < 3; ++component) {
        ColorLabel(captions[component], ToQColor(kCaptionColors[component]));
        // The boxes are never read: a change sends the focus to the slider, whose next move
        // overwrites it.
        QScrollBar *slider = sliders[component];
        connect(values[component], &QLineEdit::textChanged, slider, [slider] { slider->setFocus(); });
    }
    AddPalette(4320, 120);
    AddOkCancel(2280, 4320, 3240, 1575);
    SetColorTabChain(
        {Text4, Option1, Option2, HScroll1, HScroll2, HScroll3, Text1, Text2, Text3, Command1, Command2, Option3});
}

void color_tag::Load()
{
    // On a first load every slider still stands at its initial 255, so the background starts out
    // white.
    background_ = SliderColor();
    font_ = RGB(0, 0, 0);
    ShowPreview();
    CenterOnScreen();
}

void color_tag::Activate()
{
    const QString selected = ctx_.RichTextBox1.SelText();
    // An empty selection leaves the window as it was when last hidden.
    if (selected.isEmpty())
        return;
    if (IsHexColorCode(selected)) {
        // A colour code being edited: OK puts the edited code in its place.
        background_ = ParseColorCode(selected);
        font_ = RGB(0, 0, 0);
        ShowPreview();
        // This has to come after background_ is set, because SelectMode loads the sliders from the
        // edited colour, which in None mode is background_.
        SelectMode(Mode::None);
        return;
    }
    // setText can already switch to Font through Text4's textChanged connection; the explicit call
    // also covers a selection equal to the current text.
    Text4->setText(selected);
    SelectMode(Mode::Font);
}

color_tag::Mode color_tag::CurrentMode() const
{
    if (Option2->isChecked())
        return Mode::Font;
    // When neither Font nor None is checked, the mode counts as Background.
    return Option3->isChecked() ? Mode::None : Mode::Background;
}

VbColor &color_tag::EditedColor()
{
    // None also edits background_, because the bare code it inserts is the background colour.
    return CurrentMode() == Mode::Font ? font_ : background_;
}

void color_tag::SelectMode(Mode mode)
{
    QRadioButton *options[] = {Option1, Option2, Option3};
    // The enum order Background, Font, None matches Option1 to Option3.
    options[int(mode)]->setChecked(true);
    Text4->setVisible(mode != Mode::None);
    // The option is checked first because setting the sliders makes each changed slider call
    // SliderMoved, which writes into EditedColor. If the old mode were still current, the old
    // colour would take on the new colour's values.
    ShowOnSliders(EditedColor());
}

void color_tag::SliderMoved(int component, int value)
{
    VbColor &color = EditedColor();
    int parts[] = {RedOf(color), GreenOf(color), BlueOf(color)};
    // Example: in Font mode with font_ at RGB(10, 20, 30), moving green to 200 gives RGB(10, 200,
    // 30).
    parts[component] = value;
    color = RGB(parts[0], parts[1], parts[2]);
    ShowPreview();
}

void color_tag::ShowPreview()
{
    PaintPreview(background_);
    QPalette sample = Text4->palette();
    // Base fills the line edit and Text colours its characters, so the sample shows the font
    // colour on the background colour.
    sample.setColor(QPalette::Base, ToQColor(background_));
    sample.setColor(QPalette::Text, ToQColor(font_));
    Text4->setPalette(sample);
}

void color_tag::SwatchPicked(VbColor color)
{
    // The colour is stored before the sliders move, so their SliderMoved calls only write back the
    // same components.
    EditedColor() = color;
    ShowOnSliders(color);
    ShowPreview();
}

bool color_tag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonPress)
        SelectMode(Mode::Background);
    // The event is not consumed; the base class's filter decides what happens to it next.
    return ColorWindow::eventFilter(watched, event);
}

void color_tag::Ok()
{
    switch (CurrentMode()) {
    case Mode::Font:
        InsertRequest(ctx_,
                      {QStringLiteral("<FONT COLOR=\"#%1\">").arg(HexColorCode(font_)), QStringLiteral("</FONT>")});
        break;
    case Mode::Background:
        InsertRequest(
            ctx_, {QStringLiteral("<BODY BGCOLOR=\"%1\">").arg(HexColorCode(background_)), QStringLiteral("</BODY>")});
        break;
    case Mode::None:
        // The bare code replaces the selection; a "#" in front of it in the document stays.
        InsertRequest(ctx_, {HexColorCode(background_), QString(), Insertion::Text});
        break;
    }
    Hide();
}

void color_tag::Cancel()
{
    Hide();
}
