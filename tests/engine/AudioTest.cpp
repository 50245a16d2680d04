/*
 * Tests decoding, music streaming and the audio device with tones that ffmpeg encodes into a
 * temporary folder, so ffmpeg must be installed. Decoded samples are compared with toneAt, the
 * same 440 Hz sine worked out for each sample, and worstDeviation gives the largest error as a
 * share of the tone's level. The device tests choose an SDL driver through the environment before
 * they create an Audio.
 */
#include "engine/Engine.h"
#include "engine/audio/MusicStream.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

constexpr std::size_t kToneSamples = kSampleRate / 2 * kSampleChannels;
constexpr double kToneLevel = 0.5 * 32768;

/// What the tone should be at an interleaved sample. Its period divides its length, so it loops smoothly.
double toneAt(std::size_t sample)
{
    // Left and right samples alternate, so samples 6 and 7 both belong to time step 3; the
    // division must stay an integer one.
    return kToneLevel * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(sample / 2) / kSampleRate);
}

double worstDeviation(std::span<const std::int16_t> samples, double volume = 1)
{
    double worst = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(samples[i] - volume * toneAt(i)));
    // Measured against the full tone level whatever the volume is, so 0.1 at half volume allows a
    // fifth of the played level.
    return worst / kToneLevel;
}

class Sound : public Test {
protected:
    /// Half a second, in mono, in the format of the name's extension.
    std::string encodeTone(const std::string& name)
    {
        const std::string path = m_folder.path() / name;
        const std::string tone = "'aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=0.5'";
        EXPECT_EQ(std::system(("ffmpeg -nostdin -v error -f lavfi -i " + tone + " -b:a 64k '" + path + "'").c_str()),
                  0);
        return path;
    }

    LogCapture m_log;
    TempFolder m_folder;
    Files m_files{{m_folder.path()}, {}};
};

TEST_F(Sound, EveryFormatDecodesFromItsFirstSampleAtFullLevel)
{
    for (const char* name : {"tone.mp3", "tone.m4a", "tone.ogg"}) {
        const auto decoder = Decoder::open(encodeTone(name));
        ASSERT_TRUE(decoder) << name;
        const auto samples = decoder->readAll();
        // Encoders may pad the sound, so the length has some leeway. Stopping here on a short
        // result also keeps first() within the samples.
        ASSERT_NEAR(samples.size(), kToneSamples, 2048) << name;
        EXPECT_LT(worstDeviation(std::span(samples).first(kToneSamples / 2)), 0.2) << name;
    }
}

TEST_F(Sound, MusicLoopsWithoutAGapOrEndsInSilence)
{
    const std::string tune = encodeTone("tune.mp3");
    // Three lengths of the tone take the loop across its seam twice.
    std::vector<std::int16_t> heard(3 * kToneSamples);
    MusicStream music;
    music.play(Decoder::open(tune), true);
    music.setVolume(0.5f);
    for (std::size_t start = 0; start < heard.size(); start += 2048) {
        const auto buffer = std::span(heard).subspan(start, std::min<std::size_t>(2048, heard.size() - start));
        music.setPaused(true);
        // A paused fill must write silence without moving the tune on; otherwise a buffer's worth
        // would be skipped each time and the comparison with the tone would fail.
        music.fill(buffer);
        ASSERT_THAT(buffer, Each(0));
        music.setPaused(false);
        music.fill(buffer);
    }
    EXPECT_LT(worstDeviation(heard, 0.5), 0.1);

    music.play(Decoder::open(tune), false);
    music.fill(heard);
    EXPECT_TRUE(music.hasEnded());
    EXPECT_TRUE(std::ranges::all_of(std::span(heard).subspan(kToneSamples), [](int sample) { return sample == 0; }));
}

TEST_F(Sound, MissingAndDamagedFilesAreLoggedByNameAndTheRestPlays)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    encodeTone("good.mp3");
    std::filesystem::resize_file(encodeTone("cut.m4a"), 900);
    m_folder.write("empty.ogg", "");
    m_folder.write("text.mp3", std::string(5000, 'x'));
    Audio device(true);
    for (const char* name : {"gone.mp3", "cut.m4a", "empty.ogg", "text.mp3"}) {
        device.preloadEffect(name);
        device.playEffect(name);
        // One entry for both calls: playing a file whose preload failed must not report it again.
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr(name)));
        device.playMusic(name, true);
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr(name)));
        EXPECT_FALSE(device.isMusicPlaying());
    }
    device.playMusic("good.mp3", true);
    for (int moreThanTheVoices = 0; moreThanTheVoices < 100; ++moreThanTheVoices)
        device.playEffect("good.mp3");
    EXPECT_TRUE(device.isMusicPlaying());
    EXPECT_THAT(m_log.takeMissing(), IsEmpty());
    EXPECT_EQ(m_log.countLogged("No sound device"), 0);
}

TEST_F(Sound, WithoutADeviceThereIsOneLogLineAndAllElseWorks)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    m_folder.write("tune.mp3", "never decoded");
    Audio silent(true);
    silent.playMusic("tune.mp3", true);
    silent.stopEffect(silent.playEffect("tune.mp3"));
    // Without a device the state is still kept: music counts as playing until it is paused.
    EXPECT_TRUE(silent.isMusicPlaying());
    silent.pauseMusic();
    EXPECT_FALSE(silent.isMusicPlaying());
    EXPECT_EQ(m_log.countLogged(""), 1);
}

} // namespace
