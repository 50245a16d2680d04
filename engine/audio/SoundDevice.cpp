/*
 * Plays effects on SDL_mixer's channels and feeds it music through a hook. Each entry of
 * `m_voices` describes the effect last started on the channel of the same index, even after it has
 * finished. An effect is decoded once and stays in `m_effects` under its path as long as the
 * device lives. `preloadEffect` only gets that decoding done early, on the worker.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kEveryVoice = -1;

void fillWithMusic(void* music, Uint8* bytes, int count)
{
    // SDL counts in bytes: 1024 stereo frames arrive as 4096 bytes, which are 2048 samples.
    static_cast<MusicStream*>(music)->fill({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

/// ALSA, where SDL uses it, prints a page of its own about a missing sound card.
void hushAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so the program need not link to ALSA; where it is not loaded, this
    // finds null and does nothing.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::ignore);
}

} // namespace

/// Decoded by whichever thread wants it first: the preloader, or the game if it cannot wait.
class SoundDevice::Effect {
public:
    explicit Effect(std::string path) : m_path(std::move(path)) {}

    /// Null if the file holds no sound.
    Mix_Chunk* chunk()
    {
        // Whoever comes second waits here until the first has finished, so neither sees a
        // half-decoded effect. A failed decode is not tried again, and is logged once.
        std::call_once(m_decoded, [this] { decode(); });
        return m_samples.empty() ? nullptr : &m_chunk;
    }

private:
    void decode()
    {
        if (const auto decoder = Decoder::open(m_path))
            m_samples = decoder->readAll();
        if (m_samples.empty())
            logMissing("sound", m_path, "cannot be decoded");
        // The chunk points into `m_samples`, which therefore must not change after this.
        m_chunk.abuf = reinterpret_cast<Uint8*>(m_samples.data());
        m_chunk.alen = static_cast<Uint32>(std::span(m_samples).size_bytes());
        m_chunk.volume = MIX_MAX_VOLUME;
    }

    std::string m_path;
    std::once_flag m_decoded;
    std::vector<std::int16_t> m_samples;
    Mix_Chunk m_chunk{};
};

std::unique_ptr<SoundDevice> SoundDevice::open()
{
    hushAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSampleChannels, kBufferFrames, nullptr, 0) != 0) {
        logInfo(std::string("No sound device, so the game is silent (") + SDL_GetError() + ").");
        // SDL counts the starts of a subsystem, so only one that succeeded is undone.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<SoundDevice>();
    // SDL_mixer starts with 8 channels, fewer than there are voices.
    Mix_AllocateChannels(static_cast<int>(device->m_voices.size()));
    Mix_HookMusic(fillWithMusic, &device->m_music);
    return device;
}

SoundDevice::~SoundDevice()
{
    // The hook is removed and the mixer closed before the members are destroyed, because its
    // thread reads `m_music` and the effects' samples.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::Effect& SoundDevice::effect(const std::string& path)
{
    auto& known = m_effects[path];
    // Held by pointer, so the reference stays good while other effects are added. The preloader's
    // job relies on that.
    if (!known)
        known = std::make_unique<Effect>(path);
    return *known;
}

void SoundDevice::preloadEffect(const std::string& path)
{
    // The capture calls `effect` here and not on the worker, so the map is used by the calling
    // thread alone.
    m_preloader.run([wanted = &effect(path)] { wanted->chunk(); });
}

int SoundDevice::freeVoice() const
{
    if (const int idle = Mix_GroupAvailable(kEveryVoice); idle >= 0)
        return idle;
    // False sorts before true, so a looping effect gives way only if all of them loop; among
    // equals the lowest id, the earliest started, goes. With 5 looping and 7 and 9 not, 7 makes
    // way.
    const auto oldest =
        std::ranges::min_element(m_voices, {}, [](Voice voice) { return std::pair(voice.loops, voice.id); });
    return static_cast<int>(oldest - m_voices.begin());
}

void SoundDevice::playEffect(const std::string& path, bool loop, int id)
{
    Mix_Chunk* chunk = effect(path).chunk();
    if (!chunk)
        return;
    const int voice = freeVoice();
    m_voices[voice] = {id, loop};
    // Playing on a busy channel cuts off what was there. A loop count of -1 repeats without end,
    // and 0 plays once.
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SoundDevice::stopEffect(int id)
{
    // An effect that lost its voice to a newer one is no longer found, so its old id cannot stop
    // the newcomer.
    if (const auto voice = std::ranges::find(m_voices, id, &Voice::id); voice != m_voices.end())
        Mix_HaltChannel(static_cast<int>(voice - m_voices.begin()));
}

void SoundDevice::stopAllEffects()
{
    Mix_HaltChannel(kEveryVoice);
}

void SoundDevice::setEffectsVolume(float volume)
{
    // `MIX_MAX_VOLUME` is 128, so 0.5 becomes 64.
    Mix_Volume(kEveryVoice, static_cast<int>(volume * MIX_MAX_VOLUME));
}

} // namespace engine
