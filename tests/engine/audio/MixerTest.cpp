#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {
constexpr int RATE = Mixer::SAMPLE_RATE;
constexpr double TWO_PI = 6.283185307179586;

// A clip of `frames` frames of amplitude * sin(2 pi hz t), the same on both channels; steepest at its loop point.
std::shared_ptr<const AudioClip> Tone(double hz, int frames, float amplitude = 0.5f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(amplitude * std::sin(TWO_PI * hz * i / RATE));
        clip->samples.push_back(AudioClip::Quantize(value));
        clip->samples.push_back(AudioClip::Quantize(value));
    }
    return clip;
}

// What a clip holds for this level: the nearest 16-bit step.
float Stored(float value) {
    return AudioClip::ToFloat(AudioClip::Quantize(value));
}

std::shared_ptr<const AudioClip> Constant(float value, int frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(2 * frames, AudioClip::Quantize(value));
    return clip;
}

std::vector<float> Render(Mixer& mixer, int frames) {
    std::vector<float> out(2 * frames);
    mixer.Mix(out.data(), frames);
    return out;
}

int RisingZeroCrossings(const std::vector<float>& stereo) {
    int count = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++count;
    }
    return count;
}

float LargestStep(const std::vector<float>& stereo, size_t fromFrame, size_t toFrame) {
    float largest = 0;
    for (size_t f = std::max<size_t>(fromFrame, 1); f < toFrame; ++f) {
        largest = std::max(largest, std::fabs(stereo[2 * f] - stereo[2 * (f - 1)]));
    }
    return largest;
}

int PlayingVoice(Mixer& mixer, std::shared_ptr<const AudioClip> clip, float pitch, bool loop) {
    const int voice = mixer.AddVoice();
    mixer.SetClip(voice, std::move(clip));
    mixer.SetPitch(voice, pitch);
    mixer.SetLoop(voice, loop);
    mixer.Play(voice);
    return voice;
}
} // namespace

TEST(MixerTest, PitchScalesTheFrequencyAndTheSpeed) {
    constexpr double HZ = 1000;
    for (float pitch : {1.0f, 0.5f, 0.25f, 1.5f}) {
        Mixer mixer;
        const int voice = PlayingVoice(mixer, Tone(HZ, RATE), pitch, true);
        const auto out = Render(mixer, RATE);
        EXPECT_NEAR(RisingZeroCrossings(out), HZ * pitch, 2) << "pitch " << pitch;
        EXPECT_NEAR(mixer.GetPosition(voice), std::fmod(RATE * pitch, RATE), 1e-6) << "pitch " << pitch;
    }
}

TEST(MixerTest, LoopWrapsWithoutAClick) {
    // Three whole periods, so the wave runs on smoothly from the last frame into the first; a fractional pitch makes
    // every wrap land between frames. Across five wraps the output must stay on the ideal wave: a click, a held
    // frame or phase lost at the wrap all show as a miss far above the error of linear interpolation.
    constexpr double HZ = 30;
    constexpr float PITCH = 2.7f;
    Mixer mixer;
    PlayingVoice(mixer, Tone(HZ, RATE / 10), PITCH, true);
    const auto out = Render(mixer, RATE / 5);
    float worst = 0;
    for (int f = 0; f < RATE / 5; ++f) {
        const double ideal = 0.5 * std::sin(TWO_PI * HZ * PITCH * f / RATE);
        worst = std::max(worst, static_cast<float>(std::fabs(out[2 * f] - ideal)));
    }
    EXPECT_LT(worst, 1e-4f);
}

TEST(MixerTest, PitchGlideLowersTheFrequencyWindowByWindow) {
    constexpr int WINDOW = RATE / 10;
    Mixer mixer;
    const int voice = PlayingVoice(mixer, Tone(1000, RATE), 1, true);
    int previous = 1 << 30;
    for (int step = 0; step < 8; ++step) {
        const float pitch = 1.0f - 0.1f * static_cast<float>(step);
        mixer.SetPitch(voice, pitch);
        const int crossings = RisingZeroCrossings(Render(mixer, WINDOW));
        EXPECT_NEAR(crossings, 100 * pitch, 2) << "pitch " << pitch;
        EXPECT_LT(crossings, previous);
        previous = crossings;
    }
}

