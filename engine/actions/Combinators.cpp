/*
 * Builds actions out of other actions: one after another, side by side, repeated or with their
 * time bent. Each motion here owns its inner actions, takes its duration from theirs and turns the
 * elapsed time it is given into a time for them. `start` must come before the `seek` calls of a
 * pass, as it resets the progress kept between frames. Inner motions get a last `seek` at exactly
 * their own duration, and `Playback::stopped` is checked between them so that a callback can end
 * the run.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Infinity works in the sums and comparisons below as it is: no elapsed time reaches it. Only its
// product with zero, which is not a number, has to be kept out.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Keeps the order of the list, which suits parts that run at once; `Sequence` turns the order
// round itself.
std::vector<Action> eachReversed(const std::vector<Action>& actions)
{
    std::vector<Action> reversed;
    for (const Action& action : actions)
        reversed.push_back(action.reversed());
    return reversed;
}

// Starts a step only when its turn comes, so that the step notes the node's values as the steps
// before left them.
class Sequence : public Motion {
public:
    explicit Sequence(std::vector<Action> steps) : m_steps(std::move(steps))
    {
        // An endless step makes the whole sequence endless, and the steps after it are not
        // reached.
        for (const Action& step : m_steps)
            m_duration += step.duration();
    }

    // Copying the vector clones each step's motion, so the copy shares no progress with this one.
    std::unique_ptr<Motion> clone() const override { return std::make_unique<Sequence>(m_steps); }
    std::unique_ptr<Motion> reversed() const override
    {
        std::vector<Action> steps = eachReversed(m_steps);
        std::ranges::reverse(steps);
        return std::make_unique<Sequence>(std::move(steps));
    }
    double duration() const override { return m_duration; }

    void start(Node&) override
    {
        m_current = 0;
        m_currentBegin = 0;
        m_currentStarted = false;
    }

    // One call may finish several steps. With steps of 1 and 2 seconds, a first call at 1.5 seeks
    // the first step to 1, then starts the second and seeks it to 0.5.
    void seek(Playback& playback, double elapsed) override
    {
        while (m_current < m_steps.size() && !playback.stopped) {
            Motion& step = m_steps[m_current].motion();
            if (!std::exchange(m_currentStarted, true))
                step.start(playback.target);
            const double end = m_currentBegin + step.duration();
            // A step that ends exactly now is finished, not kept for another frame. Steps of no
            // length therefore run at once, in order.
            if (elapsed < end)
                return step.seek(playback, elapsed - m_currentBegin);
            step.seek(playback, step.duration());
            ++m_current;
            m_currentBegin = end;
            m_currentStarted = false;
        }
    }

private:
    std::vector<Action> m_steps;
    double m_duration = 0;
    std::size_t m_current = 0;
    double m_currentBegin = 0;
    bool m_currentStarted = false;
};

class Together : public Motion {
public:
    explicit Together(std::vector<Action> parts) : m_parts(std::move(parts))
    {
        for (const Action& part : m_parts)
            m_duration = std::max(m_duration, part.duration());
    }

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Together>(m_parts); }
    std::unique_ptr<Motion> reversed() const override { return std::make_unique<Together>(eachReversed(m_parts)); }
    double duration() const override { return m_duration; }

    // All parts start before one of them is sought, so they note the same untouched node.
    void start(Node& target) override
    {
        // Below even a duration of 0, so that parts of no length still get their one call.
        m_reached = -1;
        for (Action& part : m_parts)
            part.motion().start(target);
    }

    void seek(Playback& playback, double elapsed) override
    {
        for (Action& part : m_parts) {
            // `m_reached` is the time of the previous call, so a part that had ended by then is
            // left alone. With parts of 1 and 3 seconds, a call at 1.2 seeks the first to 1, and
            // one at 1.5 skips it.
            if (!playback.stopped && m_reached < part.duration())
                part.motion().seek(playback, std::min(elapsed, part.duration()));
        }
        m_reached = elapsed;
    }

private:
    std::vector<Action> m_parts;
    double m_duration = 0;
    double m_reached = -1;
};

class Repeat : public Motion {
public:
    // The count is a double so that it can hold `kEndless`.
    Repeat(Action action, double times) : m_action(std::move(action)), m_times(times) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Repeat>(m_action, m_times); }
    std::unique_ptr<Motion> reversed() const override { return std::make_unique<Repeat>(m_action.reversed(), m_times); }
    // Endless runs are answered apart, since infinity times a length of 0 is not a number.
    double duration() const override { return m_times == kEndless ? kEndless : m_times * m_action.duration(); }

    void start(Node& target) override
    {
        m_passesDone = 0;
        m_action.motion().start(target);
    }

    void seek(Playback& playback, double elapsed) override
    {
        Motion& pass = m_action.motion();
        const double length = pass.duration();
        while (m_passesDone < m_times && !playback.stopped) {
            // The first pass takes `elapsed` as it is, because 0 times an endless length is not a
            // number. With a length of 2, time 5 finishes two passes and seeks the third to 1.
            if (elapsed < (m_passesDone + 1) * length)
                return pass.seek(playback, m_passesDone == 0 ? elapsed : elapsed - m_passesDone * length);
            pass.seek(playback, length);
            // `start` is called between passes but not after the last, which leaves the inner
            // motion at its end.
            if (++m_passesDone < m_times && !playback.stopped)
                pass.start(playback.target);
            // Passes that take no time would never catch up, so an endless run of them gets one a frame.
            if (length == 0 && m_times == kEndless)
                return;
        }
    }

private:
    Action m_action;
    double m_times;
    double m_passesDone = 0;
};

class Eased : public Motion {
public:
    Eased(Easing easing, Action action, bool mirrored)
        : m_easing(easing), m_action(std::move(action)), m_mirrored(mirrored)
    {
    }

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Eased>(*this); }
    std::unique_ptr<Motion> reversed() const override
    {
        // Flipping the curve along with the action makes the way back retrace the way out in time;
        // a second reversal restores the original curve.
        return std::make_unique<Eased>(m_easing, m_action.reversed(), !m_mirrored);
    }
    double duration() const override { return m_action.duration(); }
    void start(Node& target) override { m_action.motion().start(target); }

    void seek(Playback& playback, double elapsed) override
    {
        const double length = duration();
        // A length of 0 would divide by zero, and an endless one would multiply infinity by 0, so
        // both pass their time on unbent.
        const bool canBend = length > 0 && length != kEndless;
        // Curves that overshoot hand on times below 0 or above `length`. A `Sequence` inside does
        // not return to a step it has finished, even if the bent time falls back.
        m_action.motion().seek(playback, canBend ? length * curve(static_cast<float>(elapsed / length)) : elapsed);
    }

private:
    // The mirrored curve swaps slow start and slow end: `QuadIn` at 0.5 gives 0.25, mirrored 0.75.
    float curve(float t) const { return m_mirrored ? 1 - applyEasing(m_easing, 1 - t) : applyEasing(m_easing, t); }

    Easing m_easing;
    Action m_action;
    bool m_mirrored;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return Sequence(std::move(steps));
}

Action together(std::vector<Action> parts)
{
    return Together(std::move(parts));
}

Action repeat(Action action, int times)
{
    // A count of zero or less still gives a valid action, one that does nothing and takes no time.
    return times > 0 ? Action(Repeat(std::move(action), times)) : delay(0);
}

Action forever(Action action)
{
    return Repeat(std::move(action), kEndless);
}

Action eased(Easing easing, Action action)
{
    return Eased(easing, std::move(action), false);
}

Action thereAndBack(Action action)
{
    // The reverse must be made before `action` is moved into the sequence.
    Action back = action.reversed();
    return sequence(std::move(action), std::move(back));
}

} // namespace engine
