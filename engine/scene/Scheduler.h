#pragma once

#include "engine/actions/Action.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scheduler;

/// The actions, timers and per-frame update of one node. What is stopped is only marked, and swept once the frame's
/// walk is over; what is started during the walk waits for the next one.
class Activity {
public:
    struct TimerOptions {
        bool repeats = false;
        bool ignoresPause = false;
    };

    Activity(Node& node, Scheduler& scheduler);
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    void run(Action action);
    bool hasAction(int tag) const;
    int actionCount() const;
    void stopAction(int tag);
    void stopAllActions();

    void setUpdating(bool updating) { m_updating = updating; }
    void schedule(std::string_view key, float interval, std::function<void(float)> callback, TimerOptions options);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();

private:
    friend class Scheduler;

    struct RunningAction {
        Action action;
        Playback playback;
        std::uint64_t startedInWalk;
        double elapsed = 0;
    };
    struct Timer {
        std::string key;
        float interval;
        std::function<void(float)> callback;
        TimerOptions options;
        std::uint64_t startedInWalk;
        double elapsed = 0;
        bool stopped = false;
    };

    bool isLive() const;
    void advanceActions(float dt);
    void advanceTimers(float dt, bool paused);
    void sweep();

    Node& m_node;
    Scheduler* m_scheduler;
    std::size_t m_slot;
    std::list<RunningAction> m_actions;
    std::list<Timer> m_timers;
    bool m_updating = false;
};

/// Walks every node's activity once a frame: all actions, then all updates, then all timers.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void advance(float dt, bool paused);

private:
    friend class Activity;

    void forEachLive(std::size_t count, const auto& step);
    void sweep();

    /// In order of first use; null where a node has gone.
    std::vector<Activity*> m_activities;
    std::uint64_t m_walk = 0;
};

} // namespace engine
