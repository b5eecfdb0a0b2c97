/*
 * Registers a factory under "char_tag" that builds the Special Characters window on demand, owned
 * by the main window.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "platform/windowregistry.h"
#include "tools/char_tag.h"

void InstallCharacterWindow(Main_Window &window)
{
    window.Windows().Register(QStringLiteral("char_tag"),
                              [&window] { return new char_tag(window.Context(), &window); });
}
