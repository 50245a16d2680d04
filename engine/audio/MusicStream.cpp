/*
 * Passes a tune from the game to the sound device's thread: `play` swaps it under the mutex that
 * `fill` holds while decoding, so a decoder is never destroyed in the middle of a read.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>

namespace engine {

void MusicStream::play(std::unique_ptr<Decoder> tune, bool loop)
{
    const std::scoped_lock lock(m_mutex);
    m_tune = std::move(tune);
    m_loop = loop;
}

bool MusicStream::hasEnded() const
{
    const std::scoped_lock lock(m_mutex);
    return !m_tune;
}

void MusicStream::fill(std::span<std::int16_t> samples)
{
    std::ranges::fill(samples, 0);
    const std::scoped_lock lock(m_mutex);
    if (!m_tune || m_paused)
        return;

    auto rest = samples.subspan(m_tune->read(samples));
    // Repeats because a looping tune may be shorter than the buffer. A count of 0 means no loop, a
    // failed rewind or nothing to read; dropping the tune then ends the loop and makes `hasEnded`
    // true.
    while (m_tune && !rest.empty()) {
        const std::size_t count = m_loop && m_tune->rewind() ? m_tune->read(rest) : 0;
        rest = rest.subspan(count);
        if (count == 0)
            m_tune.reset();
    }
    const float volume = m_volume;
    for (std::int16_t& sample : samples)
        sample = static_cast<std::int16_t>(sample * volume);
}

} // namespace engine
