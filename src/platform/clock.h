#pragma once
// The present time and random numbers come from injectable sources so tests can fix them.
#include <QDateTime>
#include <algorithm>
#include <vector>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime at = {}) : at_(at) {}
    QDateTime Now() const override { return at_; }
    void Set(const QDateTime &at) { at_ = at; }

private:
    QDateTime at_;
};

// Uniform numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Seed(quint64 seed) = 0;
    virtual double Next() = 0;
};

class SystemRandom final : public RandomSource
{
public:
    void Seed(quint64 seed) override;
    double Next() override;

private:
    quint64 state_ = 0x9E3779B97F4A7C15ull;
};

// Returns the queued values in turn (the last one repeats); seeding is ignored.
class FixedRandom final : public RandomSource
{
public:
    explicit FixedRandom(std::vector<double> values) : values_(std::move(values)) {}
    void Seed(quint64) override {}
    double Next() override;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};
