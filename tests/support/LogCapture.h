#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

/// Keeps what is logged for as long as it lives. Errors are printed as well.
class LogCapture {
public:
    LogCapture() : m_previous(engine::setLogSink([this](auto level, const auto& line) { keep(level, line); })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink(m_previous); }

    /// The assets and layout children that could not be had since the last call.
    std::vector<std::string> takeMissing()
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_missing, {});
    }
    /// How many lines of any level hold the text.
    int countLogged(std::string_view text) const
    {
        const std::scoped_lock lock(m_mutex);
        return static_cast<int>(
            std::ranges::count_if(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
    }

private:
    void keep(engine::LogLevel level, const std::string& line)
    {
        const std::scoped_lock lock(m_mutex);
        m_lines.push_back(line);
        if (level == engine::LogLevel::Missing && std::ranges::find(m_missing, line) == m_missing.end())
            m_missing.push_back(line);
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%s\n", line.c_str());
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_missing;
    engine::LogSink m_previous;
};
