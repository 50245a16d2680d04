#pragma once

#include "engine/audio/Decoder.h"

#include <atomic>
#include <mutex>

namespace engine {

/// The tune that is playing, decoded as the sound device asks for it. Only `fill` runs on the device's thread.
class MusicStream {
public:
    /// Null stops the music.
    void play(std::unique_ptr<Decoder> tune, bool loop);
    void setPaused(bool paused) { m_paused = paused; }
    void setVolume(float volume) { m_volume = volume; }
    bool hasEnded() const;

    /// Writes every sample: silence where there is no music.
    void fill(std::span<std::int16_t> samples);

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<Decoder> m_tune;
    bool m_loop = false;
    std::atomic<bool> m_paused = false;
    std::atomic<float> m_volume = 1;
};

} // namespace engine
