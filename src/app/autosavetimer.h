#pragma once
// The autosave timer as a period and an on/off state. It never runs with a zero or negative
// period: such a setting switches it off and leaves it without a period.
#include <QObject>
#include <QTimer>

class AutosaveTimer : public QObject
{
    Q_OBJECT
public:
    explicit AutosaveTimer(QObject *parent = nullptr);

    void SetMinutes(int minutes);
    // Off, or on again with the period set last; without a period it stays off.
    void Switch(bool on);
    bool IsOn() const { return timer_.isActive(); }
    qint64 IntervalMs() const { return IsOn() ? timer_.interval() : 0; }

signals:
    void Elapsed();

private:
    QTimer timer_;
};
