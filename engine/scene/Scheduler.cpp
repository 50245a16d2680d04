/*
 * Runs the actions, updates and timers of the nodes, one walk per call of `advance`. Activities
 * register themselves in the scheduler's slots, and during a walk they and their entries are only
 * added or marked, so callbacks may start and stop things freely. The walk number stamped on
 * actions and timers tells those started during the present walk from older ones. A sweep at the
 * end drops stopped entries and closes up empty slots.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps rounding from holding back by a whole frame what is due exactly at the end of one.
constexpr double kTimeSlack = 1e-6;

} // namespace

// The slot is the index that the `push_back` below is about to fill, so it must be read first.
Activity::Activity(Node& node, Scheduler& scheduler)
    : m_node(node), m_scheduler(&scheduler), m_slot(scheduler.m_activities.size())
{
    scheduler.m_activities.push_back(this);
}

Activity::~Activity()
{
    // Emptying the slot rather than erasing it keeps the other activities' slot numbers valid
    // until the next sweep.
    if (m_scheduler)
        m_scheduler->m_activities[m_slot] = nullptr;
}

void Activity::run(Action action)
{
    m_actions.push_back({std::move(action), {m_node}, m_scheduler->m_walk});
}

bool Activity::hasAction(int tag) const
{
    return std::ranges::any_of(
        m_actions, [tag](const auto& running) { return !running.playback.stopped && running.action.tag() == tag; });
}

int Activity::actionCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_actions, [](const auto& running) { return !running.playback.stopped; }));
}

void Activity::stopAction(int tag)
{
    for (RunningAction& running : m_actions)
        running.playback.stopped |= running.action.tag() == tag;
}

void Activity::stopAllActions()
{
    for (RunningAction& running : m_actions)
        running.playback.stopped = true;
}

void Activity::schedule(std::string_view key, float interval, std::function<void(float)> callback, TimerOptions options)
{
    // Replaces a live timer of the same key, so a key has at most one. Renewed at 0.3 seconds with
    // an interval of 0.4, it fires 0.1 later. The old entry is marked, not overwritten, because
    // its callback may be the one calling this, and overwriting would destroy a running function.
    Timer timer{std::string(key), interval, std::move(callback), options, m_scheduler->m_walk};
    for (Timer& known : m_timers) {
        if (!known.stopped && known.key == key) {
            timer.elapsed = known.elapsed;
            timer.startedInWalk = known.startedInWalk;
            known.stopped = true;
        }
    }
    m_timers.push_back(std::move(timer));
}

bool Activity::isScheduled(std::string_view key) const
{
    return std::ranges::any_of(m_timers, [key](const Timer& timer) { return !timer.stopped && timer.key == key; });
}

void Activity::unschedule(std::string_view key)
{
    for (Timer& timer : m_timers)
        timer.stopped |= timer.key == key;
}

void Activity::unscheduleAll()
{
    m_updating = false;
    for (Timer& timer : m_timers)
        timer.stopped = true;
}

bool Activity::isLive() const
{
    return m_node.isOnStage() && !m_node.isPaused();
}

void Activity::advanceActions(float dt)
{
    // List iterators survive additions, and an action added by a motion carries the present walk
    // number, so it is passed over.
    for (RunningAction& running : m_actions) {
        if (running.playback.stopped || running.startedInWalk == m_scheduler->m_walk)
            continue;
        // Starting here rather than in `run` lets the motion meet the node as it is at its first
        // step.
        Motion& motion = running.action.motion();
        if (running.elapsed == 0)
            motion.start(m_node);
        running.elapsed += dt;
        // The last step seeks to exactly the duration, so a long frame does not overshoot the end.
        const bool finished = running.elapsed + kTimeSlack >= motion.duration();
        motion.seek(running.playback, finished ? motion.duration() : running.elapsed + kTimeSlack);
        // `|=` keeps a stop that was made during the seek.
        running.playback.stopped |= finished;
    }
}

void Activity::advanceTimers(float dt, bool paused)
{
    // A timer renewed during this walk stands at the end of the list and has had its turn.
    auto next = m_timers.begin();
    for (std::size_t left = m_timers.size(); left > 0; --left) {
        Timer& timer = *next++;
        if (timer.stopped || timer.startedInWalk == m_scheduler->m_walk || (paused && !timer.options.ignoresPause))
            continue;
        timer.elapsed += dt;
        // With an interval of 0.5 and frames of 0.2, this fires on the third frame and passes 0.6.
        // The excess is not carried over, and a timer fires at most once a walk.
        if (timer.elapsed + kTimeSlack < timer.interval)
            continue;
        // Marked before the call, so a one-shot callback can schedule its own key again as a fresh
        // timer.
        timer.stopped = !timer.options.repeats;
        timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
}

void Activity::sweep()
{
    m_actions.remove_if([](const RunningAction& running) { return running.playback.stopped; });
    m_timers.remove_if([](const Timer& timer) { return timer.stopped; });
}

Scheduler::~Scheduler()
{
    // Activities may outlive the scheduler; without this their destructors would write into its
    // freed slots.
    for (Activity* activity : m_activities) {
        if (activity)
            activity->m_scheduler = nullptr;
    }
}

void Scheduler::forEachLive(std::size_t count, const auto& step)
{
    for (std::size_t slot = 0; slot < count; ++slot) {
        // Liveness is checked anew in each pass, so a node that an action takes off the stage gets
        // no update or timer in that frame.
        if (Activity* activity = m_activities[slot]; activity && activity->isLive())
            step(*activity);
    }
}

// Nodes leave the stage only by a removal, which keeps them to the end of the frame, so none dies under the walk.
void Scheduler::advance(float dt, bool paused)
{
    // Must come first: whatever was started since the last walk bears the old number and so takes
    // part in this one.
    ++m_walk;
    // Fixing the count keeps activities created during the walk out of all three passes.
    const std::size_t count = m_activities.size();
    if (!paused) {
        forEachLive(count, [dt](Activity& activity) { activity.advanceActions(dt); });
        forEachLive(count, [dt](Activity& activity) {
            if (activity.m_updating)
                activity.m_node.update(dt);
        });
    }
    forEachLive(count, [=](Activity& activity) { activity.advanceTimers(dt, paused); });
    sweep();
}

void Scheduler::sweep()
{
    // A swept callback may hold the last reference to any node, its own included.
    for (std::size_t slot = 0; slot < m_activities.size(); ++slot) {
        if (Activity* activity = m_activities[slot]) {
            // Without this reference, destroying a callback could delete the node and its activity
            // in the middle of the sweep. A node with no references gets none, as releasing it
            // would bring the count back to zero.
            const RefPtr<Node> keep = activity->m_node.referenceCount() > 0 ? &activity->m_node : nullptr;
            activity->sweep();
        }
    }
    // Closing the gaps moves later activities down, so slots are renumbered at once: after one
    // gap, slot 2 becomes 1. A stale number would make a destructor clear another activity's slot.
    std::erase(m_activities, nullptr);
    for (std::size_t slot = 0; slot < m_activities.size(); ++slot)
        m_activities[slot]->m_slot = slot;
}

} // namespace engine
