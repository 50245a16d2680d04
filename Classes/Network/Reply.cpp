/*
 * Parses a reply once, in the constructor, and then reads it through helpers that check a member's
 * type before they convert it, since the JSON library throws on a wrong one. They all go through
 * `memberOf`, which gives a shared null for a missing member, so its result can be passed on
 * without a check.
 */
#include "Network/Reply.h"

#include <json/reader.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

constexpr int kDeepestNesting = 32;

std::optional<int> toInteger(const Json::Value& value)
{
    if (!value.isNull() && !value.isBool() && !value.isNumeric())
        return std::nullopt;
    // Null counts as 0 and true as 1. The range is tested on the double, because casting one such
    // as 3000000000 to int would be undefined.
    const double number = value.asDouble();
    if (number >= INT_MIN && number <= INT_MAX)
        return static_cast<int>(number);
    return std::nullopt;
}

/// Null if the text is not JSON.
Json::Value parse(const char* text)
{
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kDeepestNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        if (Json::Value root; reader->parse(text, text + std::strlen(text), &root, nullptr))
            return root;
    } catch (const Json::Exception&) {
        // This is how the reader reports nesting beyond the limit.
    }
    return {};
}

} // namespace

const Json::Value& memberOf(const Json::Value& object, const char* key)
{
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

int intOf(const Json::Value& object, const char* key)
{
    return toInteger(memberOf(object, key)).value_or(0);
}

std::optional<int> exactIntOf(const Json::Value& object, const char* key)
{
    const Json::Value& member = memberOf(object, key);
    // Shuts out null and bools, which `toInteger` would accept as 0 or 1.
    return member.isNumeric() ? toInteger(member) : std::nullopt;
}

std::string textOf(const Json::Value& object, const char* key)
{
    const Json::Value& member = memberOf(object, key);
    return member.isString() ? member.asString() : std::string();
}

const Json::Value& arrayOf(const Json::Value& object, const char* key)
{
    const Json::Value& member = memberOf(object, key);
    return member.isArray() ? member : Json::Value::nullSingleton();
}

Reply::Reply(const char* text)
{
    Json::Value root = parse(text);
    if (!root.isObject())
        return;
    // A missing "ErrorId" is null and becomes 0, a success. One that is text gives no value, so
    // the reply does not count as succeeded.
    m_error = toInteger(root["ErrorId"]);
    m_data = std::move(root["Data"]);
}
