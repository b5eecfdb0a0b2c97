#pragma once
// The rows of the benchmark's table and how they are measured.
#include <QList>
#include <QString>
#include <optional>

struct Figure {
    QString name;
    QString value;
    QString target; // empty: no target for this page
    std::optional<bool> met;
};

// Milliseconds as the table shows them: two decimals below 10 ms, else one.
QString Ms(double ms);
// A figure judged against its limit (put into `target` for %1); no target when the limit is 0.
Figure Judged(const QString &name, const QString &value, double measured, double limit, const QString &target);
// The median and 99th percentile of the samples (ms), judged by the median and, when a p99 limit is
// given, by the 99th percentile too.
Figure Latency(const QString &name, const QList<double> &samples, double limitMs, double p99LimitMs = 0);
// The median of the samples (ms).
Figure Duration(const QString &name, const QList<double> &samples, double limitMs);

// Limits of one page size; a limit of 0 means no target at that size.
struct Targets {
    double startupCpuMs = 250, startupMb = 90;
    double openCpuMs = 0, openMb = 0;
    double recolourMs = 0;
    double insertMs = 0, typeMs = 0, typeP99Ms = 0, levelsMb = 0, switchMs = 0, hideShowMs = 0, replaceAllMs = 0;
    double complianceMs = 0;
    // Typing on this page against typing on a generated 1.9 MB page, as a factor; 0: no such row.
    double typeGrowth = 0;
    // On the desktop: CPU ticks of an idle editor over 10 s, seconds for 100 typed keys, peak memory
    // before any preview, scrolling to the end against a bare QPlainTextEdit (a factor).
    double idleTicks = 8, typedKeysSeconds = 0.30, peakBeforePreviewMb = 0, scrollRatio = 1.2;
    // Resident memory growth of a session of random actions from its third minute on.
    double sessionGrowthMbPerMinute = 1;
};
// The targets of the nearest page size measured for them (1.9 MB or 8.4 MB).
Targets TargetsFor(double pageMb);

// Start-up to the first idle event, or start-up, opening and recolouring the page, in fresh
// processes (this program run again); medians of CPU time and peak memory.
QList<Figure> MeasureProcesses(const QString &pagePath, int runs, const Targets &targets);
// The child's own work for MeasureProcesses; prints its figures and ends the process.
int RunChild(int argc, char **argv, const QString &pagePath);

// Editing figures measured in this process on open copies of the page.
QList<Figure> MeasureEditing(const QString &pagePath, int samples, const Targets &targets);

// Idle, typing and scrolling on the desktop, in fresh editor processes driven by real X events.
QList<Figure> MeasureDesktop(const QString &pagePath, const Targets &targets);
// One line naming the desktop the rows run on and the OpenGL the toolkit gets there.
QString DesktopSummary();
// The editor's resident memory, sampled each minute, over a session of random actions on the page.
QList<Figure> MeasureSession(const QString &pagePath, int minutes, const Targets &targets);

// The compliance test on the page through its window, and its scan over a worst-case text.
QList<Figure> MeasureCompliance(const QString &pagePath, int runs, const Targets &targets);
