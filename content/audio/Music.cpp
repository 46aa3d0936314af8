#include "content/audio/Clips.h"

#include "content/audio/GameSounds.h"
#include "content/audio/Synth.h"

namespace Clips {
namespace {
using namespace Synth;

constexpr int MUSIC_BPM = 120;
constexpr double BEAT = 60.0 / MUSIC_BPM;
constexpr double EIGHTH = BEAT / 2;
constexpr double SIXTEENTH = BEAT / 4;
constexpr double BAR = 4 * BEAT;
constexpr int MUSIC_BARS = 12;
constexpr double LOOP_SECONDS = MUSIC_BARS * BAR;

struct Chord {
    int root;                 // bass note
    std::array<int, 3> tones; // close voicing around middle C, led smoothly from chord to chord

    bool operator==(const Chord&) const = default;
};
constexpr Chord C_MAJOR{36, {60, 64, 67}};
constexpr Chord G_MAJOR{43, {59, 62, 67}};
constexpr Chord A_MINOR{45, {60, 64, 69}};
constexpr Chord F_MAJOR{41, {60, 65, 69}};
// I-V-vi-IV twice, then vi-IV-I-V, whose V leads back into the I at the top of the loop.
constexpr std::array<Chord, MUSIC_BARS> PROGRESSION = {C_MAJOR, G_MAJOR, A_MINOR, F_MAJOR, C_MAJOR, G_MAJOR,
                                                       A_MINOR, F_MAJOR, A_MINOR, F_MAJOR, C_MAJOR, G_MAJOR};

// The lead, one bar per row in eighths: a MIDI note starts a note, HOLD lengthens the one before, REST is silence.
constexpr int HOLD = -1;
constexpr int REST = 0;
constexpr std::array<std::array<int, 8>, MUSIC_BARS> MELODY = {{
    {79, HOLD, 76, 79, 81, HOLD, 79, HOLD},
    {74, HOLD, 79, 77, 76, HOLD, 74, HOLD},
    {76, HOLD, 72, 76, 81, HOLD, 79, 76},
    {77, HOLD, HOLD, 76, 74, HOLD, 72, HOLD},
    {79, HOLD, 76, 79, 81, HOLD, 79, HOLD},
    {74, HOLD, 79, 77, 76, HOLD, 74, HOLD},
    {76, HOLD, 72, 76, 84, HOLD, 83, 81},
    {81, HOLD, HOLD, HOLD, 79, HOLD, 77, HOLD},
    {76, HOLD, HOLD, HOLD, 72, HOLD, 76, HOLD},
    {77, HOLD, HOLD, HOLD, HOLD, HOLD, 81, HOLD},
    {79, HOLD, 76, HOLD, 79, HOLD, 84, HOLD},
    {83, HOLD, 81, HOLD, 79, HOLD, 74, HOLD},
}};

// Bass in eighths, as semitones above the chord's root.
constexpr int BASS_REST = -1;
constexpr std::array<int, 8> BASS_LINE = {0, BASS_REST, 0, 12, BASS_REST, 0, 7, 12};
// Arpeggio in sixteenths over the chord tones and the root an octave up (index 3).
constexpr std::array<int, 16> ARPEGGIO = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1};
// The first four bars leave out the arpeggio and the ghost hats, so the track builds.
constexpr int BUILD_BAR = 4;

constexpr float KICK_GAIN = 0.45f;
constexpr float SNARE_GAIN = 0.2f;
constexpr float HAT_GAIN = 0.09f;
constexpr float CRASH_GAIN = 0.09f;
constexpr float BASS_GAIN = 0.55f;
constexpr float PAD_GAIN = 0.065f;
constexpr float ARP_GAIN = 0.14f;
constexpr float LEAD_GAIN = 0.17f;
constexpr double ECHO_SECONDS = 3 * SIXTEENTH;
constexpr float ECHO_FEEDBACK = 0.35f;
constexpr float ECHO_WET = 0.3f;

void Snare(Track& track, NoteCache& cache, double time, float gain, Noise& noise) {
    Render(track, Burst{.start = time, .length = 0.22, .gain = gain, .decay = 0.06f, .highpass = 900, .lowpass = 7000},
           noise);
    cache.Stamp(track, Note{.wave = &Waves().sine,
                            .start = time,
                            .hold = 0.005,
                            .frequency = 185,
                            .gain = gain * 0.8f,
                            .attack = 0.001f,
                            .decay = 0.04f,
                            .sustain = 0,
                            .release = 0.12f,
                            .glideFrom = 1.3f,
                            .glideTime = 0.01f});
}

// No note of one part recurs in another, so a part that repeats its notes keeps a cache of its own, gone when the part
// is laid.
void Drums(Track& track, Noise& noise) {
    NoteCache cache;
    Track kick(0.4, false);
    Thump(kick, 0, KICK_GAIN, 160, 48, 0.03f, 0.15f, 0.4);
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        const double t0 = bar * BAR;
        const bool isBuilt = bar >= BUILD_BAR;
        const bool isLastBar = bar == MUSIC_BARS - 1;
        if (bar == 0 || bar == 8) {
            Render(track, Burst{.start = t0, .length = 1.8, .gain = CRASH_GAIN, .decay = 0.45f, .highpass = 3000},
                   noise);
        }
        for (int eighth : {0, 3, 4})
            track.Mix(kick, Frames(t0 + eighth * EIGHTH));
        for (int beat : {1, 3})
            Snare(track, cache, t0 + beat * BEAT, SNARE_GAIN, noise);
        if (isLastBar) {
            for (int sixteenth : {13, 14, 15})
                Snare(track, cache, t0 + sixteenth * SIXTEENTH, SNARE_GAIN * 0.6f, noise);
        }
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const bool isEighth = sixteenth % 2 == 0;
            if (!isEighth && !isBuilt) continue;
            const bool isOffbeat = sixteenth % 4 == 2;
            const bool isOpen = sixteenth == 14 && bar % 2 == 1;
            const float gain = isEighth ? (isOffbeat ? HAT_GAIN : HAT_GAIN * 0.7f) : HAT_GAIN * 0.4f;
            Render(track,
                   Burst{.start = t0 + sixteenth * SIXTEENTH,
                         .length = isOpen ? 0.3 : 0.08,
                         .gain = gain,
                         .pan = 0.25f,
                         .decay = isOpen ? 0.09f : 0.018f,
                         .highpass = 7000},
                   noise);
        }
    }
}

