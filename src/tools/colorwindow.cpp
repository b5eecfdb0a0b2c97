/*
 * Supplies the building blocks the two colour windows call from their constructors: a preview
 * panel, three rows of caption, slider and value box, the swatch palette, and the OK and Cancel
 * buttons. Every slider is a ColorSlider whose value changes go to the subclass's SliderMoved and
 * show in that row's value box. Swatch picks, OK and Cancel go to pure virtual handlers.
 * ShowOnSliders and PaintPreview lead back from a colour value to the controls.
 */
#include "tools/colorwindow.h"

#include "platform/twips.h"
#include "tools/swatchpalette.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

namespace
{

// A horizontal slider that takes the focus (Tab, a click) and shows a focus frame while it has it.
// The keys move it as a Windows scroll bar: Left and Up one step down, Right and Down one step up,
// Page Up and Page Down a page, Home and End to the ends.
class ColorSlider : public QScrollBar
{
public:
    explicit ColorSlider(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
    {
        // StrongFocus lets the slider take the focus both by Tab and by a click.
        setFocusPolicy(Qt::StrongFocus);
        // Example: from 100, Page Down gives 116 and End gives 255. Every slider starts at 255, so
        // a new window's colour is white.
        setRange(0, 255);
        setPageStep(16);
        setValue(255);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const std::optional<SliderAction> action = ActionOf(event);
        if (!action) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        // triggerAction moves the value, and the resulting valueChanged drives SliderMoved and the
        // value box.
        triggerAction(*action);
        event->accept();
    }

    static std::optional<SliderAction> ActionOf(const QKeyEvent *event)
    {
        // Any modifier other than the keypad one leaves the key to QScrollBar's own handling.
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return std::nullopt;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return SliderPageStepSub;
        case Qt::Key_PageDown:
            return SliderPageStepAdd;
        case Qt::Key_Home:
            return SliderToMinimum;
        case Qt::Key_End:
            return SliderToMaximum;
        default:
            return std::nullopt;
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        QPainter painter(this);
        // Drawn after the scroll bar itself, one pixel inside its edge.
        DrawFocusFrame(*this, painter, rect().adjusted(1, 1, -1, -1));
    }
};

// Sizes in twips, shared by both colour windows.
constexpr int kRowHeight = 255;
constexpr int kSliderWidth = 2055;
constexpr int kValueWidth = 495;
constexpr int kValueHeight = 285;
constexpr int kFrameWidth = 3255;
constexpr int kFrameHeight = 2655;

} // namespace

ColorWindow::ColorWindow(const FormShape &shape, QWidget *owner) : FormWindow(shape, owner) {}

VbColor ColorWindow::SliderColor() const
{
    return RGB(HScroll1->value(), HScroll2->value(), HScroll3->value());
}

void ColorWindow::AddPreview(int left, int top, int width, int height)
{
    auto *panel = new QFrame(this);
    // An outline on all four sides: a sunken edge draws its right and lower sides in the light
    // colour, which a white preview swallows, so the box seemed cut open towards the palette.
    panel->setFrameShape(QFrame::StyledPanel);
    // Without this the panel would not fill its background from its palette.
    panel->setAutoFillBackground(true);
    Picture1 = Place(panel, "Picture1", left, top, width, height);
}

void ColorWindow::AddColorRows(const RowPlaces &places)
{
    // The fields are references to the member pointers, so the loop sets HScroll1 and the others
    // directly.
    struct Row {
        QLabel *&label;
        QScrollBar *&slider;
        QLineEdit *&value;
        const char *names[3];
        const char *caption;
    };
    const Row rows[] = {
        {Label1, HScroll1, Text1, {"Label1", "HScroll1", "Text1"}, "RED"},
        {Label2, HScroll2, Text2, {"Label2", "HScroll2", "Text2"}, "GREEN"},
        {Label3, HScroll3, Text3, {"Label3", "HScroll3", "Text3"}, "BLUE"},
    };
    for (int component = 0; component < 3; ++component) {
        const Row &row = rows[component];
        // Example: with top 120, the red, green and blue rows stand at 120, 480 and 840.
        const int top = places.top + kRowPitch * component;
        const int captionLeft = places.captionLefts[component];
        // The caption reaches as far as the slider: a caption at 360 with the sliders at 840 is
        // 480 twips wide.
        row.label =
            AddLabel(row.names[0], QString::fromLatin1(row.caption), captionLeft, top, places.sliderLeft - captionLeft);
        row.slider = Place(new ColorSlider(this), row.names[1], places.sliderLeft, top, kSliderWidth, kRowHeight);
        row.value = AddField(row.names[2], places.valueLeft, top, kValueWidth, kValueHeight);
        // Shows the slider's starting value of 255.
        row.value->setText(QString::number(row.slider->value()));
        // The lambda captures the box pointer, not row, because row refers into the local rows
        // array, which ends with this function.
        QLineEdit *value = row.value;
        connect(row.slider, &QScrollBar::valueChanged, this, [this, component, value](int v) {
            // The subclass hears about each change, dragging included, before the box shows the
            // new number.
            SliderMoved(component, v);
            value->setText(QString::number(v));
        });
    }
}

void ColorWindow::AddPalette(int left, int top)
{
    Frame1 = AddFrame("Frame1", QString(), left, top, kFrameWidth, kFrameHeight);
    Swatches = new SwatchPalette(Frame1);
    // Picked goes straight to the subclass's virtual SwatchPicked.
    connect(Swatches, &SwatchPalette::Picked, this, &ColorWindow::SwatchPicked);
}

void ColorWindow::AddOkCancel(int okLeft, int cancelLeft, int top, int width)
{
    Command1 = AddButton("Command1", QStringLiteral("OK"), okLeft, top, width);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), cancelLeft, top, width);
    // These make Enter press OK and Esc press Cancel.
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &ColorWindow::Ok);
    connect(Command2, &QPushButton::clicked, this, &ColorWindow::Cancel);
}

void ColorWindow::SetColorTabChain(std::initializer_list<QWidget *> controls)
{
    QList<QWidget *> chain(controls);
    // The swatches join row by row, left to right, after the given controls.
    for (int row = 1; row <= SwatchPalette::kRows; ++row)
        for (int column = 1; column <= SwatchPalette::kColumns; ++column)
            chain.append(Swatches->Swatch(row, column));
    SetTabChain(chain);
}

void ColorWindow::ShowOnSliders(VbColor color)
{
    const std::array<int, 3> parts = {RedOf(color), GreenOf(color), BlueOf(color)};
    // All three sliders are set before any box. Each slider that changes already updates its own
    // box through valueChanged and reports to SliderMoved; a slider already at its value reports
    // nothing.
    for (int component = 0; component < 3; ++component)
        Sliders()[component]->setValue(parts[component]);
    // This second pass also rewrites the boxes of sliders that did not move, replacing anything
    // typed there, and shows each slider's value as it stands after setValue.
    for (int component = 0; component < 3; ++component)
        ValueBoxes()[component]->setText(QString::number(Sliders()[component]->value()));
}

void ColorWindow::PaintPreview(VbColor color)
{
    PaintBackground(Picture1, ToQColor(color));
}
