#pragma once
// "Upload Web Page": the system uploads nothing itself; it starts the user's publishing program,
// whose path it remembers in "wpwiz.qv" in the current directory. The program gets no arguments
// and is not waited for.
#include <QString>

struct AppContext;

inline const QString kPublishingPathFile = QStringLiteral("wpwiz.qv");

// Starts the remembered program, or lets the user locate it while none is remembered. Nothing is
// reported when the program cannot be started.
void UploadWebPage(AppContext &ctx);
