#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

/// The wall clock. It follows the system's until `set` makes it a simulated one.
class Clock : public Service<Clock> {
public:
    /// Since the Unix epoch.
    std::int64_t seconds() const { return static_cast<std::int64_t>(preciseSeconds()); }
    double preciseSeconds() const;
    std::tm localTime() const { return localTime(seconds()); }
    static std::tm localTime(std::int64_t seconds);

    void set(double seconds) { m_simulated = seconds; }
    /// Moves a simulated clock on; the real one needs no help.
    void advance(double seconds);

private:
    std::optional<double> m_simulated;
};

inline Clock& wallClock()
{
    return Clock::instance();
}

} // namespace engine
