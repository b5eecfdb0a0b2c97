#pragma once
// A fresh process of this program on the desktop, spoken to one line at a time: a question on
// its standard input, one answer line on its standard output. Its CPU time and memory are read
// from /proc, so what the benchmark does around it (sending keys, waiting) is never counted.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class ChildLink
{
public:
    // Starts this program with the arguments in a folder of its own holding the shipped options,
    // naming `startupDocument` (when given) as the document the editor opens at start.
    ChildLink(const QStringList &arguments, const QString &startupDocument = QString());
    // Closing its input ends the child.
    ~ChildLink();

    // The child's first line: its "READY" answer once it is up, empty when it never came.
    QByteArray Ready() const { return ready_; }
    // The answer to one question; empty when none came within the time.
    QByteArray Ask(const QByteArray &question, int timeoutMs = 120000);
    // Waits until the answer to a question starts with `expected`, asking every 50 ms.
    bool AskUntil(const QByteArray &question, const std::function<bool(const QByteArray &)> &expected,
                  int timeoutMs = 120000);

    // User and system CPU time of the child, in clock ticks (1/100 s) and seconds.
    qint64 CpuTicks() const;
    double CpuSeconds() const;
    // A memory figure of /proc/<pid>/status ("VmRSS", "VmHWM"), in megabytes.
    double MemoryMb(const char *field) const;
    qint64 Pid() const { return process_.processId(); }
    // The end of what the child wrote on its error channel, to tell why it failed.
    QByteArray ErrorTail() const;

private:
    QByteArray ReadLine(int timeoutMs);

    QTemporaryDir work_;
    QProcess process_;
    QByteArray ready_;
};
