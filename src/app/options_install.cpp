#include "app/Main_Window.h"
#include "app/autosavetimer.h"
#include "app/install.h"
#include "app/options_dialog.h"
#include "platform/windowregistry.h"

#include <memory>
#include <optional>

void InstallOptionsDialog(Main_Window &window)
{
    // The options dialog switches autosave on and off but never changes its period: switching on
    // again restores the period set at start-up, and does nothing when autosave was off then.
    // Only start-up and this switch touch the timer, so its state at the first switch is the
    // start-up one.
    auto startupMinutes = std::make_shared<std::optional<int>>();
    auto switchAutosave = [&timer = window.Timer2(), startupMinutes](bool on) {
        if (!*startupMinutes)
            *startupMinutes = int(timer.IntervalMs() / 60000);
        if (!on)
            timer.SetMinutes(0);
        else if (!timer.IsOn())
            timer.SetMinutes(**startupMinutes);
    };
    window.Windows().Register(QStringLiteral("options_dialog"), [&window, switchAutosave] {
        return new options_dialog(window.Context(), switchAutosave, &window);
    });
}
