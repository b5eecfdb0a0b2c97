/*
 * A splitmix64 generator for real use, and a queue of fixed values for tests.
 */
#include "platform/clock.h"

void SystemRandom::Seed(quint64 seed)
{
    state_ = seed ^ 0x9E3779B97F4A7C15ull;
}

double SystemRandom::Next()
{
    // splitmix64: small, fast and good enough for picking a tip.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits divided by 2^53 give a value in [0, 1), never 1.
    return double(z >> 11) / double(1ull << 53);
}

double FixedRandom::Next()
{
    if (values_.empty())
        return 0.0;
    // The index is clamped, so past the end the last value repeats.
    const double v = values_[std::min(next_, values_.size() - 1)];
    if (next_ < values_.size())
        ++next_;
    return v;
}
