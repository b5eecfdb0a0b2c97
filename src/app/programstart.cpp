#include "app/programstart.h"

#include "app/Main_Window.h"
#include "platform/browserview.h"
#include "platform/localpages.h"
#include "platform/windowregistry.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <unistd.h>

void PrepareApplication()
{
    // The embedded browser's sandbox cannot run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PrepareSoftwareDrawing();
    RegisterLocalPageScheme();
}

void SetUpApplication()
{
    SoftwareDrawingReady();
    QApplication::setApplicationName(QStringLiteral("Quorvane Pro"));
    // Outside a desktop session Qt only knows the bare hicolor theme; the toolbar icons need a full one.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

void StartMainWindow(Main_Window &window)
{
    window.Load();
    // Without a window manager a maximise request is ignored; the screen's area is the same.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // The tip window went up during the start-up, before the main window.
    window.Windows().OwnerShown(window);
}
