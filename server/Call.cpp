/*
 * Turns the still encoded values of a request into checked numbers, texts and player ids, and
 * computes signatures. The readers go through raw, which refuses a missing key, and they throw a
 * Refusal rather than return a bad value. Texts are decoded before they are checked, while numbers
 * are parsed exactly as sent.
 */
#include "server/Call.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace server {
namespace {

// The whole text has to be a number in the base: from_chars reports empty and overflowing input,
// the end check catches "12a", and the minus test refuses even "-0".
int parseNumber(std::string_view text, int base)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end || text.starts_with('-'))
        throw Refusal::BadRequest;
    return value;
}

std::string decode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // Both hex digits must be present: in "a%4" the sign is at 1, and 1 + 2 reaches the size
        // 3, so it is refused.
        if (i + 2 >= text.size())
            throw Refusal::BadRequest;
        decoded += static_cast<char>(parseNumber(text.substr(i + 1, 2), 16));
        i += 2;
    }
    return decoded;
}

} // namespace

const std::string& Call::raw(const std::string& key) const
{
    const auto found = values.find(key);
    if (found == values.end())
        throw Refusal::BadRequest;
    return found->second;
}

std::string Call::text(const std::string& key, std::size_t longest) const
{
    std::string decoded = decode(raw(key));
    // The byte is taken as unsigned so that the bytes of UTF-8 letters, 0x80 and up, are not
    // negative and mistaken for controls.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7f; };
    if (decoded.empty() || decoded.size() > longest || std::ranges::any_of(decoded, isControl))
        throw Refusal::BadRequest;
    return decoded;
}

int Call::number(const std::string& key, int lowest, int highest) const
{
    const int value = parseNumber(raw(key), 10);
    if (value < lowest || value > highest)
        throw Refusal::BadRequest;
    return value;
}

std::string Call::device(const std::string& key) const
{
    constexpr std::size_t longestDevice = 128;
    return text(key, longestDevice);
}

int Call::player(const std::string& key) const
{
    // Database::number gives 0 when no row matches.
    const int id = database.number("SELECT id FROM players WHERE device = ?", {device(key)});
    if (id == 0)
        throw Refusal::UnknownPlayer;
    return id;
}

std::string Call::signature(const std::string& text, std::string_view suffix) const
{
    const std::string whole = std::string(text).append(signingText).append(suffix);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(whole.data(), whole.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");

    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < length; ++i)
        hex += {digits[digest[i] >> 4], digits[digest[i] & 15]};
    return hex;
}

} // namespace server
