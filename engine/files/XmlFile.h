#pragma once

#include <rapidxml/rapidxml.hpp>

#include <string>
#include <string_view>

namespace engine {

using XmlElement = rapidxml::xml_node<>;

/// A parsed XML asset. Its elements live as long as it does.
class XmlFile {
public:
    explicit XmlFile(std::string_view file);

    /// Null, and logged, if the file is missing or malformed.
    const XmlElement* root() const { return m_root; }

private:
    std::string m_text;
    rapidxml::xml_document<> m_document;
    const XmlElement* m_root = nullptr;
};

} // namespace engine
