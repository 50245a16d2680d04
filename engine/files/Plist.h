#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A plist dictionary. Strings, numbers and booleans all read as text.
class Dictionary {
public:
    /// Empty, and logged, if the file is missing or damaged.
    static Dictionary load(std::string_view file);

    bool empty() const;
    bool contains(std::string_view key) const;
    /// Empty if there is no such key.
    const std::string& text(std::string_view key) const;
    float number(std::string_view key, float fallback = 0) const;
    bool flag(std::string_view key) const;
    /// Empty if there is no such key.
    const Dictionary& dictionary(std::string_view key) const;
    const std::map<std::string, Dictionary, std::less<>>& dictionaries() const { return m_dictionaries; }

private:
    friend struct PlistReader;

    std::map<std::string, std::string, std::less<>> m_texts;
    std::map<std::string, Dictionary, std::less<>> m_dictionaries;
};

} // namespace engine
