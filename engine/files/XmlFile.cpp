/*
 * Reads an XML asset, checks its depth and parses it. Whatever goes wrong on the way is logged and
 * leaves m_root null.
 */
#include "engine/files/XmlFile.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// Level 64 still passes; level 65 is refused.
constexpr int kMaxDepth = 64;

// The parser recurses once for each level, and has no limit of its own.
bool isNestedTooDeeply(std::string_view text)
{
    // Counts tags without parsing: "<a><b/></a>" goes 1, 2, 1, 0. Stray closing tags cannot take
    // the depth below 0 and so hide later levels.
    int depth = 0;
    for (std::size_t i = 0; i + 1 < text.size() && depth <= kMaxDepth; ++i) {
        const std::string_view pair = text.substr(i, 2);
        if (pair == "</" || pair == "/>")
            depth = std::max(depth - 1, 0);
        else if (pair[0] == '<' && pair != "<!" && pair != "<?")
            ++depth;
    }
    return depth > kMaxDepth;
}

} // namespace

XmlFile::XmlFile(std::string_view file)
{
    auto text = files().read(file);
    if (!text)
        return;
    // Kept as a member because the parser writes into this text and its elements point into it.
    m_text = std::move(*text);
    if (isNestedTooDeeply(m_text)) {
        logMissing("XML file", file, "nested too deeply");
        return;
    }
    try {
        m_document.parse<rapidxml::parse_validate_closing_tags>(m_text.data());
        m_root = m_document.first_node();
        if (!m_root)
            logMissing("XML file", file, "empty");
    } catch (const rapidxml::parse_error& error) {
        logMissing("XML file", file, error.what());
    }
}

} // namespace engine
