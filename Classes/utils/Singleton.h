#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <source_location>
#include <string_view>

/// Writes where an expectation failed to the log. The game goes on.
void logAssertion(std::string_view function, std::source_location where = std::source_location::current());
/// The same, naming `line` of the file.
void logAssertion(std::string_view function, int line, std::source_location where = std::source_location::current());

// The lines that the log names for a misused single instance, wherever they stand in this file, so that the reports of
// every build read alike.
namespace SingletonLogLine {
enum : int { MissingInstance = 12, SecondInstance = 19, NoneToDestroy = 25 };
}

/// Base of the objects that the launch makes once. It never makes one itself, and misuse is only logged.
template <class T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    /// Null before the launch.
    static T* getInstance()
    {
        if (!ms_Instance)
            logAssertion("getInstance", SingletonLogLine::MissingInstance);
        return static_cast<T*>(ms_Instance);
    }

protected:
    CSingleton()
    {
        if (ms_Instance)
            logAssertion("CSingleton", SingletonLogLine::SecondInstance);
        ms_Instance = this;
    }
    ~CSingleton()
    {
        if (!ms_Instance)
            logAssertion("~CSingleton", SingletonLogLine::NoneToDestroy);
        ms_Instance = nullptr;
    }

private:
    static inline CSingleton* ms_Instance = nullptr;
};

/// Gives static variables their first values back when the application ends, so that a test can start another game in
/// the same process. Define one below them: `const ResetWithGame reset{g_count, Screen::m_nType};`
class ResetWithGame {
public:
    template <class... T>
    explicit ResetWithGame(T&... variables)
    {
        (watch(variables), ...);
    }

    static void resetAll();

private:
    template <std::copyable T>
    static void watch(T& variable)
    {
        add([&variable, first = variable] { variable = first; });
    }
    template <class T>
    static void watch(std::unique_ptr<T>& instance)
    {
        add([&instance] { instance.reset(); });
    }
    static void add(std::function<void()> reset);
};

/// For the `getInstance` of the objects that nobody makes beforehand. They end with the application too.
template <class T>
T* madeOnFirstUse(std::unique_ptr<T>& slot)
{
    static const ResetWithGame reset{slot};
    if (!slot)
        slot = std::make_unique<T>();
    return slot.get();
}
