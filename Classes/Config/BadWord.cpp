/*
 * Checks words against two separate sources: a table compiled into the program, searched for as
 * substrings, and a list read by Init, compared as whole words.
 */
#include "Config/BadWord.h"

#include "Prelude.h"

#include <tinyxml.h>

namespace {

constexpr const char* kWordFile = "desxml/badword.xml";

constexpr std::string_view kBannedTerms[]{
#include "BannedTerms.inc"
};
// Stops the build when the included table's size changes, so this number must change with it.
static_assert(std::size(kBannedTerms) == 3540);

} // namespace

std::span<const std::string_view> BadWord::bannedTerms()
{
    return kBannedTerms;
}

void BadWord::Init()
{
    if (!files().exists(kWordFile))
        return;

    TiXmlDocument document;
    document.Parse(files().read(kWordFile).value_or("").c_str(), nullptr, TIXML_ENCODING_UTF8);
    // Only the first group is sought by name. Its later siblings are read whatever they are
    // called.
    for (auto* group = document.FirstChildElement("dict"); group; group = group->NextSiblingElement()) {
        for (auto* word = group->FirstChildElement("key"); word; word = word->NextSiblingElement()) {
            if (const char* text = word->GetText())
                m_vecWords.emplace_back(text);
        }
    }
}

// The text must not be null, because its length is measured here.
bool BadWord::CheckBakWord(const char* text) const
{
    const std::string_view name = text;
    return std::ranges::any_of(kBannedTerms, [name](auto term) { return name.find(term) != name.npos; });
}

bool BadWord::IsExistBagWord(std::string word) const
{
    return std::ranges::find(m_vecWords, word) != m_vecWords.end();
}
