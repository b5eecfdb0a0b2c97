#include "app/autosavetimer.h"

AutosaveTimer::AutosaveTimer(QObject *parent) : QObject(parent)
{
    timer_.setObjectName(QStringLiteral("Timer2"));
    connect(&timer_, &QTimer::timeout, this, &AutosaveTimer::Elapsed);
}

void AutosaveTimer::SetMinutes(int minutes)
{
    // 16-bit minutes times 60,000 ms stays below 2^31, so one QTimer interval holds it.
    if (minutes <= 0) {
        timer_.stop();
        timer_.setInterval(0);
        return;
    }
    timer_.start(minutes * 60000);
}

void AutosaveTimer::Switch(bool on)
{
    if (!on)
        timer_.stop();
    else if (!timer_.isActive() && timer_.interval() > 0)
        timer_.start();
}
