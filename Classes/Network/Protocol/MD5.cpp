/*
 * Computes the digest over input that arrives in pieces of any size. `update` collects bytes in a
 * block of 64 and mixes each full block into the four state words. `digest` pads a copy of the
 * object and reads the result from that copy's state, which leaves the original open for more
 * input.
 */
#include "Network/Protocol/MD5.h"

#include <bit>
#include <cmath>
#include <istream>
#include <span>

namespace {

constexpr int kSteps = 64;
constexpr int kRotations[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const auto kSines = [] {
    std::array<std::uint32_t, kSteps> sines{};
    for (int step = 0; step < kSteps; ++step)
        sines[step] = static_cast<std::uint32_t>(std::abs(std::sin(step + 1.0)) * 0x1p32);
    return sines;
}();

struct Mix {
    std::uint32_t bits;
    int word;
};

// Picks the mixing function for the step's round and the word of the block to use. Each round
// visits all 16 words in its own order: the second starts with (5 * 16 + 1) % 16 = 1, then takes
// 6.
Mix mixAt(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    switch (step / 16) {
    case 0:
        return {(b & c) | (~b & d), step};
    case 1:
        return {(d & b) | (~d & c), (5 * step + 1) % 16};
    case 2:
        return {b ^ c ^ d, (3 * step + 5) % 16};
    default:
        return {c ^ (b | ~d), 7 * step % 16};
    }
}

} // namespace

void MD5::update(const void* bytes, std::size_t length)
{
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), length)) {
        // `m_length` counts all bytes so far, so its remainder by 64 is the next free place in the
        // block.
        m_block[m_length++ % kBlockSize] = byte;
        if (m_length % kBlockSize == 0)
            digestBlock();
    }
}

void MD5::update(std::istream& stream)
{
    std::array<char, 1024> buffer;
    // A short last read sets the stream's fail state but still delivers bytes, so the test is on
    // the count.
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0)
        update(buffer.data(), static_cast<std::size_t>(stream.gcount()));
}

void MD5::digestBlock()
{
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < kBlockSize; ++i)
        words[i / 4] |= std::uint32_t{m_block[i]} << (i % 4 * 8);

    auto [a, b, c, d] = m_state;
    for (int step = 0; step < kSteps; ++step) {
        const Mix mix = mixAt(step, b, c, d);
        // Needs the old `a`, so it has to come before the four words move along.
        const std::uint32_t sum = a + mix.bits + kSines[step] + words[mix.word];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[step / 16][step % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

MD5::Digest MD5::digest() const
{
    MD5 padded = *this;
    const auto append = [&](std::uint8_t byte) { padded.update(&byte, 1); };
    append(0x80);
    while (padded.m_length % kBlockSize != kBlockSize - sizeof m_length)
        append(0);
    // Takes the length from this object, as that of `padded` has grown. For 3 bytes of input the
    // padding is 0x80 and 52 zeros, up to byte 56, and then 24 as the number of bits, lowest byte
    // first.
    for (std::size_t i = 0; i < sizeof m_length; ++i)
        append(static_cast<std::uint8_t>((m_length * 8) >> (i * 8)));

    Digest digest;
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(padded.m_state[i / 4] >> (i % 4 * 8));
    return digest;
}

std::string MD5::toString() const
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest())
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}
