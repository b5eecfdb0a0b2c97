// The editor's resident memory over a session of random actions on one page, sampled once a minute
// from /proc: after the first minutes (first previews, caches filled) it must stay flat.
#include "childlink.h"
#include "figures.h"
#include "measure.h"

#include <QThread>
#include <cstdio>

namespace
{
// The minute from which the memory must stay flat.
constexpr int kSettledMinute = 3;

// The slope of the least-squares line through samples taken a minute apart: single samples move by
// tens of MB as large blocks come and go, the line tells growth from that noise.
double Slope(const QList<double> &samples)
{
    const double n = double(samples.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        sx += double(i);
        sy += samples[i];
        sxx += double(i) * double(i);
        sxy += double(i) * samples[i];
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

// The heap in use of the session's editor, in MB.
double HeapMb(ChildLink &child)
{
    return child.Ask("heap").split(' ').value(1).toDouble();
}
} // namespace

QList<Figure> MeasureSession(const QString &pagePath, int minutes, const Targets &targets)
{
    const QString name = QStringLiteral("memory in a %1-minute session of random actions").arg(minutes);
    ChildLink child({QStringLiteral("--desktop-session")}, pagePath);
    if (!child.Ready().startsWith("READY"))
        return {Figure{name, QStringLiteral("the editor did not start"), QString(), std::nullopt}};
    // Resident memory is what the user's machine pays; the heap in use tells a leak from memory
    // the allocator, the OpenGL driver or the browser engine keep.
    // A minute's figure is the median of six samples taken 10 s apart: a whole-page action holds
    // a few copies of the page for a moment, which says nothing about growth.
    QList<double> resident{child.MemoryMb("VmRSS")}, heap{HeapMb(child)};
    for (int minute = 1; minute <= minutes; ++minute) {
        QList<double> residentSamples, heapSamples;
        for (int sample = 0; sample < 6; ++sample) {
            QThread::sleep(10);
            residentSamples.append(child.MemoryMb("VmRSS"));
            heapSamples.append(HeapMb(child));
        }
        resident.append(residentSamples.contains(-1) ? -1 : Median(residentSamples));
        heap.append(Median(heapSamples));
        // A long run shows that it lives.
        std::fprintf(stderr, "minute %d: resident %.1f MB, heap in use %.1f MB\n", minute, resident.last(),
                     heap.last());
    }
    const QByteArray count = child.Ask("count");
    const QList<QByteArray> kept = child.Ask("heap").split(' ');
    if (resident.last() < 0 || !count.startsWith("COUNT "))
        return {Figure{name, QStringLiteral("the editor ended during the session"), QString(), std::nullopt}};

    auto series = [](const QList<double> &values) {
        QStringList out;
        for (double mb : values)
            out.append(QString::number(mb, 'f', 0));
        return out.join(u' ');
    };
    QString value = QStringLiteral("%1 actions; MB at minutes 0 to %2: resident %3 (peak %4); heap in use %5")
                        .arg(QString::fromUtf8(count.mid(6)))
                        .arg(minutes)
                        .arg(series(resident))
                        .arg(child.MemoryMb("VmHWM"), 0, 'f', 0)
                        .arg(series(heap)) +
                    QStringLiteral(" (the undo and redo levels hold %1 characters and %2 runs at the end)")
                        .arg(kept.value(2).toLongLong())
                        .arg(kept.value(3).toLongLong());
    if (minutes < kSettledMinute + 2)
        return {Figure{name, value, QString(), std::nullopt}};
    const double slope = Slope(resident.mid(kSettledMinute));
    value += QStringLiteral("; from minute %1 on: resident %2 MB a minute (%3 MB over %4 minutes), heap %5 MB a minute")
                 .arg(kSettledMinute)
                 .arg(slope, 0, 'f', 2)
                 .arg(slope * (minutes - kSettledMinute), 0, 'f', 1)
                 .arg(minutes - kSettledMinute)
                 .arg(Slope(heap.mid(kSettledMinute)), 0, 'f', 2);
    return {Judged(name, value, slope, targets.sessionGrowthMbPerMinute,
                   QStringLiteral("resident <= %1 MB a minute from minute 3 on"))};
}
