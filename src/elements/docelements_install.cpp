/*
 * Registers the five document-element dialogs in the main window's registry under their names.
 * Each entry is a factory that creates the dialog on demand, using the window's context and the
 * window itself as owner.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "elements/baseurl_tag.h"
#include "elements/bgsound_tag.h"
#include "elements/body_tag.h"
#include "elements/link_tag.h"
#include "elements/meta_tag.h"
#include "platform/windowregistry.h"

namespace
{
template <class W> void RegisterDialog(Main_Window &window, const QString &name)
{
    // The factory holds a reference to the main window, so it is valid only while that window
    // exists.
    window.Windows().Register(name, [&window] { return new W(window.Context(), &window); });
}
} // namespace

void InstallDocumentElementDialogs(Main_Window &window)
{
    RegisterDialog<body_tag>(window, QStringLiteral("body_tag"));
    RegisterDialog<baseurl_tag>(window, QStringLiteral("baseurl_tag"));
    RegisterDialog<link_tag>(window, QStringLiteral("link_tag"));
    RegisterDialog<meta_tag>(window, QStringLiteral("meta_tag"));
    RegisterDialog<bgsound_tag>(window, QStringLiteral("bgsound_tag"));
}
