#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

/// The message digest of RFC 1321. Input may still be added after a digest has been taken.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    MD5() = default;
    MD5(const void* bytes, std::size_t length) { update(bytes, length); }
    explicit MD5(const std::string& text) { update(text); }
    explicit MD5(std::istream& stream) { update(stream); }

    void update(const void* bytes, std::size_t length);
    void update(const std::string& text) { update(text.data(), text.size()); }
    void update(std::istream& stream);
    void reset() { *this = MD5(); }

    Digest digest() const;
    /// 32 lower-case hexadecimal digits.
    std::string toString() const;

private:
    static constexpr std::size_t kBlockSize = 64;

    void digestBlock();

    std::array<std::uint32_t, 4> m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t m_length = 0;
    std::array<std::uint8_t, kBlockSize> m_block{};
};
