/*
 * Registers a factory under "color_tag" that builds the Color Generator with the main window's
 * context, owned by the main window.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "platform/windowregistry.h"
#include "tools/color_tag.h"

void InstallColorGenerator(Main_Window &window)
{
    window.Windows().Register(QStringLiteral("color_tag"),
                              [&window] { return new color_tag(window.Context(), &window); });
}
