/*
 * Registers two window factories by name. Each call builds a new list window from the main
 * window's context, and the lambdas hold the main window by reference.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "platform/windowregistry.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"

void InstallQuickLists(Main_Window &window)
{
    window.Windows().Register(QStringLiteral("HTML_float_list"),
                              [&window] { return new HTML_float_list(window.Context(), &window); });
    window.Windows().Register(QStringLiteral("JS_float_list"),
                              [&window] { return new JS_float_list(window.Context(), &window); });
}
