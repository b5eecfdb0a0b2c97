/*
 * Starts the remembered publishing program without waiting for it, or shows the locate window
 * modally when the path file reads empty.
 */
#include "web/upload.h"

#include "core/appcontext.h"
#include "platform/launcher.h"
#include "platform/windowregistry.h"
#include "web/open_wpwiz.h"
#include "web/pathfile.h"

void UploadWebPage(AppContext &ctx)
{
    const QString program = ReadPathFile(kPublishingPathFile);
    if (program.isEmpty()) {
        ctx.windows.ShowModal<open_wpwiz>();
        return;
    }
    ctx.launcher.Start(program, {});
}
