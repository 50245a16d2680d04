/*
 * Sends each line to one shared sink, or to standard error if that is empty, under a lock that
 * keeps lines from different threads apart.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, because the sink runs with the lock held and may itself log a line.
std::recursive_mutex sinkMutex;
LogSink currentSink;

} // namespace

LogSink setLogSink(LogSink sink)
{
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void logLine(LogLevel level, const std::string& line)
{
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else if (level != LogLevel::Debug)
        std::fprintf(stderr, "%s\n", line.c_str());
}

void logMissing(std::string_view kind, std::string_view name, std::string_view reason)
{
    // Gives, for example, `sound "hit.ogg": not found`.
    logLine(LogLevel::Missing, std::string(kind).append(" \"").append(name).append("\": ").append(reason));
}

} // namespace engine
