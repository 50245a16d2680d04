/*
 * Counts sixtieths of a second from one fixed start, so that rounding errors do not add up.
 */
#include "shell/desktop/FramePacer.h"

#include <algorithm>

namespace shell {

int FramePacer::takeDueSteps(Time now)
{
    const Steps reached = std::chrono::floor<Steps>(now - m_start) + Steps(1);
    const Steps due = std::max(reached - m_taken, Steps(0));
    m_taken += due;
    return static_cast<int>(std::min(due, Steps(kMaxCatchUp)).count());
}

FramePacer::Time FramePacer::nextStep() const
{
    // Rounded up, because a moment earlier the step would not be due.
    return m_start + std::chrono::ceil<Time::duration>(m_taken);
}

} // namespace shell
