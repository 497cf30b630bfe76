#include "random_source.h"

#include <chrono>

namespace velarine {

double ClockSeededRandom::next()
{
    // The top 53 bits fill a double's mantissa exactly: every value is a multiple
    // of 2^-53 in [0, 1), never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

void ClockSeededRandom::reseedFromTimeOfDay()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::seed_seq seed{static_cast<std::uint32_t>(nanos), static_cast<std::uint32_t>(nanos >> 32)};
    m_engine.seed(seed);
}

} // namespace velarine
