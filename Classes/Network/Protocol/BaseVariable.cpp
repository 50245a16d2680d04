/*
 * Holds the text helpers behind the server addresses: hexadecimal digits, URL encoding and
 * decoding, a check of host and port, and the building of the base URL. `UrlEncode` and
 * `UrlDecode` rest on `ToHex` and `FromHex`. The address server's host and the signing text come
 * from `config/online.xml`, while the port is fixed here.
 */
#include "Network/Protocol/BaseVariable.h"

#include "Prelude.h"

namespace {

constexpr std::string_view kAddressServerPort = ":728";

std::string onlineSetting(std::string_view key)
{
    return Dictionary::load("config/online.xml").text(key);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHost(std::string_view host)
{
    constexpr std::size_t longestHost = 253;
    // A numeric address in square brackets. The search starts after the opening bracket, and the
    // first character outside the set must be the closing one at the end: index 4 in "[::1]".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return host.find_first_not_of("0123456789abcdefABCDEF:.", 1) == host.size() - 1;
    return !host.empty() && host.size() <= longestHost && isLetterOrDigit(host.front()) &&
           std::ranges::all_of(host, [](char c) { return isLetterOrDigit(c) || c == '.' || c == '-'; });
}

bool isPort(std::string_view port)
{
    return std::ranges::all_of(port, isDigit) && toInt(port) >= 1 && toInt(port) <= 65535;
}

} // namespace

std::string ConvertToStr(int value)
{
    return std::to_string(value);
}

unsigned char ToHex(unsigned char value)
{
    return value > 9 ? 'A' + value - 10 : '0' + value;
}

unsigned char FromHex(unsigned char digit)
{
    if (!isLetterOrDigit(digit))
        return 0;
    return isDigit(digit) ? digit - '0' : digit - (digit >= 'a' ? 'a' : 'A') + 10;
}

std::string UrlEncode(const std::string& text)
{
    std::string encoded;
    // Bytes are taken as unsigned, so that the high half of one above 127 is still a digit from 0
    // to 15: 0xE9 becomes "%E9". The text "a/b c" becomes "a%2Fb+c".
    for (const unsigned char byte : text) {
        if (isLetterOrDigit(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            encoded += byte;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += ToHex(byte >> 4);
            encoded += ToHex(byte & 15);
        }
    }
    return encoded;
}

std::string UrlDecode(const std::string& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, which is 'A', and both digits are then skipped.
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(FromHex(text[i + 1]) * 16 + FromHex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

bool isHostAndPort(std::string_view text)
{
    // The last colon splits, since a bracketed address has colons of its own: "[::1]:728" gives
    // "[::1]" and "728".
    const auto colon = text.rfind(':');
    return isHost(text) || (colon != text.npos && isHost(text.substr(0, colon)) && isPort(text.substr(colon + 1)));
}

std::string applicationUrl(const std::string& hostAndPort)
{
    // Without a host the rest of the address would be read as one.
    return hostAndPort.empty() ? "" : "http://" + hostAndPort + "/KWZRP/index.php";
}

std::string GetURL()
{
    return applicationUrl(onlineSetting("addressServerHost").append(kAddressServerPort));
}

std::string signingText()
{
    return onlineSetting("signingText");
}
