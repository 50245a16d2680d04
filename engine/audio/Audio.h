#pragma once

#include "engine/base/Service.h"

#include <string_view>

namespace engine {

/// Music and sound effects. Without a sound device everything here is silent.
class Audio : public Service<Audio> {
public:
    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    /// `release` also frees the decoded tune.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// 0 to 1.
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    /// Returns an id for `stopEffect`, which is never 0.
    int playEffect(std::string_view file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
};

inline Audio& audio()
{
    return Audio::instance();
}

} // namespace engine
