#pragma once

#include "engine/base/Service.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SoundDevice;

/// Music and sound effects. Without a sound device everything here is silent, but missing files are still logged.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool useDevice = false);
    ~Audio();

    /// Music is decoded while it plays, so this only looks for the file.
    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    /// A stopped tune holds no memory, whatever `release` says.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// As given to `playMusic`; empty once stopped.
    const std::string& musicFile() const { return m_musicFile; }
    /// 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return m_musicVolume; }

    /// Decodes it off the main thread.
    void preloadEffect(std::string_view file);
    /// Returns an id for `stopEffect`, which is never 0.
    int playEffect(std::string_view file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    /// Lets a test hear which effects are played.
    void setEffectObserver(std::function<void(std::string_view file)> observer) { m_observer = std::move(observer); }

private:
    std::unique_ptr<SoundDevice> m_device;
    std::function<void(std::string_view)> m_observer;
    std::string m_musicFile;
    float m_musicVolume = 1;
    bool m_musicPaused = false;
    int m_lastEffectId = 0;
};

inline Audio& audio()
{
    return Audio::instance();
}

} // namespace engine
