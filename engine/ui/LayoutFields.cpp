/*
 * Reads typed values out of JSON and throws at the first that does not fit. The `readValue`
 * overloads build on each other: a size is read as a pair and a pair as two floats, so the number
 * check covers those too. `LayoutFields` notes the names it is asked for, so `refuseTheRest` has
 * to come after the last field is read.
 */
#include "engine/ui/LayoutFields.h"

#include <algorithm>

namespace engine {
namespace {

/// No sound layout comes near it, and sums and products of such numbers stay finite.
constexpr double kLargestNumber = 1e9;

void expect(bool holds, std::string_view what)
{
    if (!holds)
        throw LayoutError("expected " + std::string(what));
}

bool isSoundNumber(const Json::Value& json)
{
    // NaN fails the comparison and is refused. The limit also makes the rounded number fit a
    // 32-bit int.
    return json.isNumeric() && std::abs(json.asDouble()) <= kLargestNumber;
}

void expectList(const Json::Value& json, Json::ArrayIndex length)
{
    expect(json.isArray() && json.size() == length, "a list of " + std::to_string(length));
}

} // namespace

void readValue(const Json::Value& json, bool& value)
{
    expect(json.isBool(), "true or false");
    value = json.asBool();
}

void readValue(const Json::Value& json, int& value)
{
    expect(isSoundNumber(json), "a number");
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    value = static_cast<int>(std::lround(json.asDouble()));
}

void readValue(const Json::Value& json, float& value)
{
    expect(isSoundNumber(json), "a number");
    value = json.asFloat();
}

void readValue(const Json::Value& json, std::string& value)
{
    expect(json.isString(), "a text");
    value = json.asString();
}

void readValue(const Json::Value& json, Vec2& value)
{
    expectList(json, 2);
    value = {valueOf<float>(json[0]), valueOf<float>(json[1])};
}

void readValue(const Json::Value& json, Size& value)
{
    const auto pair = valueOf<Vec2>(json);
    value = {pair.x, pair.y};
}

void readValue(const Json::Value& json, Color& value)
{
    const auto color = Color::parse(valueOf<std::string>(json));
    expect(color.has_value(), "a colour");
    value = *color;
}

void readValue(const Json::Value& json, Slice& value)
{
    expectList(json, 4);
    value = {valueOf<float>(json[0]), valueOf<float>(json[1]), valueOf<float>(json[2]), valueOf<float>(json[3])};
}

void readValue(const Json::Value& json, TextOutline& value)
{
    expectList(json, 2);
    value = {valueOf<Color>(json[0]), valueOf<float>(json[1])};
}

// Keeps a reference, so the JSON must outlive this object.
LayoutFields::LayoutFields(const Json::Value& object) : m_object(object)
{
    expect(object.isObject(), "an object");
}

const Json::Value& LayoutFields::take(std::string_view name)
{
    // Noted even if the field is absent. Just the view is stored, so the name's characters must
    // outlive this object, as those of a literal do.
    m_taken.push_back(name);
    const Json::Value* found = m_object.find(name.data(), name.data() + name.size());
    // A field written as null thus reads like a missing one and gets its default.
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& LayoutFields::list(std::string_view name)
{
    const Json::Value& json = take(name);
    if (!json.isNull() && !json.isArray())
        throw LayoutError(std::string(name) + ": expected a list");
    return json;
}

int LayoutFields::indexOfWord(std::string_view name, std::initializer_list<std::string_view> words)
{
    // Needs at least one word, since the first is the fallback.
    const auto word = get(name, std::string(*words.begin()));
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        throw LayoutError(std::string(name) + ": unknown word \"" + word + '"');
    // The position becomes the enum value: with left, center, right, the word "center" gives 1.
    return static_cast<int>(found - words.begin());
}

void LayoutFields::refuseTheRest() const
{
    for (const std::string& name : m_object.getMemberNames()) {
        // A misspelt name ends up here instead of silently leaving its field at the default.
        if (std::ranges::find(m_taken, name) == m_taken.end())
            throw LayoutError("unknown field \"" + name + '"');
    }
}

} // namespace engine
