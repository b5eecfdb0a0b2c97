#pragma once
// "Select A Color": the modal colour sub-dialog. The current colour is always the three sliders'
// values; a swatch sets the sliders. OK writes the colour results of picker_result and the done
// flag, Cancel only the flags; both hide the window, so the next showing starts from the colour
// last shown. The close box unloads it without touching the flags or results, which the caller
// takes as a cancel; Esc is Cancel. The value boxes only show the sliders' values.
#include "platform/colors.h"
#include "platform/formwindow.h"

struct AppContext;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class SwatchPalette;

class color_picker : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "color_picker";
    color_picker(AppContext &ctx, QWidget *owner);
    void Load() override;

    VbColor CurrentColor() const;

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
    void OnEscape() override { Cancel(); }

private:
    void Ok();
    void Cancel();
    void ShowPreview();
    void PickSwatch(VbColor color);

    AppContext &ctx_;
};
