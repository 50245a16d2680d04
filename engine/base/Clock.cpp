/*
 * Tells the time from the simulated value once one is set, and from the system clock until then.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

double Clock::preciseSeconds() const
{
    if (m_simulated)
        return *m_simulated;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime(std::int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm calendar{};
    // Writes into our own `calendar`, where plain `localtime` would share one buffer between all
    // callers.
    localtime_r(&time, &calendar);
    return calendar;
}

void Clock::advance(double seconds)
{
    if (m_simulated)
        *m_simulated += seconds;
}

} // namespace engine
