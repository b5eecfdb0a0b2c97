/*
 * Reads this process's CPU time, peak resident memory and heap in use from the C library and
 * /proc, and gives nearest-rank statistics, the median being the 0.5 percentile. The memory reader
 * returns -1 when it cannot read its source.
 */
#include "measure.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <malloc.h>

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double PeakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double Median(QList<double> values)
{
    return Percentile(std::move(values), 0.5);
}

double Percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: for 101 samples and share 0.99, ceil(99.99) is 100, so index 99, the second
    // largest. For 4 values the median is ceil(2) = 2, index 1, the lower middle. The clamp keeps
    // share 0 at index 0.
    const qsizetype rank = qsizetype(std::ceil(share * double(values.size())));
    return values[std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)];
}