void Bass(Track& track) {
    NoteCache cache;
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        for (size_t step = 0; step < BASS_LINE.size(); ++step) {
            if (BASS_LINE[step] == BASS_REST) continue;
            cache.Stamp(track, Note{.wave = &Waves().saw,
                                    .start = bar * BAR + static_cast<double>(step) * EIGHTH,
                                    .hold = EIGHTH * 0.8,
                                    .frequency = MidiToHz(static_cast<float>(PROGRESSION[bar].root + BASS_LINE[step])),
                                    .gain = BASS_GAIN,
                                    .attack = 0.004f,
                                    .decay = 0.15f,
                                    .sustain = 0.4f,
                                    .release = 0.04f,
                                    .cutoff = 900});
        }
    }
}

// Each chord's pad is rendered once, as a whole, and laid on every bar that plays that chord.
void Pads(Track& track) {
    constexpr float DETUNE_SEMITONES = 0.08f;
    constexpr double PAD_HOLD = BAR - 0.1;
    constexpr float RELEASE = 0.5f;
    std::vector<std::pair<Chord, Track>> rendered;
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        const Chord& chord = PROGRESSION[bar];
        auto pad = std::find_if(rendered.begin(), rendered.end(), [&](const auto& r) { return r.first == chord; });
        if (pad == rendered.end()) {
            Track part(PAD_HOLD + RELEASE + 0.001, false);
            for (int tone : chord.tones) {
                for (float side : {-1.0f, 1.0f}) {
                    Render(part, Note{.wave = &Waves().warm,
                                      .hold = PAD_HOLD,
                                      .frequency = MidiToHz(static_cast<float>(tone - 12) + side * DETUNE_SEMITONES),
                                      .gain = PAD_GAIN,
                                      .pan = 0.6f * side,
                                      .attack = 0.35f,
                                      .release = RELEASE});
                }
            }
            pad = rendered.insert(rendered.end(), {chord, std::move(part)});
        }
        track.Mix(pad->second, Frames(bar * BAR));
    }
}

void Arpeggio(Track& track) {
    NoteCache cache;
    for (int bar = BUILD_BAR; bar < MUSIC_BARS; ++bar) {
        const auto& tones = PROGRESSION[bar].tones;
        for (size_t step = 0; step < ARPEGGIO.size(); ++step) {
            const int index = ARPEGGIO[step];
            const int note = index < 3 ? tones[index] : tones[0] + 12;
            cache.Stamp(track, Note{.wave = &Waves().bell,
                                    .start = bar * BAR + static_cast<double>(step) * SIXTEENTH,
                                    .hold = 0.01,
                                    .frequency = MidiToHz(static_cast<float>(note)),
                                    .gain = ARP_GAIN,
                                    .pan = step % 2 ? 0.35f : -0.35f,
                                    .attack = 0.002f,
                                    .decay = 0.09f,
                                    .sustain = 0,
                                    .release = 0.15f,
                                    .send = 0.25f});
        }
    }
}

// The melody seldom repeats a note of the same length, and its long notes with their echo sends would make the
// biggest cache of all, so each note is rendered straight into the track (the same samples a stamp would add).
void Lead(Track& track) {
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int note = MELODY[bar][step];
            if (note == HOLD || note == REST) continue;
            int length = 1;
            while (step + length < 8 && MELODY[bar][step + length] == HOLD)
                ++length;
            Render(track, Note{.wave = &Waves().hollow,
                               .start = bar * BAR + step * EIGHTH,
                               .hold = length * EIGHTH - 0.03,
                               .frequency = MidiToHz(static_cast<float>(note)),
                               .gain = LEAD_GAIN,
                               .attack = 0.01f,
                               .decay = 0.3f,
                               .sustain = 0.7f,
                               .release = 0.08f,
                               .cutoff = 5000,
                               .vibratoDepth = 0.004f,
                               .vibratoDelay = 0.25f,
                               .send = 0.5f});
        }
    }
}
} // namespace

// Twelve bars of pop in C major at 120 BPM. Every part is rendered into a wrapping track, so notes ringing past the
// loop end sound at its start and the loop has no seam.
std::vector<float> Music() {
    Track track(LOOP_SECONDS, true);
    Noise noise(0x5EED5u);
    Drums(track, noise);
    Bass(track);
    Pads(track);
    Arpeggio(track);
    Lead(track);
    Echo(track, ECHO_SECONDS, ECHO_FEEDBACK, ECHO_WET);
    return Finish(track, GameSounds::MUSIC_LOUDNESS, false);
}
} // namespace Clips
