#include "content/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// Synthesized once for the whole suite: the music alone is a million frames.
const std::vector<std::shared_ptr<const AudioClip>>& Clips() {
    static const auto clips = GameSounds::SynthesizeAll();
    return clips;
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float sample : clip.samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}
} // namespace

TEST(GameSoundsTest, EveryClipIsAudibleAndWithinItsPeak) {
    const auto& names = GameSounds::Names();
    ASSERT_EQ(Clips().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const AudioClip& clip = *Clips()[i];
        EXPECT_EQ(clip.name, names[i]);
        ASSERT_GT(clip.FrameCount(), 0) << clip.name;
        const bool isMusic = clip.name == GameSounds::MUSIC;
        const float limit = isMusic ? GameSounds::MUSIC_PEAK : GameSounds::EFFECT_PEAK;
        // Normalized clips sit close to their limit; a NaN would fail both comparisons.
        const float peak = Peak(clip);
        EXPECT_LE(peak, limit + 1e-6f) << clip.name;
        EXPECT_GE(peak, limit * 0.3f) << clip.name;
        if (isMusic) continue;
        // An effect starts and ends at rest, so it never clicks in or out.
        for (float edge : {clip.samples.front(), clip.samples.back()})
            EXPECT_LT(std::fabs(edge), 0.02f) << clip.name;
    }
    const auto shoot = GameSounds::Find(Clips(), "shoot");
    ASSERT_NE(shoot, nullptr);
    EXPECT_LT(shoot->Seconds(), 0.1);
    EXPECT_LE(Peak(*shoot), 0.25f);
}

TEST(GameSoundsTest, MusicLoopsForTwentySecondsOrMoreWithoutASeam) {
    const auto music = GameSounds::Find(Clips(), GameSounds::MUSIC);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Seconds(), 20.0);
    // Across the seam the wave moves no more than it does in the few frames on either side. The neighbourhood is kept
    // tight because the noise of the drums makes larger ones jumpy; a tail dropped at the loop end is ten times over.
    constexpr int NEIGHBOURHOOD = 4;
    const auto& s = music->samples;
    const int last = music->FrameCount() - 1;
    for (int channel = 0; channel < AudioClip::CHANNELS; ++channel) {
        auto at = [&](int frame) { return s[2 * frame + channel]; };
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
