#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSampleChannels = 2;

/// Reads an mp3, m4a, ogg or wav file a little at a time, as interleaved stereo samples without the encoder's padding.
class Decoder {
public:
    /// Null if the file holds no sound.
    static std::unique_ptr<Decoder> open(const std::string& path);
    ~Decoder();

    /// Returns how many samples it wrote, which is fewer than asked for only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    std::vector<std::int16_t> readAll();
    bool rewind();

private:
    struct Stream;

    std::string m_path;
    std::unique_ptr<Stream> m_stream;
    std::vector<std::int16_t> m_block;
    std::size_t m_used = 0;
};

} // namespace engine
