#pragma once

#include <concepts>
#include <memory>

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

/// One run of an action on a node.
struct Playback {
    Node& target;
    /// Set when the action is stopped from one of its own callbacks; the steps after that must not run.
    bool stopped = false;
};

/// What an `Action` does over time. New kinds of motion usually derive from `Tween`.
class Motion {
public:
    virtual ~Motion() = default;
    virtual std::unique_ptr<Motion> clone() const = 0;
    /// A motion without an opposite gives a copy of itself.
    virtual std::unique_ptr<Motion> reversed() const { return clone(); }
    /// Seconds; infinite for an endless one.
    virtual double duration() const = 0;
    /// Called before every pass, so it must reset whatever a pass changes.
    virtual void start(Node&) {}
    /// The last call of a pass is at exactly `duration()`.
    virtual void seek(Playback& playback, double elapsed) = 0;
};

/// A motion that sets its target from a progress of 0 to 1. `Derived` must be copyable.
template <class Derived>
class Tween : public Motion {
public:
    explicit Tween(float seconds) : m_seconds(seconds > 0 ? seconds : 0) {}

    std::unique_ptr<Motion> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    double duration() const override { return m_seconds; }
    void seek(Playback& playback, double elapsed) override
    {
        update(playback.target, m_seconds > 0 ? static_cast<float>(elapsed / m_seconds) : 1.0f);
    }
    virtual void update(Node& target, float progress) = 0;

protected:
    float m_seconds;
};

/// A motion as a value: copy it, combine it (Actions.h) and hand it to `Node::runAction`.
class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion) : m_motion(std::move(motion)) {}
    template <std::derived_from<Motion> M>
    Action(M motion) : m_motion(std::make_unique<M>(std::move(motion)))
    {
    }
    Action(const Action& other) : m_motion(other.m_motion->clone()), m_tag(other.m_tag) {}
    Action(Action&&) noexcept = default;
    Action& operator=(const Action& other) { return *this = Action(other); }
    Action& operator=(Action&&) noexcept = default;

    Action reversed() const { return Action(m_motion->reversed()); }
    /// Only the tag of the outermost action counts.
    Action tagged(int tag) &&
    {
        m_tag = tag;
        return std::move(*this);
    }

    int tag() const { return m_tag; }
    double duration() const { return m_motion->duration(); }
    Motion& motion() { return *m_motion; }

private:
    std::unique_ptr<Motion> m_motion;
    int m_tag = kNoTag;
};

} // namespace engine
