/*
 * Writes failed expectations to the log and keeps the list of resets that give static variables
 * their first values back.
 */
#include "utils/Singleton.h"

#include "Prelude.h"

namespace {

// Made on first use, since static ResetWithGame objects elsewhere may register before this file's
// own statics exist. In a deque, a running reset stays in place while another is added.
std::deque<std::function<void()>>& resets()
{
    static std::deque<std::function<void()>> all;
    return all;
}

} // namespace

void logAssertion(std::string_view function, std::source_location where)
{
    logAssertion(function, static_cast<int>(where.line()), where);
}

void logAssertion(std::string_view function, int line, std::source_location where)
{
    logError(formatText("%s function:%s line:%d", where.file_name(), std::string(function).c_str(), line));
}

void ResetWithGame::add(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void ResetWithGame::resetAll()
{
    // By index, because a destructor may add to the list.
    for (std::size_t i = 0; i < resets().size(); ++i)
        resets()[i]();
}
