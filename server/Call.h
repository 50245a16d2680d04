#pragma once

#include "server/Database.h"

#include <climits>
#include <map>
#include <string_view>

namespace server {

/// The "ErrorId" of a refused request. Handlers throw these, which undoes whatever they had written.
enum class Refusal {
    BadRequest = 1,
    BadSignature = 2,
    NotAllowed = 3,
    /// The game answers this one by registering.
    UnknownPlayer = 4,
    ServerFailure = 5,
};

inline constexpr int kHeads = 6;
inline constexpr int kTopLadderLevel = 6;
inline constexpr int kTopVipLevel = 3;
inline constexpr int kLongestList = 200;

/// One request, as its handler sees it. The readers refuse a value that is missing or out of range.
struct Call {
    Database& database;
    std::int64_t now = 0;
    std::string_view signingText;
    /// The values by key, still encoded, as they were sent and signed.
    std::map<std::string, std::string> values = {};

    const std::string& raw(const std::string& key) const;
    /// Decoded: at least one byte, at most `longest`, and no control character.
    std::string text(const std::string& key, std::size_t longest) const;
    int number(const std::string& key, int lowest = 0, int highest = INT_MAX) const;
    std::string device(const std::string& key) const;
    /// The row in `players` of the device that the key names.
    int player(const std::string& key = "username") const;

    /// MD5, in lower-case hexadecimal, of the text, the signing text and the suffix.
    std::string signature(const std::string& text, std::string_view suffix = {}) const;
};

} // namespace server
