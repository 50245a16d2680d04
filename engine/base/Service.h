#pragma once

#include <cassert>
#include <utility>

namespace engine {

/// Base of the engine's one-of-a-kind objects. The newest living one is the instance, so a test can make its own.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return s_current != nullptr; }
    static T& instance()
    {
        assert(s_current && "no Runtime is alive");
        return static_cast<T&>(*s_current);
    }

protected:
    Service() : m_previous(std::exchange(s_current, this)) {}
    ~Service() { s_current = m_previous; }

private:
    static inline Service* s_current = nullptr;
    Service* m_previous;
};

} // namespace engine
