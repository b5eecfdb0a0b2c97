#include "platform/launcher.h"

#include "platform/askvolume.h"
#include "platform/volumecheck.h"

#include <QProcess>
#include <QStandardPaths>
#include <atomic>
#include <memory>

bool ProcessLauncher::Start(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    auto givenUp = std::make_shared<std::atomic_bool>(false);
    const std::optional<bool> started = AskVolume<bool>(program, [program, arguments, givenUp] {
        // A bare name is looked up in PATH, as the start itself would.
        const QString file = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
        if (file.isEmpty())
            return false;
        // Asking the volume first is what waits while it does not answer.
        ReachVolume(file);
        return !*givenUp && QProcess::startDetached(program, arguments);
    });
    if (!started)
        *givenUp = true;
    return started.value_or(false);
}

bool RecordingLauncher::Start(const QString &program, const QStringList &arguments)
{
    launches.append({program, arguments});
    return true;
}
