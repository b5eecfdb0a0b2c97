/*
 * Registers factories for both custom-tag windows under their names. Each factory builds its
 * window on the main window's context and owns it to the main window.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "platform/windowregistry.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"

void InstallCustomTagWindows(Main_Window &window)
{
    // The lambdas hold the main window by reference, so they may be called only while it exists.
    window.Windows().Register(kCustomisedTagsWindow,
                              [&window] { return new customised_tags(window.Context(), &window); });
    window.Windows().Register(kCustomTagsAddWindow,
                              [&window] { return new custom_tags_add(window.Context(), &window); });
}
