#include "tools/color_tag.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "markup/colorcode.h"
#include "markup/insertion.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "tools/swatchpalette.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace
{

QLabel *Caption(QWidget *parent, const char *name, const char *text, int left, int top, VbColor color)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(p);
    return PlaceAt(label, QString::fromUtf8(name), left, top);
}

QRadioButton *Option(QWidget *parent, const char *name, const char *text, int left, int top)
{
    return PlaceAt(new QRadioButton(QString::fromUtf8(text), parent), QString::fromUtf8(name), left, top);
}

// A colour code already checked by IsHexColorCode: two hexadecimal digits per component, red first.
VbColor ParseColorCode(QStringView code)
{
    const auto component = [code](int index) { return code.mid(index * 2, 2).toInt(nullptr, 16); };
    return RGB(component(0), component(1), component(2));
}

} // namespace

color_tag::color_tag(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, WindowFlagsOf(BorderKind::FixedDialog)), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Color Generator"));
    SetClientTwips(8025, 3900);

    Picture1 = Place(MakePreviewPanel(this), "Picture1", 360, 240, 3735, 975);
    // A click on the preview beside the sample text selects "Background".
    Picture1->installEventFilter(this);

    Text4 = Place(new QLineEdit(QStringLiteral("Type In Text Here"), Picture1), "Text4", 120, 240, 3495, 375);
    QFont sampleFont(QStringLiteral("MS Sans Serif"));
    sampleFont.setPointSizeF(13.5);
    Text4->setFont(sampleFont);
    Text4->setFrame(false);
    connect(Text4, &QLineEdit::textChanged, this, [this] { SelectMode(Mode::Font); });

    Option1 = Option(this, "Option1", "Background", 600, 1320);
    Option2 = Option(this, "Option2", "Font", 2040, 1320);
    Option3 = Option(this, "Option3", "None", 3120, 1320);
    Option1->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, [this] { SelectMode(Mode::Background); });
    connect(Option2, &QRadioButton::clicked, this, [this] { SelectMode(Mode::Font); });
    connect(Option3, &QRadioButton::clicked, this, [this] { SelectMode(Mode::None); });

    struct Component {
        QLabel *&label;
        const char *labelName;
        const char *caption;
        int labelLeft;
        VbColor labelColor;
        QScrollBar *&slider;
        const char *sliderName;
        QLineEdit *&value;
        const char *valueName;
        int top;
    };
    const Component components[] = {
        {Label1, "Label1", "RED", 720, RGB(255, 0, 0), HScroll1, "HScroll1", Text1, "Text1", 1800},
        {Label2, "Label2", "GREEN", 480, RGB(0, 255, 0), HScroll2, "HScroll2", Text2, "Text2", 2160},
        {Label3, "Label3", "BLUE", 600, RGB(0, 0, 255), HScroll3, "HScroll3", Text3, "Text3", 2520},
    };
    int index = 0;
    for (const Component &c : components) {
        c.label = Caption(this, c.labelName, c.caption, c.labelLeft, c.top, c.labelColor);
        c.slider = Place(new QScrollBar(Qt::Horizontal, this), c.sliderName, 1200, c.top, 2055, 255);
        c.slider->setRange(0, 255);
        c.slider->setPageStep(16);
        c.slider->setValue(255);
        c.value = Place(new QLineEdit(QStringLiteral("255"), this), c.valueName, 3360, c.top, 495, 285);
        QScrollBar *slider = c.slider;
        QLineEdit *value = c.value;
        // Every change of value, while dragging too, goes into the colour of the mode.
        connect(slider, &QScrollBar::valueChanged, this, [this, index, value](int v) {
            SliderMoved(index, v);
            value->setText(QString::number(v));
        });
        // The boxes are never read: a change sends the focus to the slider, whose next move overwrites it.
        connect(value, &QLineEdit::textChanged, slider, [slider] { slider->setFocus(); });
        ++index;
    }

    Frame1 = Place(new QGroupBox(this), "Frame1", 4320, 120, 3255, 2655);
    Swatches = new SwatchPalette(Frame1);
    connect(Swatches, &SwatchPalette::Picked, this, &color_tag::PickSwatch);

    Command1 = Place(new QPushButton(QStringLiteral("OK"), this), "Command1", 2280, 3240, 1575, 375);
    Command2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command2", 4320, 3240, 1575, 375);
    connect(Command1, &QPushButton::clicked, this, &color_tag::Ok);
    connect(Command2, &QPushButton::clicked, this, &color_tag::Cancel);

    QWidget *order[] = {Text4, Option1, Option2, HScroll1, HScroll2, HScroll3,
                        Text1, Text2,   Text3,   Command1, Command2, Option3};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget *previous = Option3;
    for (int row = 1; row <= SwatchPalette::kRows; ++row)
        for (int column = 1; column <= SwatchPalette::kColumns; ++column) {
            setTabOrder(previous, Swatches->Swatch(row, column));
            previous = Swatches->Swatch(row, column);
        }
}

