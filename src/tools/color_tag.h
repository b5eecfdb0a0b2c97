#pragma once
// "Color Generator": a modal tool window that sets a background and a font colour with the
// shared swatches and three sliders, previews the sample text in the font colour on the background,
// and inserts a FONT element, a BODY element or the bare colour code, chosen by the mode. Each
// showing takes up the editor's selection: a colour code is loaded as the background colour to be
// edited in place ("None"); other text becomes the sample text ("Font"). OK and Cancel hide the
// window, keeping its colours, mode and sample text; the close box unloads it; Esc is Cancel.
#include "platform/colors.h"
#include "platform/formwindow.h"

struct AppContext;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SwatchPalette;

class color_tag : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "color_tag";
    color_tag(AppContext &ctx, QWidget *owner);
    void Load() override;
    void Activate() override;

    VbColor BackgroundColor() const { return background_; }
    VbColor FontColor() const { return font_; }

    QFrame *Picture1 = nullptr;
    QLineEdit *Text4 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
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
    void OnEscape() override { Cancel(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { Background, Font, None };

    Mode CurrentMode() const;
    // The colour the sliders and swatches work on in the current mode.
    VbColor &EditedColor();
    // Selects the mode's option button and runs its handler.
    void SelectMode(Mode mode);
    // Sets the sliders (each changed one stores its value) and shows the values in the boxes.
    void ShowOnSliders(VbColor color);
    void SliderMoved(int component, int value);
    void ShowPreview();
    void PickSwatch(VbColor color);
    void Ok();
    void Cancel();

    AppContext &ctx_;
    VbColor background_ = RGB(255, 255, 255);
    VbColor font_ = RGB(0, 0, 0);
};
