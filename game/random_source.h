#pragma once

#include <cstdint>
#include <random>

namespace velarine {

// Uniform random numbers u with 0 <= u < 1. The rejection shuffle relies on
// the numbers being random: a source that kept returning the same value would
// make it draw for ever.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseedFromTimeOfDay() = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    double next() override;
    // Nanosecond resolution, so two shuffles within the same second still differ.
    void reseedFromTimeOfDay() override;

private:
    std::mt19937_64 m_engine{std::random_device{}()};
};

} // namespace velarine
