#pragma once
// "Color Generator": a modal window that sets a background and a font colour with the shared
// swatches and three sliders, previews the sample text in the font colour on the background,
// and inserts a FONT element, a BODY element or the bare colour code, chosen by the mode. Each
// showing takes up the editor's selection: a colour code is loaded as the background colour to be
// edited in place ("None"); other text becomes the sample text ("Font"). OK and Cancel hide the
// window, keeping its colours, mode and sample text; the close box unloads it; Esc is Cancel.
#include "core/windownames.h"
#include "tools/colorwindow.h"

struct AppContext;
class QRadioButton;

class color_tag : public ColorWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::color_tag;
    color_tag(AppContext &ctx, QWidget *owner);
    void Load() override;
    void Activate() override;

    VbColor BackgroundColor() const { return background_; }
    VbColor FontColor() const { return font_; }

    QLineEdit *Text4 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void SliderMoved(int component, int value) override;
    void SwatchPicked(VbColor color) override;
    void Ok() override;
    void Cancel() override;

private:
    enum class Mode { Background, Font, None };

    Mode CurrentMode() const;
    // The colour the sliders and swatches work on in the current mode.
    VbColor &EditedColor();
    // Selects the mode's option button and runs its handler.
    void SelectMode(Mode mode);
    void ShowPreview();

    AppContext &ctx_;
    VbColor background_ = RGB(255, 255, 255);
    VbColor font_ = RGB(0, 0, 0);
};
