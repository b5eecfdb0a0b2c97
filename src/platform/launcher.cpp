#include "platform/launcher.h"

#include <QProcess>

bool ProcessLauncher::Start(const QString &program, const QStringList &arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool RecordingLauncher::Start(const QString &program, const QStringList &arguments)
{
    launches.append({program, arguments});
    return true;
}
