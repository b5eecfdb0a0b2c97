#include "tools/color_picker.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/twips.h"
#include "tools/swatchpalette.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace
{

QLabel *Caption(QWidget *parent, const char *name, const char *text, int left, int top)
{
    return PlaceAt(new QLabel(QString::fromUtf8(text), parent), QString::fromUtf8(name), left, top);
}

} // namespace

color_picker::color_picker(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, WindowFlagsOf(BorderKind::FixedDialog)), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Select A Color"));
    SetClientTwips(7485, 3840);

    Picture1 = Place(MakePreviewPanel(this), "Picture1", 120, 120, 3375, 1575);

    struct Component {
        QLabel *&label;
        const char *labelName;
        const char *caption;
        int labelLeft;
        QScrollBar *&slider;
        const char *sliderName;
        QLineEdit *&value;
        const char *valueName;
        int top;
    };
    const Component components[] = {
        {Label1, "Label1", "RED", 360, HScroll1, "HScroll1", Text1, "Text1", 1920},
        {Label2, "Label2", "GREEN", 120, HScroll2, "HScroll2", Text2, "Text2", 2280},
        {Label3, "Label3", "BLUE", 240, HScroll3, "HScroll3", Text3, "Text3", 2640},
    };
    for (const Component &c : components) {
        c.label = Caption(this, c.labelName, c.caption, c.labelLeft, c.top);
        c.slider = Place(new QScrollBar(Qt::Horizontal, this), c.sliderName, 840, c.top, 2055, 255);
        c.slider->setRange(0, 255);
        c.slider->setPageStep(16);
        c.slider->setValue(255);
        c.value = Place(new QLineEdit(QStringLiteral("255"), this), c.valueName, 3000, c.top, 495, 285);
        QLineEdit *value = c.value;
        // Every change of value, while dragging too, shows in the preview and the value box.
        connect(c.slider, &QScrollBar::valueChanged, this, [this, value](int v) {
            value->setText(QString::number(v));
            ShowPreview();
        });
    }

    Command1 = Place(new QPushButton(QStringLiteral("OK"), this), "Command1", 600, 3240, 1095, 375);
    Command2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command2", 1920, 3240, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &color_picker::Ok);
    connect(Command2, &QPushButton::clicked, this, &color_picker::Cancel);

    Frame1 = Place(new QGroupBox(this), "Frame1", 3900, 480, 3255, 2655);
    Swatches = new SwatchPalette(Frame1);
    connect(Swatches, &SwatchPalette::Picked, this, &color_picker::PickSwatch);

    QWidget *order[] = {HScroll1, HScroll2, HScroll3, Text1, Text2, Text3, Command1, Command2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget *previous = Command2;
    for (int row = 1; row <= SwatchPalette::kRows; ++row)
        for (int column = 1; column <= SwatchPalette::kColumns; ++column) {
            setTabOrder(previous, Swatches->Swatch(row, column));
            previous = Swatches->Swatch(row, column);
        }
}

void color_picker::Load()
{
    ShowPreview();
    CenterOnScreen();
}

VbColor color_picker::CurrentColor() const
{
    return RGB(HScroll1->value(), HScroll2->value(), HScroll3->value());
}

void color_picker::ShowPreview()
{
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, ToQColor(CurrentColor()));
    Picture1->setPalette(p);
}

void color_picker::PickSwatch(VbColor color)
{
    HScroll1->setValue(RedOf(color));
    HScroll2->setValue(GreenOf(color));
    HScroll3->setValue(BlueOf(color));
    // A slider that kept its value still shows it, over anything typed into its box.
    Text1->setText(QString::number(HScroll1->value()));
    Text2->setText(QString::number(HScroll2->value()));
    Text3->setText(QString::number(HScroll3->value()));
    ShowPreview();
}

void color_picker::Ok()
{
    PickerResult &result = ctx_.state.picker_result;
    result.picked_color_hex = QLatin1Char('#') + HexColorCode(CurrentColor());
    result.picked_red = HScroll1->value();
    result.picked_green = HScroll2->value();
    result.picked_blue = HScroll3->value();
    result.subdialog_done = 1;
    result.subdialog_cancelled = 0;
    Hide();
}

void color_picker::Cancel()
{
    PickerResult &result = ctx_.state.picker_result;
    result.subdialog_done = 1;
    result.subdialog_cancelled = 1;
    Hide();
}
