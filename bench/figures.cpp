/*
 * Turns measured numbers into rows of the table. Judged sets the target text and the met flag only
 * when the limit is above 0. Latency and Duration build on it from lists of samples, and Ms sets
 * how many decimals are shown.
 */
#include "figures.h"

#include "measure.h"

QString Ms(double ms)
{
    // For example, 4.567 prints as "4.57 ms" and 12.34 as "12.3 ms".
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 2 : 1);
}

Figure Judged(const QString &name, const QString &value, double measured, double limit, const QString &target)
{
    Figure f{name, value, QString(), std::nullopt};
    if (limit > 0) {
        f.target = target.arg(limit);
        f.met = measured <= limit;
    }
    return f;
}

Figure Latency(const QString &name, const QList<double> &samples, double limitMs, double p99LimitMs)
{
    const double p99 = Percentile(samples, 0.99);
    Figure f = Judged(name, QStringLiteral("median %1, p99 %2").arg(Ms(Median(samples)), Ms(p99)), Median(samples),
                      limitMs, QStringLiteral("median <= %1 ms"));
    if (p99LimitMs > 0) {
        const QString p99Target = QStringLiteral("p99 <= %1 ms").arg(p99LimitMs);
        f.target = f.target.isEmpty() ? p99Target : f.target + QStringLiteral(", ") + p99Target;
        // value_or(true) lets the p99 limit judge the row alone when the median limit is 0 and so
        // left met empty.
        f.met = f.met.value_or(true) && p99 <= p99LimitMs;
    }
    return f;
}

Figure Duration(const QString &name, const QList<double> &samples, double limitMs)
{
    return Judged(name, Ms(Median(samples)), Median(samples), limitMs, QStringLiteral("<= %1 ms"));
}
