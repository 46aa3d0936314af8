#include "content/audio/Clips.h"

#include "content/audio/GameSounds.h"
#include "content/audio/Synth.h"

namespace Clips {
using namespace Synth;

// The classic two-note ding: a held B5, then an E6 that rings out, both square waves with an octave sparkle.
std::vector<float> Coin() {
    constexpr double SECOND_NOTE = 0.075;
    Track track(0.5, false);
    Render(track, Note{.wave = &Waves().square,
                       .hold = SECOND_NOTE - 0.005,
                       .frequency = MidiToHz(83),
                       .attack = 0.002f,
                       .release = 0.005f,
                       .cutoff = 6000});
    Render(track, Note{.wave = &Waves().square,
                       .start = SECOND_NOTE,
                       .hold = 0.02,
                       .frequency = MidiToHz(88),
                       .attack = 0.002f,
                       .decay = 0.16f,
                       .sustain = 0,
                       .release = 0.38f,
                       .cutoff = 6000});
    Render(track, Note{.wave = &Waves().sine,
                       .start = SECOND_NOTE,
                       .hold = 0.01,
                       .frequency = MidiToHz(100),
                       .gain = 0.3f,
                       .attack = 0.002f,
                       .decay = 0.07f,
                       .sustain = 0,
                       .release = 0.2f});
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// A muted "wah-wah-wah-waaah": three falling semitones, then a long note that wobbles and sags.
std::vector<float> GameOver() {
    constexpr double STEP = 0.26;
    // Long enough for the last note's release to ring out instead of being cut.
    Track track(1.75, false);
    for (int i = 0; i < 3; ++i) {
        Render(track, Note{.wave = &Waves().mellow,
                           .start = i * STEP,
                           .hold = STEP - 0.05,
                           .frequency = MidiToHz(67.0f - static_cast<float>(i)),
                           .attack = 0.03f,
                           .decay = 0.2f,
                           .sustain = 0.7f,
                           .release = 0.05f,
                           .cutoff = 1800});
    }
    Render(track, Note{.wave = &Waves().mellow,
                       .start = 3 * STEP,
                       .hold = 0.6,
                       .frequency = MidiToHz(64),
                       .attack = 0.03f,
                       .decay = 0.4f,
                       .sustain = 0.6f,
                       .release = 0.25f,
                       .cutoff = 1600,
                       .bend = -4,
                       .vibratoDepth = 0.014f,
                       .vibratoRate = 6,
                       .vibratoDelay = 0.1f});
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// A swell of noise through a band-pass sweeping upwards, with detuned rising partials that beat into a shimmer.
std::vector<float> ShieldOpen() {
    constexpr double LENGTH = 0.7;
    constexpr float SWEEP_FROM_HZ = 300;
    constexpr float SWEEP_TO_HZ = 5000;
    constexpr float DAMPING = 0.25f; // state-variable filter damping (1/Q): a narrow band makes the sweep heard
    Track track(LENGTH, false);
    Noise noise(0x5A1E1Du);
    float lowLeft = 0, bandLeft = 0, lowRight = 0, bandRight = 0;
    for (int i = 0; i < track.frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(track.frames);
        const float cutoff = SWEEP_FROM_HZ * std::pow(SWEEP_TO_HZ / SWEEP_FROM_HZ, t);
        const float f = 2.0f * std::sin(static_cast<float>(TWO_PI) * 0.5f * cutoff / RATE);
        // Swells up over the first 60% and dies away over the rest, quadratically so that it rings out softly.
        const float fall = 1.0f - (t - 0.6f) / 0.4f;
        const float level = t < 0.6f ? std::sin(t / 0.6f * 1.5707963f) : fall * fall;
        const float xLeft = noise.Next();
        const float xRight = noise.Next();
        lowLeft += f * bandLeft;
        bandLeft += f * (xLeft - lowLeft - DAMPING * bandLeft);
        lowRight += f * bandRight;
        bandRight += f * (xRight - lowRight - DAMPING * bandRight);
        track.Add(i, bandLeft * level * 0.5f, bandRight * level * 0.5f);
    }
    // Pairs a few hertz apart beat against each other; one of each pair on either side.
    constexpr std::array<std::pair<float, float>, 4> PARTIALS = {
        {{600, -0.5f}, {604, 0.5f}, {900, 0.5f}, {907, -0.5f}}};
    for (const auto& [hz, pan] : PARTIALS) {
        Render(track, Note{.wave = &Waves().sine,
                           .start = 0.05,
                           .hold = 0.4,
                           .frequency = hz,
                           .gain = 0.12f,
                           .pan = pan,
                           .attack = 0.25f,
                           .release = 0.22f,
                           .bend = 12});
    }
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// A low thud whose pitch drops at once, a few inharmonic partials for the metal, and a muffled burst of noise.
std::vector<float> ShieldHit() {
    Track track(0.4, false);
    Noise noise(0x5417u);
    Thump(track, 0, 0.8f, 220, 70, 0.03f, 0.09f, 0.38);
    constexpr std::array<float, 3> PARTIALS = {420, 687, 1130};
    for (size_t i = 0; i < PARTIALS.size(); ++i) {
        Render(track, Note{.wave = &Waves().sine,
                           .hold = 0.005,
                           .frequency = PARTIALS[i],
                           .gain = 0.2f - 0.05f * static_cast<float>(i),
                           .attack = 0.001f,
                           .decay = 0.06f,
                           .sustain = 0,
                           .release = 0.25f});
    }
    Render(track, Burst{.length = 0.08, .gain = 0.5f, .decay = 0.015f, .lowpass = 1500}, noise);
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// A tiny square "pew" falling from 1.5 kHz: 60 ms, since it repeats several times a second.
std::vector<float> Shoot() {
    Track track(0.065, false);
    Render(track, Note{.wave = &Waves().square,
                       .hold = 0.01,
                       .frequency = 700,
                       .attack = 0.001f,
                       .decay = 0.02f,
                       .sustain = 0,
                       .release = 0.05f,
                       .cutoff = 5000,
                       .glideFrom = 2.2f,
                       .glideTime = 0.02f});
    // A touch under the others: it repeats several times a second.
    constexpr double REPEAT_TRIM = -1.5;
    return Finish(track, GameSounds::EFFECT_LOUDNESS + REPEAT_TRIM, true);
}

// A block breaking: a dry crack of band-limited noise over a short falling knock, with a few bright grains after it.
std::vector<float> BlockBreak() {
    Track track(0.22, false);
    Noise noise(0xB10C4Bu);
    Render(track, Burst{.length = 0.05, .gain = 0.9f, .decay = 0.012f, .highpass = 1200, .lowpass = 7000}, noise);
    Thump(track, 0, 0.6f, 420, 150, 0.02f, 0.04f, 0.12);
    for (int grain = 0; grain < 3; ++grain) {
        Render(track,
               Burst{.start = 0.03 + 0.025 * grain,
                     .length = 0.03,
                     .gain = 0.35f - 0.08f * static_cast<float>(grain),
                     .pan = grain == 1 ? -0.4f : 0.4f,
                     .decay = 0.006f,
                     .highpass = 3000,
                     .lowpass = 9000},
               noise);
    }
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

// A brass pickup G4-C5-E5 into a held C major chord with vibrato, and bell sparkles over it.
std::vector<float> Celebrate() {
    constexpr double STEP = 0.1;
    constexpr double CHORD_AT = 3 * STEP;
    Track track(1.15, false);
    const Wavetable* brass = &Waves().mellow;
    constexpr std::array<int, 3> PICKUP = {67, 72, 76};
    for (size_t i = 0; i < PICKUP.size(); ++i) {
        Render(track, Note{.wave = brass,
                           .start = static_cast<double>(i) * STEP,
                           .hold = STEP - 0.015,
                           .frequency = MidiToHz(static_cast<float>(PICKUP[i])),
                           .attack = 0.012f,
                           .release = 0.02f,
                           .cutoff = 3500});
    }
    constexpr std::array<int, 3> CHORD = {79, 76, 72};
    for (size_t i = 0; i < CHORD.size(); ++i) {
        Render(track, Note{.wave = brass,
                           .start = CHORD_AT,
                           .hold = 0.55,
                           .frequency = MidiToHz(static_cast<float>(CHORD[i])),
                           .gain = i == 0 ? 1.0f : 0.55f,
                           .pan = i == 1 ? -0.4f : (i == 2 ? 0.4f : 0.0f),
                           .attack = 0.015f,
                           .decay = 0.3f,
                           .sustain = 0.75f,
                           .release = 0.25f,
                           .cutoff = 3500,
                           .vibratoDepth = 0.006f,
                           .vibratoDelay = 0.2f});
    }
    constexpr std::array<int, 4> SPARKLES = {96, 100, 103, 108};
    for (size_t i = 0; i < SPARKLES.size(); ++i) {
        Render(track, Note{.wave = &Waves().sine,
                           .start = CHORD_AT + static_cast<double>(i) * 0.08,
                           .hold = 0.005,
                           .frequency = MidiToHz(static_cast<float>(SPARKLES[i])),
                           .gain = 0.15f,
                           .pan = i % 2 ? 0.6f : -0.6f,
                           .attack = 0.001f,
                           .decay = 0.06f,
                           .sustain = 0,
                           .release = 0.2f});
    }
    return Finish(track, GameSounds::EFFECT_LOUDNESS, true);
}

} // namespace Clips
