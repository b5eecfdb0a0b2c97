#pragma once
// What the two colour windows share: the preview box Picture1, one row each for red, green and
// blue (a caption, a slider 0-255 and a box showing its value), the palette in Frame1, and the
// buttons "OK" and "Cancel" (Enter and Esc). The sliders take the focus and move with the arrow
// keys; every change of a slider's value, while dragging too, shows in its value box and reaches
// SliderMoved. The value boxes are only shown, never read.
#include "platform/colors.h"
#include "platform/formwindow.h"

#include <array>
#include <initializer_list>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class SwatchPalette;

class ColorWindow : public FormWindow
{
    Q_OBJECT
public:
    // The colour the three sliders stand at.
    VbColor SliderColor() const;

    QFrame *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *HScroll2 = nullptr;
    QScrollBar *HScroll3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    SwatchPalette *Swatches = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    // Where the three rows stand (twips): each caption's left, then the sliders' and the value
    // boxes' left; the rows start at top, one every kRowPitch.
    struct RowPlaces {
        std::array<int, 3> captionLefts;
        int sliderLeft;
        int valueLeft;
        int top;
    };
    static constexpr int kRowPitch = 360;

    ColorWindow(const FormShape &shape, QWidget *owner);

    void AddPreview(int left, int top, int width, int height);
    void AddColorRows(const RowPlaces &places);
    // Frame1 at its place, holding the 48 swatches.
    void AddPalette(int left, int top);
    void AddOkCancel(int okLeft, int cancelLeft, int top, int width);
    // Tab goes through the controls in the given order, then through the swatches.
    void SetColorTabChain(std::initializer_list<QWidget *> controls);

    // Sets the sliders to the colour (each slider whose value changes reports it) and shows the
    // three values in their boxes, over anything typed there.
    void ShowOnSliders(VbColor color);
    // Paints the preview box in the colour.
    void PaintPreview(VbColor color);

    // A slider (0 red, 1 green, 2 blue) now stands at value.
    virtual void SliderMoved(int component, int value) = 0;
    virtual void SwatchPicked(VbColor color) = 0;
    virtual void Ok() = 0;
    virtual void Cancel() = 0;

private:
    std::array<QScrollBar *, 3> Sliders() const { return {HScroll1, HScroll2, HScroll3}; }
    std::array<QLineEdit *, 3> ValueBoxes() const { return {Text1, Text2, Text3}; }
};
