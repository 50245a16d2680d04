#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

namespace engine {

/// A motion made of two functions: `read` notes a value of the node as a pass starts, and `write` sets the node from
/// that value and the progress. `opposite`, if given, makes the reversed action.
template <class Read, class Write>
class FunctionTween : public Tween<FunctionTween<Read, Write>> {
public:
    FunctionTween(float seconds, Read read, Write write, std::function<Action()> opposite = {})
        : Tween<FunctionTween>(seconds), m_read(read), m_write(std::move(write)), m_opposite(std::move(opposite))
    {
    }

    std::unique_ptr<Motion> reversed() const override
    {
        return m_opposite ? m_opposite().motion().clone() : this->clone();
    }
    void start(Node& target) override { m_from = std::invoke(m_read, target); }
    void update(Node& target, float progress) override { m_write(target, m_from, progress); }

private:
    Read m_read;
    Write m_write;
    std::function<Action()> m_opposite;
    std::invoke_result_t<Read, Node&> m_from{};
};

/// A motion that depends on the progress alone.
template <class Write>
Action tween(float seconds, Write write, std::function<Action()> opposite = {})
{
    return FunctionTween(
        seconds, [](Node&) { return 0; }, [write = std::move(write)](Node& node, int, float t) { write(node, t); },
        std::move(opposite));
}

} // namespace engine
