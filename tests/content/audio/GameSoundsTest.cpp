#include "content/audio/GameSounds.h"
#include "content/audio/Loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Synthesized once for the whole suite: the music alone is a million frames.
const std::vector<std::shared_ptr<const AudioClip>>& Clips() {
    static const auto clips = GameSounds::SynthesizeAll();
    return clips;
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        peak = std::max(peak, std::fabs(clip.At(i)));
    return peak;
}
} // namespace

TEST(GameSoundsTest, EveryClipIsAudibleAndUnderThePeakCeiling) {
    const auto& names = GameSounds::Names();
    ASSERT_EQ(Clips().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const AudioClip& clip = *Clips()[i];
        EXPECT_EQ(clip.name, names[i]);
        ASSERT_GT(clip.FrameCount(), 0) << clip.name;
        // A NaN would fail both comparisons.
        const float peak = Peak(clip);
        // Storing a clip rounds each sample by up to half a 16-bit step.
        EXPECT_LE(peak, GameSounds::PEAK_CEILING + 0.5f / AudioClip::FULL_SCALE + 1e-6f) << clip.name;
        EXPECT_GE(peak, 0.05f) << clip.name;
        if (clip.name == GameSounds::MUSIC) continue;
        // An effect starts and ends at rest, so it never clicks in or out.
        for (float edge : {clip.At(0), clip.At(clip.samples.size() - 1)})
            EXPECT_LT(std::fabs(edge), 0.02f) << clip.name;
    }
    const auto shoot = GameSounds::Find(Clips(), "shoot");
    ASSERT_NE(shoot, nullptr);
    EXPECT_LT(shoot->Seconds(), 0.1);
}

// Loudness is what the ear compares, so the effects are balanced by it and not by their peaks: a quiet click next to
// a blaring fanfare was the fault this guards.
TEST(GameSoundsTest, EffectsAreEquallyLoudAndTheMusicSitsSixDecibelsUnder) {
    double quietest = 0, loudest = -200, music = 0, effectSum = 0;
    int effects = 0;
    for (const auto& clip : Clips()) {
        const double loudness = Loudness::Integrated(*clip);
        if (clip->name == GameSounds::MUSIC) {
            music = loudness;
            continue;
        }
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        effectSum += loudness;
        ++effects;
    }
    EXPECT_LE(loudest - quietest, 3.0) << "quietest " << quietest << " LUFS, loudest " << loudest << " LUFS";
    EXPECT_NEAR(effectSum / effects - music, 6.0, 1.0);
}

// A clip that stops while its sound is still going is heard as cut off: the last 30 ms must have died away.
TEST(GameSoundsTest, EveryEffectRingsOutBeforeItEnds) {
    constexpr int WINDOW = AudioClip::SAMPLE_RATE * 30 / 1000;
    constexpr double TAIL_BELOW_LOUDEST_DB = 20.0;
    for (const auto& clip : Clips()) {
        if (clip->name == GameSounds::MUSIC) continue;
        const int frames = clip->FrameCount();
        auto power = [&](int from) {
            double sum = 0;
            for (int i = 2 * from; i < 2 * std::min(from + WINDOW, frames); ++i)
                sum += static_cast<double>(clip->At(i)) * clip->At(i);
            return sum;
        };
        double loudest = 0;
        for (int from = 0; from + WINDOW <= frames; from += WINDOW / 2)
            loudest = std::max(loudest, power(from));
        const double tail = power(frames - WINDOW);
        EXPECT_LT(10 * std::log10(tail / loudest + 1e-30), -TAIL_BELOW_LOUDEST_DB) << clip->name;
    }
}

TEST(LoudnessTest, AFullScaleSineReadsAsBroadcastMetersDo) {
    // A 997 Hz sine at full scale in both channels reads +0.0 LUFS by the meter's definition (within its 0.1 dB
    // calibration); each halving of the amplitude takes 6 dB off.
    std::vector<float> sine(2 * AudioClip::SAMPLE_RATE);
    for (size_t i = 0; i < sine.size() / 2; ++i)
        sine[2 * i] = sine[2 * i + 1] =
            static_cast<float>(std::sin(2 * 3.141592653589793 * 997 * static_cast<double>(i) / 48000.0));
    // The K filter lifts 997 Hz by about 0.69 dB, which the -0.691 offset cancels; stereo adds 3 dB to one channel's
    // mean square of 0.5.
    EXPECT_NEAR(Loudness::Integrated(sine), 0.0, 0.2);
    for (float& s : sine)
        s *= 0.5f;
    EXPECT_NEAR(Loudness::Integrated(sine), -6.02, 0.2);
    EXPECT_EQ(Loudness::Integrated(std::vector<float>(1000, 0.0f)), Loudness::SILENT);
    EXPECT_EQ(Loudness::Integrated(std::span<const float>{}), Loudness::SILENT);
}

TEST(GameSoundsTest, MusicLoopsForTwentySecondsOrMoreWithoutASeam) {
    const auto music = GameSounds::Find(Clips(), GameSounds::MUSIC);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Seconds(), 20.0);
    // Across the seam the wave moves no more than it does in the few frames on either side. The neighbourhood is kept
    // tight because the noise of the drums makes larger ones jumpy; a tail dropped at the loop end is ten times over.
    constexpr int NEIGHBOURHOOD = 4;
    const int last = music->FrameCount() - 1;
    for (int channel = 0; channel < AudioClip::CHANNELS; ++channel) {
        auto at = [&](int frame) {
            return music->At(2 * static_cast<std::size_t>(frame) + static_cast<std::size_t>(channel));
        };
        float local = 0;
        for (int i = 1; i <= NEIGHBOURHOOD; ++i) {
            local = std::max(local, std::fabs(at(i) - at(i - 1)));
            local = std::max(local, std::fabs(at(last - i + 1) - at(last - i)));
        }
        EXPECT_LE(std::fabs(at(0) - at(last)), 2 * local) << "channel " << channel;
    }
}

TEST(GameSoundsTest, SynthesisIsDeterministic) {
    const auto again = GameSounds::Synthesize("shieldOpen");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->samples, GameSounds::Find(Clips(), "shieldOpen")->samples);
    EXPECT_EQ(GameSounds::Synthesize("noSuchSound"), nullptr);
    EXPECT_EQ(GameSounds::Find(Clips(), "noSuchSound"), nullptr);
}
