/*
 * Shows a picker modally, then takes its result from the shared picker_result it left behind,
 * clearing the flags on the way.
 */
#include "core/pickers.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "core/windownames.h"
#include "platform/windowregistry.h"

#include <utility>

bool TakePickerResult(PickerResult &result)
{
    // The close box leaves done at 0, so nothing is taken and the flags stay as they are.
    if (result.subdialog_done != 1)
        return false;
    result.subdialog_done = 0;
    if (result.subdialog_cancelled == 1) {
        result.subdialog_cancelled = 0;
        return false;
    }
    return true;
}

std::optional<QString> PickUrl(AppContext &ctx)
{
    ctx.windows.ShowModal(QString::fromLatin1(window_name::url_tag));
    PickerResult &result = ctx.state.picker_result;
    if (!TakePickerResult(result))
        return std::nullopt;
    // The URL is emptied as it is taken, so a later call never returns it again.
    return std::exchange(result.picked_url, QString());
}

std::optional<PickedColor> PickColor(AppContext &ctx)
{
    ctx.windows.ShowModal(QString::fromLatin1(window_name::color_picker));
    PickerResult &result = ctx.state.picker_result;
    if (!TakePickerResult(result))
        return std::nullopt;
    return PickedColor{result.picked_color_hex, result.picked_red, result.picked_green, result.picked_blue};
}
