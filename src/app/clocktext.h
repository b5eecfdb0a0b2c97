#pragma once
// The status bar clock's texts: "9:07 AM", "12:30 PM"; "Sat 12-12-2026".
#include <QDate>
#include <QString>
#include <QTime>

QString ClockTimeText(const QTime &time);
QString ClockDateText(const QDate &date);
