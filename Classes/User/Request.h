#pragma once

#include <string>
#include <string_view>

/// Builds the address of one request: a path segment for each key and each value, and then the signature. Without a
/// base address, while the server's is not known, nothing is sent.
class Request {
public:
    Request(int id, std::string baseUrl, std::string_view path);

    /// The value is sent as it is; free text must be encoded first.
    Request& with(std::string_view key, const std::string& value);
    Request& with(std::string_view key, int value);
    /// The device identifier, by which the server knows the player.
    Request& withPlayer(std::string_view key = "username");
    /// A value that the signature does not cover.
    Request& withUnsigned(std::string_view key, int value);

    /// Signs the values followed by the signing text.
    void send();
    /// The same, with the request's number after the signing text.
    void sendSignedWithId();
    void sendUnsigned();

private:
    void sendSigned(const std::string& suffix);
    void append(std::string_view key, const std::string& value);

    int m_id;
    std::string m_url;
    std::string m_signedValues;
};
