/*
 * Turns file names into full paths and passes music and effects on to an optional sound device.
 * Every file asked for goes through `locate`, so a missing one is logged with or without a device.
 * The tune's name, pause flag and volume are also kept here, so that they can be answered while
 * `m_device` is null.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace engine {
namespace {

std::string locate(std::string_view file)
{
    std::string path = files().fullPath(file);
    if (path.empty())
        logMissing("sound", file);
    return path;
}

} // namespace

Audio::Audio(bool useDevice) : m_device(useDevice ? SoundDevice::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::preloadMusic(std::string_view file)
{
    locate(file);
}

void Audio::playMusic(std::string_view file, bool loop)
{
    // Copied before `stopMusic` clears `m_musicFile`, because `file` may be a view of that very
    // string, as in `playMusic(musicFile(), true)`.
    std::string name(file);
    stopMusic();
    const std::string path = locate(name);
    if (path.empty())
        return;
    if (m_device) {
        auto tune = Decoder::open(path);
        if (!tune)
            return logMissing("sound", name, "cannot be decoded");
        m_device->music().play(std::move(tune), loop);
    }
    // Set only once the tune could be opened, so after a failure the name stays empty and
    // `isMusicPlaying` is false.
    m_musicFile = std::move(name);
    // A pause left over from the last tune would otherwise keep this one silent.
    resumeMusic();
}

void Audio::stopMusic(bool)
{
    m_musicFile.clear();
    if (m_device)
        m_device->music().play(nullptr, false);
}

void Audio::pauseMusic()
{
    m_musicPaused = true;
    if (m_device)
        m_device->music().setPaused(true);
}

void Audio::resumeMusic()
{
    m_musicPaused = false;
    if (m_device)
        m_device->music().setPaused(false);
}

bool Audio::isMusicPlaying() const
{
    // Without a device nothing reports an end, so even a tune that does not loop counts as playing
    // until it is paused or stopped.
    return !m_musicFile.empty() && !m_musicPaused && !(m_device && m_device->music().hasEnded());
}

void Audio::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_device)
        m_device->music().setVolume(m_musicVolume);
}

void Audio::preloadEffect(std::string_view file)
{
    if (const std::string path = locate(file); m_device && !path.empty())
        m_device->preloadEffect(path);
}

int Audio::playEffect(std::string_view file, bool loop)
{
    // The id is used up, and the observer told, even if the file turns out to be missing or there
    // is no device.
    ++m_lastEffectId;
    if (m_observer)
        m_observer(file);
    if (const std::string path = locate(file); m_device && !path.empty())
        m_device->playEffect(path, loop, m_lastEffectId);
    return m_lastEffectId;
}

void Audio::stopEffect(int id)
{
    if (m_device)
        m_device->stopEffect(id);
}

void Audio::stopAllEffects()
{
    if (m_device)
        m_device->stopAllEffects();
}

void Audio::setEffectsVolume(float volume)
{
    if (m_device)
        m_device->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
}

} // namespace engine
