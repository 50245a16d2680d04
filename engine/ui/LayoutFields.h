#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TextOutline {
    Color color;
    float width = 0;
};

// Each throws `LayoutError` if the value has another shape.
void readValue(const Json::Value& json, bool& value);
void readValue(const Json::Value& json, int& value);
void readValue(const Json::Value& json, float& value);
void readValue(const Json::Value& json, std::string& value);
void readValue(const Json::Value& json, Vec2& value);
void readValue(const Json::Value& json, Size& value);
void readValue(const Json::Value& json, Color& value);
void readValue(const Json::Value& json, Slice& value);
void readValue(const Json::Value& json, TextOutline& value);

template <class T>
T valueOf(const Json::Value& json)
{
    T value{};
    readValue(json, value);
    return value;
}

/// The fields of one JSON object. It remembers which were asked for, so that the others can be refused.
class LayoutFields {
public:
    explicit LayoutFields(const Json::Value& object);

    template <class T>
    std::optional<T> find(std::string_view name)
    {
        const Json::Value& json = take(name);
        try {
            return json.isNull() ? std::nullopt : std::optional(valueOf<T>(json));
        } catch (const LayoutError& error) {
            throw LayoutError(std::string(name) + ": " + error.what());
        }
    }
    template <class T>
    T get(std::string_view name, T fallback = {})
    {
        return find<T>(name).value_or(fallback);
    }
    std::string text(std::string_view name) { return get<std::string>(name); }
    /// `words` names the enumeration's values in order; the first is the default.
    template <class Enum>
    Enum choice(std::string_view name, std::initializer_list<std::string_view> words)
    {
        return static_cast<Enum>(indexOfWord(name, words));
    }
    /// An absent list is empty.
    const Json::Value& list(std::string_view name);
    /// Null if absent.
    const Json::Value& take(std::string_view name);

    void refuseTheRest() const;

private:
    int indexOfWord(std::string_view name, std::initializer_list<std::string_view> words);

    const Json::Value& m_object;
    std::vector<std::string_view> m_taken;
};

} // namespace engine
