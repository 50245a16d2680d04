#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel {
    Debug,
    Info,
    Error,
    /// An asset or a layout child was asked for and could not be had. The test driver fails on these.
    Missing,
};

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Redirects the log and returns the previous sink. The empty sink writes all but debug lines to standard error.
LogSink setLogSink(LogSink sink);

/// May be called from any thread.
void logLine(LogLevel level, const std::string& line);
inline void logInfo(const std::string& line)
{
    logLine(LogLevel::Info, line);
}
inline void logError(const std::string& line)
{
    logLine(LogLevel::Error, line);
}
/// For example `logMissing("picture", "coin.png", "not a PNG")`.
void logMissing(std::string_view kind, std::string_view name, std::string_view reason = "not found");

} // namespace engine
