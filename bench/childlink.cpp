/*
 * Runs a fresh copy of this program as a child and talks to it one line at a time. The constructor
 * writes the options into a temporary folder, starts the child there (under a wrapper command when
 * one is set), and waits up to two minutes for a line starting with READY. Ask writes a question
 * and ReadLine waits for one answer line; AskUntil repeats Ask until a predicate holds. CPU and
 * memory figures come from /proc for the child's pid. The destructor closes the child's input,
 * which ends its question loop.
 */
#include "childlink.h"

#include "benchoptions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <unistd.h>

ChildLink::ChildLink(const QStringList &arguments, const QString &startupDocument)
{
    if (!WriteBenchOptions(work_.path(), startupDocument)) {
        std::fprintf(stderr, "cannot write the options file for %s\n", qPrintable(arguments.join(u' ')));
        // The process is then never started, so Ready stays empty and Ask returns empty because
        // the state is not Running.
        return;
    }
    process_.setWorkingDirectory(work_.path());
    // The embedded browser's notices would bury the table; they are kept for a failure.
    process_.setStandardErrorFile(work_.filePath(QStringLiteral("errors.log")));
    // A tool given in QV_BENCH_WRAPPER (e.g. "heaptrack") runs the child, to see where its memory goes.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("QV_BENCH_WRAPPER"));
    // Wrapper words come first, then this program and its arguments; with no wrapper, takeFirst
    // makes the program path the command.
    command << QCoreApplication::applicationFilePath() << arguments;
    process_.start(command.takeFirst(), command);
    // A wrapper may speak first.
    const QDeadlineTimer deadline(120000);
    // Lines before READY are read and dropped, and the loop also stops if the child exits; the
    // remaining time is clamped to at least 1 ms.
    while (!ready_.startsWith("READY") && !deadline.hasExpired() && process_.state() != QProcess::NotRunning)
        ready_ = ReadLine(int(std::max<qint64>(1, deadline.remainingTime())));
    if (!ready_.startsWith("READY"))
        std::fprintf(stderr, "child %s did not start: %s\n%s\n", qPrintable(arguments.join(u' ')), ready_.constData(),
                     ErrorTail().constData());
}

ChildLink::~ChildLink()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    // Gives the child 30 s to leave by itself, then kills it and waits up to 5 s more.
    if (!process_.waitForFinished(30000))
        process_.kill();
    process_.waitForFinished(5000);
}

QByteArray ChildLink::ReadLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Waits until a whole line is buffered; returns empty on exit or timeout, which callers take
    // as no answer.
    while (!process_.canReadLine()) {
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired())
            return QByteArray();
        process_.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return process_.readLine().trimmed();
}

QByteArray ChildLink::Ask(const QByteArray &question, int timeoutMs)
{
    if (process_.state() != QProcess::Running)
        return QByteArray();
    process_.write(question + '\n');
    // Writing and reading each get the full timeoutMs, so one question can take up to twice that.
    process_.waitForBytesWritten(timeoutMs);
    return ReadLine(timeoutMs);
}

bool ChildLink::AskUntil(const QByteArray &question, const std::function<bool(const QByteArray &)> &expected,
                         int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // An empty answer ends the wait at once as a failure. A wrong answer is asked again after 50
    // ms until the deadline passes.
    while (!deadline.hasExpired()) {
        const QByteArray answer = Ask(question, timeoutMs);
        if (answer.isEmpty())
            return false;
        if (expected(answer))
            return true;
        QThread::msleep(50);
    }
    return false;
}

qint64 ChildLink::CpuTicks() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The name in parentheses may hold blanks; utime and stime are fields 14 and 15, the 12th and
    // 13th after it.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Fewer than 13 fields after the name gives -1.
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

double ChildLink::CpuSeconds() const
{
    // Divides by the system's ticks per second; a -1 from CpuTicks comes out negative.
    return double(CpuTicks()) / double(sysconf(_SC_CLK_TCK));
}

double ChildLink::MemoryMb(const char *field) const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

QByteArray ChildLink::ErrorTail() const
{
    QFile log(work_.filePath(QStringLiteral("errors.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QByteArray();
    // Only the last 2000 bytes are returned.
    return log.readAll().right(2000);
}
