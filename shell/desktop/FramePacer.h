#pragma once

#include <chrono>

namespace shell {

/// Says how many steps are due, so that the game takes 60 a second whatever the display does.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    /// After a longer stall the lost time is dropped: the game slows down rather than jumps ahead.
    static constexpr int kMaxCatchUp = 5;

    explicit FramePacer(Time start) : m_start(start) {}

    int takeDueSteps(Time now);
    Time nextStep() const;

private:
    using Steps = std::chrono::duration<long long, std::ratio<1, 60>>;

    Time m_start;
    Steps m_taken{0};
};

} // namespace shell
