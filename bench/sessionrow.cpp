// The editor's resident memory over a session of random actions on one page, sampled once a minute
// from /proc: after the first minutes (first previews, caches filled) it must stay flat.
#include "childlink.h"
#include "figures.h"

#include <QThread>
#include <cstdio>

namespace
{
// The minute from which the memory must stay flat.
constexpr int kSettledMinute = 3;
} // namespace

QList<Figure> MeasureSession(const QString &pagePath, int minutes, const Targets &targets)
{
    const QString name = QStringLiteral("resident memory in a %1-minute session of random actions").arg(minutes);
    ChildLink child({QStringLiteral("--desktop-session")}, pagePath);
    if (!child.Ready().startsWith("READY"))
        return {Figure{name, QStringLiteral("the editor did not start"), QString(), std::nullopt}};
    QList<double> resident{child.MemoryMb("VmRSS")};
    for (int minute = 1; minute <= minutes; ++minute) {
        QThread::sleep(60);
        resident.append(child.MemoryMb("VmRSS"));
        // A long run shows that it lives.
        std::fprintf(stderr, "minute %d: %.1f MB\n", minute, resident.last());
    }
    const QByteArray count = child.Ask("count");
    if (resident.last() < 0 || !count.startsWith("COUNT "))
        return {Figure{name, QStringLiteral("the editor ended during the session"), QString(), std::nullopt}};

    QStringList samples;
    for (double mb : resident)
        samples.append(QString::number(mb, 'f', 0));
    QString value = QStringLiteral("%1 actions; MB at minutes 0 to %2: %3")
                        .arg(QString::fromUtf8(count.mid(6)))
                        .arg(minutes)
                        .arg(samples.join(u' '));
    if (minutes <= kSettledMinute)
        return {Figure{name, value, QString(), std::nullopt}};
    const double growth = resident.last() - resident[kSettledMinute];
    value += QStringLiteral("; %1 MB from minute %2 to the end").arg(growth, 0, 'f', 1).arg(kSettledMinute);
    return {Judged(name, value, growth, targets.sessionGrowthMb, QStringLiteral("<= %1 MB from minute 3 on"))};
}
