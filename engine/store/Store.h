#pragma once

#include "engine/base/Service.h"

#include <string>
#include <string_view>

namespace engine {

/// The saved values, read from memory. A value written as one type can be read as another. All writes of a frame
/// reach the disk together or not at all.
class Store : public Service<Store> {
public:
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// The runtime calls this at the end of every frame.
    void commit();
};

inline Store& store()
{
    return Store::instance();
}

} // namespace engine
