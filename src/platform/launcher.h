#pragma once
// Starting outside programs: the program file itself with its arguments as separate values, never
// through a shell and never as one command line joined from strings. The program is not waited
// for; a program that cannot be started makes Start return false and nothing else.
#include <QList>
#include <QString>
#include <QStringList>

class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual bool Start(const QString &program, const QStringList &arguments) = 0;
};

// Starts the program as a detached process, never on the calling thread: starting waits until the
// program file has been read, which never ends while its volume does not answer (a network or FUSE
// volume that stopped). The start is waited for at most the file windows' limit (askvolume.h); one
// that takes longer counts as not started, and a program whose volume has not answered by then is
// not started when it comes back. While it is out, starting the same program again starts nothing.
class ProcessLauncher final : public Launcher
{
public:
    bool Start(const QString &program, const QStringList &arguments) override;
};

// Starts nothing and records every start, for tests.
class RecordingLauncher final : public Launcher
{
public:
    struct Launch {
        QString program;
        QStringList arguments;
    };
    bool Start(const QString &program, const QStringList &arguments) override;

    QList<Launch> launches;
};
