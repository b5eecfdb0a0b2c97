/*
 * Formats the status bar clock's time in 12-hour form, and its date as weekday and month-day-year
 * with zero padding.
 */
#include "app/clocktext.h"

QString ClockTimeText(const QTime &time)
{
    int hour = time.hour();
    const bool pm = hour >= 12;
    // Hours 13 to 23 become 1 to 11; noon keeps 12 and, like them, gets PM.
    if (hour > 12)
        hour -= 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(pm ? QStringLiteral("PM") : QStringLiteral("AM"));
}

QString ClockDateText(const QDate &date)
{
    static const char *const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return QStringLiteral("%1 %2-%3-%4")
        .arg(QLatin1String(kDays[date.dayOfWeek() % 7]))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