TEST(MixerTest, OutputNeverPassesFullScale) {
    Mixer mixer;
    std::vector<int> voices;
    voices.reserve(Mixer::MAX_VOICES);
    // Every voice at full volume on the same full-scale square wave, in phase: the worst sum there is.
    auto square = std::make_shared<AudioClip>();
    for (int i = 0; i < 4800; ++i)
        square->samples.insert(square->samples.end(), 2, AudioClip::Quantize((i / 60) % 2 ? -1.0f : 1.0f));
    for (int i = 0; i < Mixer::MAX_VOICES; ++i)
        voices.push_back(PlayingVoice(mixer, square, 1.0f + 0.01f * static_cast<float>(i), true));
    EXPECT_EQ(mixer.AddVoice(), -1);

    auto out = Render(mixer, 4800);
    // Restarting and stopping at full swing feeds the release tail on top of the sum.
    for (size_t i = 0; i < voices.size(); ++i)
        i % 2 ? mixer.Stop(voices[i]) : mixer.Play(voices[i]);
    const auto more = Render(mixer, 4800);
    out.insert(out.end(), more.begin(), more.end());
    for (float sample : out)
        ASSERT_LE(std::fabs(sample), 1.0f);

    // A lone voice under the limiter's threshold comes out untouched.
    Mixer quiet;
    PlayingVoice(quiet, Constant(0.5f, 100), 1, true);
    for (float sample : Render(quiet, 50))
        ASSERT_FLOAT_EQ(sample, Stored(0.5f));
}

TEST(MixerTest, ALoudSumIsBentBelowFullScaleNotCutOff) {
    // The level out for a steady sum of two voices, each playing half of it.
    auto levelFor = [](float sum) {
        Mixer mixer;
        PlayingVoice(mixer, Constant(sum / 2, 100), 1, true);
        PlayingVoice(mixer, Constant(sum / 2, 100), 1, true);
        return Render(mixer, 10)[8];
    };
    const float threshold = Mixer::LIMITER_THRESHOLD;
    // Just under the threshold, so that the clips' rounding cannot lift the sum over it.
    const float under = threshold - 0.001f;
    EXPECT_FLOAT_EQ(levelFor(under), 2 * Stored(under / 2)) << "transparent up to the threshold";
    EXPECT_NEAR(levelFor(threshold + 0.01f), threshold + 0.01f, 1e-4f) << "no kink where the bend starts";
    float previous = threshold;
    for (float sum : {0.9f, 1.0f, 1.3f, 1.9f}) {
        const float level = levelFor(sum);
        EXPECT_LT(level, sum) << sum;
        EXPECT_LT(level, 1.0f) << "only approaches full scale; sum " << sum;
        EXPECT_GT(level, previous) << "a louder sum stays louder; sum " << sum;
        previous = level;
    }
}

TEST(MixerTest, VolumeScalesItsVoiceAndIsHeldBetweenSilenceAndFull) {
    const std::pair<float, float> cases[] = {{1, 0.5f}, {0.5f, 0.25f}, {0, 0}, {2, 0.5f}, {-1, 0}};
    for (const auto& [volume, level] : cases) {
        Mixer mixer;
        const int voice = PlayingVoice(mixer, Constant(0.5f, 100), 1, true);
        mixer.SetVolume(voice, volume);
        const auto out = Render(mixer, 10);
        EXPECT_FLOAT_EQ(out[8], Stored(0.5f) * level / 0.5f) << "volume " << volume;
        EXPECT_FLOAT_EQ(out[9], Stored(0.5f) * level / 0.5f) << "volume " << volume;
    }
}

TEST(MixerTest, AdvanceMovesVoicesWithoutProducingSamples) {
    constexpr int HALF_SECOND = RATE / 2;
    struct Case {
        bool loop;
        float pitch;
        double seconds;
        bool isPlaying;
        double position;
    };
    const Case cases[] = {
        {false, 1, 0.3, true, 0.3 * RATE}, {false, 1, 0.6, false, HALF_SECOND}, {false, 0.5f, 0.6, true, 0.3 * RATE},
        {true, 1, 0.6, true, 0.1 * RATE},  {true, 2, 0.3, true, 0.1 * RATE},    {true, 0, 5.0, true, 0},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const int voice = PlayingVoice(mixer, Constant(0.1f, HALF_SECOND), c.pitch, c.loop);
        mixer.Advance(c.seconds);
        EXPECT_EQ(mixer.IsPlaying(voice), c.isPlaying) << c.loop << " " << c.pitch << " " << c.seconds;
        EXPECT_NEAR(mixer.GetPosition(voice), c.position, 1e-6) << c.loop << " " << c.pitch << " " << c.seconds;
    }
}

TEST(MixerTest, CutsFadeOutInsteadOfClicking) {
    Mixer mixer;
    const int voice = PlayingVoice(mixer, Constant(0.5f, RATE), 1, false);
    Render(mixer, 100);
    mixer.Stop(voice);
    // The cut decays over a few milliseconds: 20 ms later it is gone.
    auto out = Render(mixer, 960);
    EXPECT_GT(out[0], 0.45f);
    EXPECT_LT(LargestStep(out, 0, 960), 0.01f);
    EXPECT_LT(out[2 * 959], 0.001f);

    // Pitch 0 is silent too, yet the voice still counts as playing and holds its place.
    mixer.Play(voice);
    Render(mixer, 100);
    mixer.SetPitch(voice, 0);
    out = Render(mixer, 960);
    EXPECT_LT(LargestStep(out, 0, 960), 0.01f);
    EXPECT_LT(out[2 * 959], 0.001f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.GetPosition(voice), 100);
}

