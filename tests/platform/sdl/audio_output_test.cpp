/*
 * Plays generated square waves through SDL_mixer on the dummy driver and measures what comes out.
 * A test writes a tone, loads it, clears the monitor's statistics, plays it and waits in real time
 * until enough samples have been mixed. Other tests count the channels in use, read a recording
 * back through SDL, or run with no audio device at all.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "headless_view.h"
#include "platform/log.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/wav_writer.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using namespace std::chrono_literals;

// A stereo square wave of the given amplitude (full scale 1).
std::filesystem::path writeTone(const std::filesystem::path& dir, float amplitude, float seconds) {
    std::filesystem::path file = dir / "tone.wav";
    WavWriter wav(file, 44100, 2);
    // 0.2 seconds give 8820 frames, and each frame adds two equal samples, left and right.
    auto frames = static_cast<std::size_t>(44100 * seconds);
    // An amplitude of 0.25 becomes 8191, as the cast drops the fraction of 8191.75.
    auto level = static_cast<std::int16_t>(amplitude * 32767.0f);
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        // The sign changes every 50 frames, so a period is 100 frames and the tone is 441 Hz.
        std::int16_t s = (i / 50) % 2 == 0 ? level : static_cast<std::int16_t>(-level);
        samples.insert(samples.end(), {s, s});
    }
    // The count is in samples, both channels included, and not in frames.
    wav.write(samples.data(), samples.size());
    return file;
}

// The SDL system is declared before the output, so it is up before the device is opened and goes
// down after the output is gone.
struct AudioFixture : ::testing::Test {
    SdlSystem system{true};
    SdlAudioOutput output;
    testing::TemporaryDirectory dir;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open device.
        ASSERT_TRUE(output.available()) << "the dummy audio driver is missing";
    }

    // Waits (in real time: the dummy driver mixes at the device's pace) until
    // the mixer has gone past the clip's end.
    MixStatistics mixFor(std::chrono::milliseconds length) {
        // Two samples per frame: 300 ms ask for 2 * 44100 * 300 / 1000 = 26460. The count goes on
        // from the last resetStatistics, so a caller clears the statistics just before playing.
        std::uint64_t wanted = 2 * 44100 * static_cast<std::uint64_t>(length.count()) / 1000;
        // The three extra seconds end the wait if the mixer stalls. The statistics are then
        // returned as they stand, so a caller has to check them.
        auto give_up = std::chrono::steady_clock::now() + length + 3s;
        while (output.monitor().statistics().samples < wanted &&
               std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(10ms);
        }
        return output.monitor().statistics();
    }
};

// Volumes and number of plays for a tone of amplitude 0.25, with the peak expected in the mix as a
// fraction of full scale.
struct Loudness {
    const char* name;
    float master;
    float volume;
    int plays;
    float peak;
    friend void PrintTo(const Loudness& c, std::ostream* os) { *os << c.name; }
};

class LoudnessTest : public AudioFixture, public ::testing::WithParamInterface<Loudness> {};

TEST_P(LoudnessTest, MixedOutputFollowsTheVolumes) {
    const Loudness& l = GetParam();
    AudioClipRef tone = output.load(writeTone(dir.path(), 0.25f, 0.2f), "tone.wav");
    ASSERT_NE(tone, nullptr);
    output.setMasterVolume(l.master);
    // Cleared after the volume is set and before the first play, so nothing mixed earlier counts.
    output.monitor().resetStatistics();
    for (int i = 0; i < l.plays; ++i) {
        output.play(*tone, l.volume);
    }
    MixStatistics mixed = mixFor(300ms);
    ASSERT_GT(mixed.samples, 0u);
    EXPECT_NEAR(mixed.peak, l.peak, 0.02f);
    if (l.peak == 0.0f) {
        // Muted means samples of exactly zero, which the tolerance on the peak alone would not
        // show.
        EXPECT_EQ(mixed.nonSilentSamples, 0u);
    } else {
        // The tone has 2 * 8820 = 17640 samples, and half of them is enough here, which leaves
        // room for timing.
        EXPECT_GT(mixed.nonSilentSamples, 2u * 44100 / 10);
        // A square wave's RMS equals its peak while it sounds. With 0.2 of 0.3 seconds sounding it
        // falls to about 0.82 of the peak, still well over half, while a lone click would stay far
        // below.
        EXPECT_GT(mixed.rms, l.peak / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(AudioOutput, LoudnessTest,
                         ::testing::Values(Loudness{"Full", 1.0f, 1.0f, 1, 0.25f},
                                           Loudness{"HalfClipVolume", 1.0f, 0.5f, 1, 0.125f},
                                           Loudness{"HalfMaster", 0.5f, 1.0f, 1, 0.125f},
                                           Loudness{"MasterMuted", 0.0f, 1.0f, 1, 0.0f},
                                           Loudness{"ClipMuted", 1.0f, 0.0f, 1, 0.0f},
                                           Loudness{"TwoAtOnceAddUp", 1.0f, 1.0f, 2, 0.5f},
                                           // Eight at once would be twice full scale.
                                           Loudness{"EightAtOnceHeldUnderTheCeiling", 1.0f, 1.0f,
                                                    8, 0.891f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AudioFixture, OverlappingPlaysDoNotCutEachOther) {
    // Two seconds outlast the loop, so the first play is still sounding when the channels are
    // counted.
    AudioClipRef tone = output.load(writeTone(dir.path(), 0.01f, 2.0f), "tone.wav");
    ASSERT_NE(tone, nullptr);
    for (int i = 0; i < 32; ++i) {
        output.play(*tone, 1.0f);
    }
    // Passing -1 asks SDL_mixer for the number of playing channels. By default it has only 8, so
    // 32 plays at once need more to have been allocated.
    EXPECT_EQ(Mix_Playing(-1), 32);
}

TEST_F(AudioFixture, RecordingIsAWavOfTheMix) {
    AudioClipRef tone = output.load(writeTone(dir.path(), 0.25f, 0.2f), "tone.wav");
    ASSERT_NE(tone, nullptr);
    std::filesystem::path recording = dir.path() / "mix.wav";
    ASSERT_TRUE(output.monitor().record(recording, 44100, 2));
    output.monitor().resetStatistics();
    output.play(*tone, 1.0f);
    mixFor(300ms);
    // Recording has to stop before the file is read back.
    output.monitor().stopRecording();

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(recording.string().c_str(), &format, &bytes, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(format.freq, 44100);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    int peak = 0;
    // The length is in bytes and a sample takes two.
    for (Uint32 i = 0; i < length / 2; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    SDL_FreeWAV(bytes);
    // 2 bytes * 2 channels * 44100 / 5 = 35280 bytes, the 0.2 seconds of the tone.
    EXPECT_GE(length, 2u * 2 * 44100 / 5);
    EXPECT_NEAR(peak / 32768.0f, 0.25f, 0.02f);
}

TEST(AudioOutput, WithoutADeviceWarnsAndStaysSilent) {
    SdlSystem system{true};
    testing::TemporaryDirectory dir;
    // Has to exist before the output, whose constructor gives the warning checked below.
    CapturedLog log;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    SdlAudioOutput output;
    // SDL hints hold for the whole process, so the dummy driver is put back at once for the tests
    // that run later.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(output.available());
    const std::vector<std::string> warnings = log.texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no audio device"), std::string::npos) << warnings[0];
    AudioClipRef tone = output.load(writeTone(dir.path(), 0.25f, 0.5f), "tone.wav");
    ASSERT_NE(tone, nullptr) << "clips still load";
    EXPECT_NEAR(tone->lengthSeconds, 0.5f, 0.01f);
    // Nothing is checked after these two calls: getting through them without a device is the test.
    output.setMasterVolume(0.5f);
    output.play(*tone, 1.0f);
}

}  // namespace
}  // namespace beatpad
