/*
 * Loads a plist into nested dictionaries and looks values up in them. Dictionary::load parses the
 * XML and PlistReader copies the names and values out, since the elements die with the XmlFile
 * when load returns. Look-ups do not fail: a missing key gives an empty value or the fallback, so
 * calls can be chained.
 */
#include "engine/files/Plist.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/XmlFile.h"

namespace engine {

struct PlistReader {
    static Dictionary read(const XmlElement& element)
    {
        Dictionary result;
        // A value is whatever element follows its key. Types not named here, such as arrays, are
        // left out, as is a key with nothing after it. Of two equal keys with text values, the
        // later wins.
        for (const XmlElement* key = element.first_node("key"); key; key = key->next_sibling("key")) {
            const XmlElement* value = key->next_sibling();
            const std::string_view type = value ? value->name() : "";
            if (type == "dict")
                result.m_dictionaries[key->value()] = read(*value);
            else if (type == "true" || type == "false")
                result.m_texts[key->value()] = type;
            else if (type == "string" || type == "integer" || type == "real")
                result.m_texts[key->value()] = value->value();
        }
        return result;
    }
};

Dictionary Dictionary::load(std::string_view file)
{
    const XmlFile xml(file);
    if (!xml.root())
        return {};
    // The dictionary may be the root itself or sit inside a plist element.
    const XmlElement* top =
        xml.root()->name() == std::string_view("dict") ? xml.root() : xml.root()->first_node("dict");
    if (!top) {
        logMissing("plist", file, "holds no dictionary");
        return {};
    }
    return PlistReader::read(*top);
}

bool Dictionary::empty() const
{
    return m_texts.empty() && m_dictionaries.empty();
}

bool Dictionary::contains(std::string_view key) const
{
    return m_texts.contains(key) || m_dictionaries.contains(key);
}

const std::string& Dictionary::text(std::string_view key) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? none : found->second;
}

float Dictionary::number(std::string_view key, float fallback) const
{
    // The fallback covers a missing key only; text that is no number gives 0.
    return m_texts.contains(key) ? toFloat(text(key)) : fallback;
}

bool Dictionary::flag(std::string_view key) const
{
    // So "true", "1" and "0.5" are set, while "false", "0" and a missing key are not.
    return text(key) == "true" || number(key) != 0;
}

const Dictionary& Dictionary::dictionary(std::string_view key) const
{
    static const Dictionary none;
    const auto found = m_dictionaries.find(key);
    return found == m_dictionaries.end() ? none : found->second;
}

} // namespace engine
