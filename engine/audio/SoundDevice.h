#pragma once

#include "engine/audio/MusicStream.h"
#include "engine/base/Worker.h"

#include <array>
#include <map>

namespace engine {

/// The sound card, with one tune and a number of effects playing on it. Files are named by their full paths.
class SoundDevice {
public:
    /// Null, and logged, if there is none.
    static std::unique_ptr<SoundDevice> open();
    ~SoundDevice();

    MusicStream& music() { return m_music; }

    void preloadEffect(const std::string& path);
    /// With every voice busy, the oldest effect makes way.
    void playEffect(const std::string& path, bool loop, int id);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

private:
    class Effect;
    struct Voice {
        int id = 0;
        bool loops = false;
    };

    Effect& effect(const std::string& path);
    int freeVoice() const;

    MusicStream m_music;
    std::array<Voice, 24> m_voices;
    std::map<std::string, std::unique_ptr<Effect>> m_effects;
    Worker m_preloader;
};

} // namespace engine
