#pragma once

#include <string>
#include <string_view>

std::string ConvertToStr(int value);

/// The upper-case digit of a value from 0 to 15.
unsigned char ToHex(unsigned char value);
/// The value of a digit or letter; 0 for anything else.
unsigned char FromHex(unsigned char digit);
/// For one segment of a path. A space becomes "+".
std::string UrlEncode(const std::string& text);
/// A "%" without two characters after it is kept.
std::string UrlDecode(const std::string& text);

/// A host name or numeric address, with or without a port, and nothing else.
bool isHostAndPort(std::string_view text);
/// The base address of the application on the server at "host:port".
std::string applicationUrl(const std::string& hostAndPort);
/// The base address of the address server.
std::string GetURL();
/// The text that the game and its server mix into their digests. Never log it.
std::string signingText();
