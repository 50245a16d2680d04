#pragma once

#include "utils/Singleton.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Keeps offensive and deceptive terms out of nicknames.
class BadWord : public CSingleton<BadWord> {
public:
    /// The built-in table, which the build expands from banned/stems.txt.
    static std::span<const std::string_view> bannedTerms();

    /// Reads the word list. Without its file the list stays empty.
    void Init();

    /// Whether a term of the built-in table occurs anywhere in the text. Bytes are compared and nothing is folded.
    bool CheckBakWord(const char* text) const;
    /// Whether the word list holds exactly this word.
    bool IsExistBagWord(std::string word) const;

private:
    std::vector<std::string> m_vecWords;
};
