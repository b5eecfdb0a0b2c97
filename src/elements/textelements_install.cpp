/*
 * Registers six text-element dialogs by name with the main window's window registry. Each
 * registered factory creates its dialog on request, with the window's context and the window
 * itself as owner.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "elements/applet_tag.h"
#include "elements/dynamic_image.h"
#include "elements/fontsize_tag.h"
#include "elements/frmComment.h"
#include "elements/frmHorizontalRule.h"
#include "elements/scrolling_text.h"
#include "platform/windowregistry.h"

#include <array>

namespace
{
using Make = FormWindow *(*)(AppContext &, QWidget *);

// Gives every dialog class a constructor function of the one Make pointer type, so all of them fit
// in a single table.
template <class W> FormWindow *New(AppContext &ctx, QWidget *owner)
{
    return new W(ctx, owner);
}

constexpr auto kTextElementWindows = std::to_array<std::pair<const char *, Make>>({
    {"fontsize_tag", &New<fontsize_tag>},
    {"scrolling_text", &New<scrolling_text>},
    {"dynamic_image", &New<dynamic_image>},
    {"frmHorizontalRule", &New<frmHorizontalRule>},
    {"frmComment", &New<frmComment>},
    {"applet_tag", &New<applet_tag>},
});
} // namespace

void InstallTextElementDialogs(Main_Window &window)
{
    // The factory captures the window by reference, so the window must outlive its registry
    // entries.
    for (const auto &[name, make] : kTextElementWindows)
        window.Windows().Register(QString::fromLatin1(name),
                                  [&window, make] { return make(window.Context(), &window); });
}