TEST(MixerTest, VoicesNeedAClipToPlayAndCanBeReused) {
    Mixer mixer;
    const int voice = mixer.AddVoice();
    mixer.Play(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));

    mixer.SetClip(voice, Constant(0.1f, 1000));
    mixer.Play(voice);
    mixer.Advance(0.01);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetClip(voice, Constant(0.2f, 1000));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.GetPosition(voice), 0);

    mixer.RemoveVoice(voice);
    mixer.Play(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.AddVoice(), voice);
}

TEST(MixerTest, ClipsAreOnlyFreedOnTheMainThread) {
    Mixer mixer;
    std::mutex deviceLock;
    mixer.SetLock([&] { deviceLock.lock(); }, [&] { deviceLock.unlock(); });
    std::atomic<bool> isRunning = true;
    std::thread audio([&] {
        std::vector<float> buffer(2 * 256);
        while (isRunning) {
            {
                std::lock_guard guard(deviceLock);
                mixer.Mix(buffer.data(), 256);
            }
            std::this_thread::yield();
        }
    });

    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> freedElsewhere = 0;
    std::atomic<int> freed = 0;
    const int voice = mixer.AddVoice();
    mixer.SetLoop(voice, true);
    constexpr int SWAPS = 200;
    for (int i = 0; i < SWAPS; ++i) {
        auto clip = std::shared_ptr<const AudioClip>(
            new AudioClip{"swap", std::vector<std::int16_t>(2 * 64, AudioClip::Quantize(0.1f))},
            [&](const AudioClip* c) {
                if (std::this_thread::get_id() != mainThread) ++freedElsewhere;
                ++freed;
                delete c;
            });
        mixer.SetClip(voice, std::move(clip));
        mixer.Play(voice);
        std::this_thread::yield();
    }
    mixer.RemoveVoice(voice);
    isRunning = false;
    audio.join();
    mixer.SetLock({}, {});
    EXPECT_EQ(freed, SWAPS);
    EXPECT_EQ(freedElsewhere, 0);
}

// Clips are stored in 16 bits: a level rounds to the nearest step, and anything past full scale stops at it instead
// of wrapping round to the other sign (a loud click).
TEST(AudioClipTest, StoringRoundsToTheNearestStepAndClipsAtFullScale) {
    const std::pair<float, std::int16_t> cases[] = {{0, 0},       {0.5f, 16384}, {-0.5f, -16384}, {1, 32767},
                                                    {-1, -32767}, {1.5f, 32767}, {-7, -32767},    {0.7f, 22937},
                                                    {1e-5f, 0},   {2e-5f, 1}};
    for (const auto& [level, stored] : cases)
        EXPECT_EQ(AudioClip::Quantize(level), stored) << level;
    for (float level : {0.1f, -0.33f, 0.7f, 0.999f})
        EXPECT_NEAR(AudioClip::ToFloat(AudioClip::Quantize(level)), level, 0.5f / AudioClip::FULL_SCALE) << level;
    const float stereo[] = {0.25f, -0.25f, 1.25f, -1.25f};
    const AudioClip clip = AudioClip::FromFloat("four", stereo);
    EXPECT_EQ(clip.name, "four");
    EXPECT_EQ(clip.FrameCount(), 2);
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{8192, -8192, 32767, -32767}));
}

TEST(MixerTest, AdvanceMovesEveryPlayingVoiceAndNoOther) {
    // All 32 voices, every third one stopped, the last one playing: each playing voice moves on, the others
    // stay at their start; one that ran out and plays again moves again.
    Mixer mixer;
    std::vector<int> voices;
    voices.reserve(Mixer::MAX_VOICES);
    for (int i = 0; i < Mixer::MAX_VOICES; ++i)
        voices.push_back(PlayingVoice(mixer, Constant(0.1f, RATE), 1, false));
    for (int i = 0; i < Mixer::MAX_VOICES; i += 3)
        mixer.Stop(voices[static_cast<std::size_t>(i)]);
    mixer.Advance(0.25);
    for (int i = 0; i < Mixer::MAX_VOICES; ++i) {
        const int voice = voices[static_cast<std::size_t>(i)];
        const bool isStopped = i % 3 == 0;
        EXPECT_EQ(mixer.IsPlaying(voice), !isStopped) << "voice " << i;
        EXPECT_NEAR(mixer.GetPosition(voice), isStopped ? 0 : 0.25 * RATE, 1e-6) << "voice " << i;
    }
    const int last = voices.back();
    mixer.Advance(1.0);
    EXPECT_FALSE(mixer.IsPlaying(last)) << "ran out";
    mixer.Play(last);
    mixer.Advance(0.5);
    EXPECT_TRUE(mixer.IsPlaying(last));
    EXPECT_NEAR(mixer.GetPosition(last), 0.5 * RATE, 1e-6);
    EXPECT_NEAR(mixer.GetPosition(voices[0]), 0, 1e-6) << "a stopped voice stays where it was";
}
