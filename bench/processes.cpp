// Start-up and opening, each measured in a fresh process so that CPU time and peak memory are the
// program's own from its first instruction.
#include "benchoptions.h"
#include "benchwindow.h"
#include "figures.h"
#include "measure.h"

#include "app/Main_Window.h"
#include "app/programstart.h"
#include "editor/richtextbox.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace
{

// -1 marks a run whose child gave no RESULT line, and it goes into the medians as it is.
struct ChildResult {
    double cpuMs = -1;
    double peakMb = -1;
};

// Runs this program again with the arguments, in a fresh folder holding only the options file. It
// takes the first "RESULT cpu peak" line of the child's standard output, and the child's errors
// pass through to this process's stderr.
ChildResult RunOnce(const QStringList &arguments)
{
    QTemporaryDir work; // a fresh working folder with nothing but the options file
    if (!WriteBenchOptions(work.path())) {
        std::fprintf(stderr, "cannot write the options file for %s\n", qPrintable(arguments.join(u' ')));
        return {};
    }
    QProcess child;
    child.setWorkingDirectory(work.path());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // The result of the wait is not checked. Only a RESULT line in the output gathered by then
    // counts.
    child.waitForFinished(120000);
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "RESULT")
            return {parts[1].toDouble(), parts[2].toDouble()};
    }
    std::fprintf(stderr, "child %s gave no result\n", qPrintable(arguments.join(u' ')));
    return {};
}

// Takes the medians of CPU time and peak memory over the runs. The row is judged only when
// cpuLimit is above 0, and then both medians must be within their limits. For example, 300 ms and
// 120 MB show as "<= 0.3 s, 120 MB".
Figure ProcessFigure(const QString &name, const QStringList &arguments, int runs, double cpuLimit, double mbLimit)
{
    QList<double> cpu, peak;
    for (int i = 0; i < runs; ++i) {
        const ChildResult r = RunOnce(arguments);
        cpu.append(r.cpuMs);
        peak.append(r.peakMb);
    }
    Figure f{name, QStringLiteral("%1 s CPU, %2 MB").arg(Median(cpu) / 1000, 0, 'f', 3).arg(Median(peak), 0, 'f', 1),
             QString(), std::nullopt};
    if (cpuLimit > 0) {
        f.target = QStringLiteral("<= %1 s, %2 MB").arg(cpuLimit / 1000).arg(mbLimit);
        f.met = Median(cpu) <= cpuLimit && Median(peak) <= mbLimit;
    }
    return f;
}

} // namespace

QList<Figure> MeasureProcesses(const QString &pagePath, int runs, const Targets &targets)
{
    // The page path given as the second argument becomes argv[2], which main passes to RunChild so
    // that the child opens and recolours it.
    return {
        ProcessFigure(QStringLiteral("start-up to idle, empty document"), {QStringLiteral("--child")}, runs,
                      targets.startupCpuMs, targets.startupMb),
        ProcessFigure(QStringLiteral("open and recolour the page (start-up included)"),
                      {QStringLiteral("--child"), pagePath}, runs, targets.openCpuMs, targets.openMb),
    };
}

int RunChild(int argc, char **argv, const QString &pagePath)
{
    // As the program starts: the same start-up as main().
    PrepareApplication();
    QApplication app(argc, argv);
    SetUpApplication();
    Main_Window window;
    FirstPaint painted;
    window.RichTextBox1->viewport()->installEventFilter(&painted);
    StartMainWindow(window);
    // The first idle moment after the editor has been painted.
    std::function<void()> idle = [&] {
        // Queues itself again with a zero timer until the editor has been painted, so the reading
        // is taken at the first idle pass after that paint.
        if (!painted.seen) {
            QTimer::singleShot(0, &window, idle);
            return;
        }
        // A failed open ends with status 1 and no RESULT line, so the parent reports that the
        // child gave no result.
        if (!pagePath.isEmpty() && !OpenAndColor(window, pagePath)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(pagePath));
            ::_exit(1);
        }
        // Prints CPU milliseconds and peak megabytes in the three-field form that RunOnce parses.
        std::printf("RESULT %.3f %.3f\n", ProcessCpuMs(), PeakResidentMb());
        std::fflush(stdout);
        // Tearing the window down is not part of the figure.
        ::_exit(0);
    };
    // The first check is queued before the event loop starts. Each path through idle ends the
    // process with _exit, so exec does not return by that path.
    QTimer::singleShot(0, &window, idle);
    return QApplication::exec();
}
