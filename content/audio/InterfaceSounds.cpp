/*
 * Builds three clips by one pattern: a fresh track that doesn't wrap, layers mixed into it, then
 * Finish at the shared effect loudness. Gains here thus balance the layers against each other.
 * Each track has to outlast its last note's hold plus release, or the tail is cut.
 */
#include "content/audio/Clips.h"

#include "content/audio/GameSounds.h"
#include "content/audio/Synth.h"

namespace Clips {
using namespace Synth;

// A short, high sine blip that drops in pitch over a soft body and a breath of noise.
std::vector<float> Button() {
    Track track(0.06, false);
    // The fixed seed gives the same noise on every run.
    Noise noise(0xB0770Au);
    // glideFrom is a ratio: the pitch starts at 1.6 * 1500 = 2400 Hz and falls to 1500 in 4 ms.
    Render(track, Note{.wave = &Waves().sine,
                       .hold = 0.003,
                       .frequency = 1500,
                       .attack = 0.0008f,
                       .decay = 0.01f,
                       .sustain = 0,
                       .release = 0.03f,
                       .glideFrom = 1.6f,
                       .glideTime = 0.004f});
    Render(track, Note{.wave = &Waves().sine,
                       .hold = 0.003,
                       .frequency = 620,
                       .gain = 0.6f,
                       .attack = 0.001f,
                       .decay = 0.015f,
                       .sustain = 0,
                       .release = 0.04f});
    Render(track, Burst{.length = 0.012, .gain = 0.25f, .decay = 0.002f, .highpass = 800, .lowpass = 6000}, noise);
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// Two short low buzzes of slightly mistuned square waves: "no".
std::vector<float> NotEnoughVC() {
    // A buzz lasts 0.12 + 0.03 = 0.15 s, which leaves 30 ms of silence before the next; the second
    // ends at 0.33 s, inside the track.
    constexpr double GAP = 0.18;
    Track track(0.37, false);
    for (int buzz = 0; buzz < 2; ++buzz) {
        // The pair beats at 116.5 - 110 = 6.5 Hz, which roughens the buzz.
        for (float hz : {110.0f, 116.5f}) {
            Render(track, Note{.wave = &Waves().square,
                               .start = buzz * GAP,
                               .hold = 0.12,
                               .frequency = hz,
                               .gain = 0.5f,
                               .attack = 0.004f,
                               .release = 0.03f,
                               .cutoff = 2500});
        }
    }
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// A soft sine that rises quickly and dies away: a bubble popping.
std::vector<float> PopUp() {
    Track track(0.14, false);
    // Rises from 0.45 * 650 = 292.5 Hz; the 25 ms glide outlasts the 10 ms hold, so the pitch
    // still climbs during the release.
    Render(track, Note{.wave = &Waves().sine,
                       .hold = 0.01,
                       .frequency = 650,
                       .attack = 0.002f,
                       .decay = 0.045f,
                       .sustain = 0,
                       .release = 0.11f,
                       .glideFrom = 0.45f,
                       .glideTime = 0.025f});
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

} // namespace Clips
