#pragma once
// "Select A Color": the modal colour sub-dialog. The current colour is always the three sliders'
// values; a swatch sets the sliders. OK writes the colour results of picker_result and the done
// flag, Cancel only the flags; both hide the window, so the next showing starts from the colour
// last shown. The close box unloads it without touching the flags or results, which the caller
// takes as a cancel; Esc is Cancel.
#include "core/windownames.h"
#include "tools/colorwindow.h"

struct AppContext;

class color_picker : public ColorWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::color_picker;
    color_picker(AppContext &ctx, QWidget *owner);
    void Load() override;

protected:
    void SliderMoved(int component, int value) override;
    void SwatchPicked(VbColor color) override;
    void Ok() override;
    void Cancel() override;

private:
    AppContext &ctx_;
};
