/*
 * Answers reads from m_values, the saved values held in memory as text, which is why a number or a
 * bool can be read back as another type. The typed setters all end in setString(), which notes a
 * changed value both in m_values and in m_unsaved. commit() hands m_unsaved to the SaveFile as one
 * write and empties it on success. A store without a SaveFile works the same way, but commit()
 * just forgets the pending values.
 */
#include "engine/store/Store.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/store/SaveFile.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

} // namespace

Store::Store() = default;

// load() runs while m_values is initialised, so m_file must stay declared before m_values in the
// class.
Store::Store(const std::filesystem::path& folder) : m_file(std::make_unique<SaveFile>(folder)), m_values(m_file->load())
{
    if (m_file->wasSetAside())
        m_problems.push_back(Problem::SetAside);
}

Store::~Store()
{
    // After a failed commit() the flag is false though m_unsaved still holds values; raising it
    // again gives them one last try.
    m_changed = !m_unsaved.empty();
    commit();
}

const std::string* Store::find(std::string_view key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

int Store::getInt(std::string_view key, int fallback) const
{
    const std::string* text = find(key);
    if (!text)
        return fallback;
    return *text == kTrue ? 1 : toInt(*text);
}

std::int64_t Store::getInt64(std::string_view key, std::int64_t fallback) const
{
    const std::string* text = find(key);
    if (!text)
        return fallback;
    return *text == kTrue ? 1 : toInt64(*text);
}

bool Store::getBool(std::string_view key, bool fallback) const
{
    return getFloat(key, fallback) != 0;
}

float Store::getFloat(std::string_view key, float fallback) const
{
    const std::string* text = find(key);
    if (!text)
        return fallback;
    return *text == kTrue ? 1 : toFloat(*text);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const
{
    const std::string* text = find(key);
    return text ? *text : std::string(fallback);
}

void Store::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void Store::setInt64(std::string_view key, std::int64_t value)
{
    setString(key, std::to_string(value));
}

void Store::setBool(std::string_view key, bool value)
{
    setString(key, value ? kTrue : kFalse);
}

void Store::setFloat(std::string_view key, float value)
{
    // Without an exponent, so that it can be read as a whole number too.
    std::array<char, 64> text;
    // The longest float in fixed form fits in 64 characters. 1e10 becomes "10000000000" rather
    // than "1e+10". No terminator is written, so the length comes from written.ptr.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    setString(key, {text.data(), written.ptr});
}

void Store::setString(std::string_view key, std::string_view value)
{
    // Setting a value that is already there causes no disk write.
    if (const std::string* text = find(key); text && *text == value)
        return;
    m_values[std::string(key)] = value;
    m_unsaved[std::string(key)] = value;
    m_changed = true;
}

// What could not be written is tried again with the next change, so the disk never holds a later frame without it.
void Store::commit()
{
    if (!std::exchange(m_changed, false))
        return;
    if (!m_file || m_file->write(m_unsaved))
        m_unsaved.clear();
    else
        reportUnwritable();
}

void Store::reportUnwritable()
{
    // The flag is never lowered, so a store reports this once, even if writes succeed again in
    // between.
    if (std::exchange(m_reportedUnwritable, true))
        return;
    logError("The save cannot be written; it keeps its last good state.");
    m_problems.push_back(Problem::CannotWrite);
}

std::optional<Store::Problem> Store::takeProblem()
{
    if (m_problems.empty())
        return std::nullopt;
    const Problem first = m_problems.front();
    m_problems.erase(m_problems.begin());
    return first;
}

} // namespace engine