void color_tag::Load()
{
    background_ = RGB(HScroll1->value(), HScroll2->value(), HScroll3->value());
    font_ = RGB(0, 0, 0);
    ShowPreview();
    CenterOnScreen();
}

void color_tag::Activate()
{
    const QString selected = ctx_.RichTextBox1.SelText();
    if (selected.isEmpty())
        return;
    if (IsHexColorCode(selected)) {
        // A colour code being edited: OK puts the edited code in its place.
        background_ = ParseColorCode(selected);
        font_ = RGB(0, 0, 0);
        ShowPreview();
        SelectMode(Mode::None);
        return;
    }
    Text4->setText(selected);
    SelectMode(Mode::Font);
}

color_tag::Mode color_tag::CurrentMode() const
{
    if (Option2->isChecked())
        return Mode::Font;
    return Option3->isChecked() ? Mode::None : Mode::Background;
}

VbColor &color_tag::EditedColor()
{
    return CurrentMode() == Mode::Font ? font_ : background_;
}

void color_tag::SelectMode(Mode mode)
{
    QRadioButton *options[] = {Option1, Option2, Option3};
    options[int(mode)]->setChecked(true);
    Text4->setVisible(mode != Mode::None);
    ShowOnSliders(EditedColor());
}

void color_tag::ShowOnSliders(VbColor color)
{
    HScroll1->setValue(RedOf(color));
    HScroll2->setValue(GreenOf(color));
    HScroll3->setValue(BlueOf(color));
    // A slider that kept its value still shows it, over anything typed into its box.
    Text1->setText(QString::number(HScroll1->value()));
    Text2->setText(QString::number(HScroll2->value()));
    Text3->setText(QString::number(HScroll3->value()));
}

void color_tag::SliderMoved(int component, int value)
{
    VbColor &color = EditedColor();
    int parts[] = {RedOf(color), GreenOf(color), BlueOf(color)};
    parts[component] = value;
    color = RGB(parts[0], parts[1], parts[2]);
    ShowPreview();
}

void color_tag::ShowPreview()
{
    QPalette preview = Picture1->palette();
    preview.setColor(QPalette::Window, ToQColor(background_));
    Picture1->setPalette(preview);
    QPalette sample = Text4->palette();
    sample.setColor(QPalette::Base, ToQColor(background_));
    sample.setColor(QPalette::Text, ToQColor(font_));
    Text4->setPalette(sample);
}

void color_tag::PickSwatch(VbColor color)
{
    EditedColor() = color;
    ShowOnSliders(color);
    ShowPreview();
}

bool color_tag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonPress)
        SelectMode(Mode::Background);
    return FormWindow::eventFilter(watched, event);
}

void color_tag::Ok()
{
    SharedState &state = ctx_.state;
    switch (CurrentMode()) {
    case Mode::Font:
        InsertTagPair(ctx_, QStringLiteral("<FONT COLOR=\"#%1\">").arg(HexColorCode(font_)), QStringLiteral("</FONT>"));
        break;
    case Mode::Background:
        InsertTagPair(ctx_, QStringLiteral("<BODY BGCOLOR=\"%1\">").arg(HexColorCode(background_)),
                      QStringLiteral("</BODY>"));
        break;
    case Mode::None:
        // The bare code replaces the selection; a "#" in front of it in the document stays.
        state.tag_open_text = HexColorCode(background_);
        state.tag_close_text.clear();
        InsertTagText(ctx_);
        break;
    }
    Hide();
}

void color_tag::Cancel()
{
    Hide();
}
