/*
 * Lays out the colour sub-dialog from ColorWindow's building blocks and keeps the preview equal to
 * the sliders' colour. OK stores the colour in picker_result as "#" plus its hex code and as three
 * 0–255 components, sets done and clears cancelled. Cancel sets both flags. Both of them only hide
 * the window.
 */
#include "tools/color_picker.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

color_picker::color_picker(AppContext &ctx, QWidget *owner)
    : ColorWindow(FormShape{QStringLiteral("Select A Color"), 7485, 3840}, owner), ctx_(ctx)
{
    AddPreview(120, 120, 3375, 1575);
    AddColorRows({{360, 120, 240}, 840, 3000, 1920});
    AddOkCancel(600, 1920, 3240, 1095);
    AddPalette(3900, 480);
    SetColorTabChain({HScroll1, HScroll2, HScroll3, Text1, Text2, Text3, Command1, Command2});
}

void color_picker::Load()
{
    PaintPreview(SliderColor());
    CenterOnScreen();
}

// Both arguments are ignored, because the preview is rebuilt from all three sliders.
void color_picker::SliderMoved(int, int)
{
    PaintPreview(SliderColor());
}

void color_picker::SwatchPicked(VbColor color)
{
    ShowOnSliders(color);
    PaintPreview(SliderColor());
}

void color_picker::Ok()
{
    PickerResult &result = ctx_.state.picker_result;
    result.picked_color_hex = QLatin1Char('#') + HexColorCode(SliderColor());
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
