#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string_view>

namespace engine {

/// In design coordinates, y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Back = 6, Backspace, Enter, Other };

struct TouchHandlers {
    /// Returns whether the listener claims the touch; only then does it hear the rest.
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    /// A claimed touch goes no further down. Read after `began`, which may change it.
    bool swallows = false;
};

struct KeyHandlers {
    std::function<void(Key)> released = {};
    /// Typed UTF-8 text.
    std::function<void(std::string_view)> typed = {};
    /// The listeners below hear nothing. Read before the handler runs.
    bool swallows = false;
};

/// Belongs to a node, and hears while that node is on stage, hidden or not.
class InputListener : public Ref {
public:
    TouchHandlers touch;
    KeyHandlers keys;

    void remove() { m_removed = true; }
    bool isRemoved() const { return m_removed; }

private:
    bool m_removed = false;
};

} // namespace engine
