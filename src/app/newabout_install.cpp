/*
 * Registers the factories that build dlgNew and about_quorvane, each owned by the main window;
 * both capture the context and window by reference, so those must outlive every later call.
 */
#include "app/Main_Window.h"
#include "app/about_quorvane.h"
#include "app/dlgNew.h"
#include "app/install.h"
#include "platform/windowregistry.h"

void InstallNewAndAbout(Main_Window &window)
{
    AppContext &ctx = window.Context();
    window.Windows().Register(QStringLiteral("dlgNew"), [&ctx, &window] { return new dlgNew(ctx, &window); });
    window.Windows().Register(QStringLiteral("about_quorvane"),
                              [&ctx, &window] { return new about_quorvane(ctx.messages, &window); });
}
