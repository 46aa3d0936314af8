#include "content/audio/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace {
constexpr int RATE = AudioClip::SAMPLE_RATE;
constexpr double TWO_PI = 6.283185307179586;
// Every effect ends with a short linear fade so that none stops on a non-zero sample.
constexpr double EDGE_FADE_SECONDS = 0.002;

int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * RATE));
}
float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}
// Per-sample factor of an exponential fall with this time constant; 0 falls at once.
float DecayFactor(float seconds) {
    return seconds > 0 ? std::exp(-1.0f / (seconds * RATE)) : 0.0f;
}
// Coefficient of a one-pole low-pass filter at this corner frequency.
float OnePole(float hz) {
    return 1.0f - std::exp(static_cast<float>(-TWO_PI) * hz / RATE);
}
// Phase step of a 32-bit phase accumulator.
std::uint32_t PhaseStep(float hz) {
    return static_cast<std::uint32_t>(std::clamp(hz, 0.0f, RATE * 0.45f) * (4294967296.0f / RATE));
}

// White noise from xorshift32: cheap and the same on every start-up.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
    }

private:
    std::uint32_t state;
};

// One cycle of a waveform summed from harmonics once, so that oscillators cost a table read per sample.
class Wavetable {
public:
    static constexpr int BITS = 11;
    static constexpr int SIZE = 1 << BITS;
    static constexpr int FRACTION_BITS = 32 - BITS;

    // amplitude(n) weighs the n-th harmonic, n = 1..harmonics; the cycle is scaled to a peak of 1.
    Wavetable(int harmonics, const std::function<float(int)>& amplitude) {
        // sin(2pi n i / SIZE) is the fundamental's sample (n i mod SIZE): one sine per entry instead of one per term.
        std::array<float, SIZE> sine;
        for (int i = 0; i < SIZE; ++i)
            sine[i] = static_cast<float>(std::sin(TWO_PI * i / SIZE));
        std::vector<float> weights(harmonics + 1);
        for (int n = 1; n <= harmonics; ++n)
            weights[n] = amplitude(n);
        float peak = 0;
        for (int i = 0; i <= SIZE; ++i) {
            float value = 0;
            for (int n = 1; n <= harmonics; ++n)
                value += weights[n] * sine[(n * i) & (SIZE - 1)];
            table[i] = value;
            peak = std::max(peak, std::fabs(value));
        }
        for (float& value : table)
            value /= peak;
    }

    float At(std::uint32_t phase) const {
        const std::uint32_t index = phase >> FRACTION_BITS;
        const float t = static_cast<float>(phase & ((1u << FRACTION_BITS) - 1)) * (1.0f / (1u << FRACTION_BITS));
        return table[index] + (table[index + 1] - table[index]) * t;
    }

private:
    std::array<float, SIZE + 1> table{};
};

// Harmonic counts keep the highest notes played with each table below the Nyquist frequency.
struct Wavetables {
    Wavetable sine{1, [](int) { return 1.0f; }};
    // A saw with its upper harmonics rolled off: the brass of the fanfare and the game-over horn.
    Wavetable mellow{12, [](int n) { return std::pow(static_cast<float>(n), -1.5f); }};
    // Falling faster still, as if low-passed: the pads.
    Wavetable warm{8, [](int n) { return std::pow(static_cast<float>(n), -2.2f); }};
    Wavetable saw{10, [](int n) { return 1.0f / n; }};
    Wavetable square{15, [](int n) { return n % 2 ? 1.0f / n : 0.0f; }};
    // Odd harmonics falling faster than a square: a rounder, flute-like lead.
    Wavetable hollow{9, [](int n) { return n % 2 ? std::pow(static_cast<float>(n), -1.6f) : 0.0f; }};
    // A sine with a little second and third harmonic: the arpeggio's bell-like pluck.
    Wavetable bell{3, [](int n) { return n == 1 ? 1.0f : (n == 2 ? 0.25f : 0.1f); }};
};

const Wavetables& Waves() {
    static const Wavetables waves;
    return waves;
}

// A stereo render target. A looping track wraps whatever rings past its end into its start, which makes the loop
// seamless by construction; an effect track drops it.
struct Track {
    Track(double seconds, bool wraps) : frames(Frames(seconds)), wraps(wraps), samples(2 * frames) {}

    void Add(int frame, float left, float right) {
        if (frame >= frames) {
            if (!wraps) return;
            frame %= frames;
        }
        samples[2 * frame] += left;
        samples[2 * frame + 1] += right;
    }

    void AddSend(int frame, float value) {
        if (frame >= frames) {
            if (!wraps) return;
            frame %= frames;
        }
        if (send.empty()) send.resize(frames);
        send[frame] += value;
    }

    // Adds a whole rendered part, send included, starting at this frame; copied in contiguous runs so it vectorizes.
    void Mix(const Track& part, int frame) {
        int done = 0;
        while (done < part.frames) {
            int at = frame + done;
            if (at >= frames) {
                if (!wraps) return;
                at %= frames;
            }
            const int count = std::min(part.frames - done, frames - at);
            float* out = samples.data() + 2 * at;
            const float* in = part.samples.data() + 2 * done;
            for (int i = 0; i < 2 * count; ++i)
                out[i] += in[i];
            if (!part.send.empty()) {
                if (send.empty()) send.resize(frames);
                float* sendOut = send.data() + at;
                const float* sendIn = part.send.data() + done;
                for (int i = 0; i < count; ++i)
                    sendOut[i] += sendIn[i];
            }
            done += count;
        }
    }

    int frames;
    bool wraps;
    std::vector<float> samples;
    // Mono input of the echo, for the parts that should ring in the room; allocated on first use.
    std::vector<float> send;
};

// One oscillator note: linear attack, exponential decay to a sustain level, linear release after the hold.
struct Note {
    const Wavetable* wave = nullptr;
    double start = 0;  // seconds
    double hold = 0.1; // seconds until the release begins
    float frequency = 440;
    float gain = 1;
    float pan = 0; // -1 left .. 1 right
    float attack = 0.005f;
    float decay = 0; // time constant of the fall towards sustain
    float sustain = 1;
    float release = 0.05f;
    float cutoff = 0;    // one-pole low-pass; 0 leaves the wave as it is
    float glideFrom = 1; // the note starts at this multiple of its frequency and settles exponentially
    float glideTime = 0;
    float bend = 0;         // semitones reached, linearly, at the end of the hold
    float vibratoDepth = 0; // as a fraction of the frequency
    float vibratoRate = 5.5f;
    float vibratoDelay = 0.15f; // seconds before the vibrato has faded in
    float send = 0;             // level into the echo

    bool operator==(const Note&) const = default;
};

void Render(Track& track, const Note& note) {
    const Wavetable& wave = *note.wave;
    const Wavetable& sineWave = Waves().sine;
    const int start = Frames(note.start);
    const int hold = std::max(1, Frames(note.hold));
    const int release = std::max(1, Frames(note.release));
    const int length = hold + release;
    const float attackStep = 1.0f / std::max(1, Frames(note.attack));
    const float sustain = note.sustain;
    const float decayFactor = DecayFactor(note.decay);
    const float glideFactor = DecayFactor(note.glideTime);
    const bool isFiltered = note.cutoff > 0;
    const float lowpass = isFiltered ? OnePole(note.cutoff) : 1.0f;
    const float frequency = note.frequency;
    const float bendPerFrame = note.bend / 12.0f / hold;
    const float vibratoDepth = note.vibratoDepth;
    const float vibratoRamp = 1.0f / std::max(1, Frames(note.vibratoDelay));
    const std::uint32_t vibratoStep = PhaseStep(note.vibratoRate);
    const float send = note.send;
    const float left = note.gain * std::sqrt(0.5f * (1.0f - note.pan));
    const float right = note.gain * std::sqrt(0.5f * (1.0f + note.pan));
    // Most notes hold one pitch; they skip the per-sample pitch arithmetic.
    const bool isSteady = note.glideFrom == 1.0f && note.bend == 0 && vibratoDepth == 0;
    const std::uint32_t steadyStep = PhaseStep(frequency);

    std::uint32_t phase = 0;
    std::uint32_t vibratoPhase = 0;
    float attackLevel = 0;
    float decayLevel = 1;
    float glide = note.glideFrom - 1.0f;
    float filtered = 0;
    for (int i = 0; i < length; ++i) {
        float level;
        if (attackLevel < 1.0f) {
            attackLevel = std::min(1.0f, attackLevel + attackStep);
            level = attackLevel;
        } else {
            level = sustain + (1.0f - sustain) * decayLevel;
            decayLevel *= decayFactor;
        }
        if (i >= hold) level *= 1.0f - static_cast<float>(i - hold) / release;

        // The filter is a serial chain through every sample; notes without one skip it.
        filtered = isFiltered ? filtered + lowpass * (wave.At(phase) - filtered) : wave.At(phase);
        if (isSteady) {
            phase += steadyStep;
        } else {
            float ratio = 1.0f + glide;
            glide *= glideFactor;
            if (bendPerFrame != 0) ratio *= std::exp2(bendPerFrame * std::min(i, hold));
            if (vibratoDepth > 0) {
                ratio *= 1.0f + vibratoDepth * std::min(1.0f, i * vibratoRamp) * sineWave.At(vibratoPhase);
                vibratoPhase += vibratoStep;
            }
            phase += PhaseStep(frequency * ratio);
        }

        const float value = filtered * level;
        track.Add(start + i, value * left, value * right);
        if (send > 0) track.AddSend(start + i, value * send);
    }
}

// Renders each distinct note once and stamps copies of it: the music repeats its chords, bass notes and melody.
class NoteCache {
public:
    void Stamp(Track& track, const Note& note) {
        Note shape = note;
        shape.start = 0;
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == shape; });
        if (entry == entries.end()) {
            Track part(shape.hold + shape.release + 0.001, false);
            Render(part, shape);
            entry = entries.insert(entries.end(), {shape, std::move(part)});
        }
        track.Mix(entry->second, Frames(note.start));
    }

private:
    std::vector<std::pair<Note, Track>> entries;
};

// Noise shaped by a decaying envelope and a band (one-pole high- and low-pass): ticks, hats, bursts.
struct Burst {
    double start = 0;
    double length = 0.1;
    float gain = 1;
    float pan = 0;
    float attack = 0.0005f;
    float decay = 0.02f;
    float highpass = 0; // Hz; 0 keeps the lows
    float lowpass = 0;  // Hz; 0 keeps the highs
};

void Render(Track& track, const Burst& burst, Noise& noise) {
    const int start = Frames(burst.start);
    const int length = Frames(burst.length);
    const float attackStep = 1.0f / std::max(1, Frames(burst.attack));
    const float decayFactor = DecayFactor(burst.decay);
    const float high = burst.highpass > 0 ? OnePole(burst.highpass) : 0.0f;
    const float low = burst.lowpass > 0 ? OnePole(burst.lowpass) : 1.0f;
    const float left = burst.gain * std::sqrt(0.5f * (1.0f - burst.pan));
    const float right = burst.gain * std::sqrt(0.5f * (1.0f + burst.pan));
    float attackLevel = 0;
    float decayLevel = 1;
    float rumble = 0;
    float filtered = 0;
    for (int i = 0; i < length; ++i) {
        float level;
        if (attackLevel < 1.0f) {
            attackLevel = std::min(1.0f, attackLevel + attackStep);
            level = attackLevel;
        } else {
            level = decayLevel;
            decayLevel *= decayFactor;
        }
        // Fade the last 10% so a burst cut by its length does not click.
        level *= std::min(1.0f, 10.0f * (length - i) / length);
        const float x = noise.Next();
        rumble += high * (x - rumble);
        filtered += low * ((x - rumble) - filtered);
        const float value = filtered * level;
        track.Add(start + i, value * left, value * right);
    }
}

// A sine whose pitch drops fast from a high start to a low body: the kick, and the thud of the shield.
void Thump(Track& track, double time, float gain, float fromHz, float toHz, float pitchTime, float decay,
           double length) {
    const int start = Frames(time);
    const int frames = Frames(length);
    const float pitchFactor = DecayFactor(pitchTime);
    const float decayFactor = DecayFactor(decay);
    const float attackStep = 1.0f / Frames(0.001);
    const Wavetable& sine = Waves().sine;
    std::uint32_t phase = 0;
    float sweep = fromHz - toHz;
    float level = 1;
    float attack = 0;
    for (int i = 0; i < frames; ++i) {
        attack = std::min(1.0f, attack + attackStep);
        const float fade = std::min(1.0f, 10.0f * (frames - i) / frames);
        const float value = sine.At(phase) * level * attack * fade * gain;
        phase += PhaseStep(toHz + sweep);
        sweep *= pitchFactor;
        level *= decayFactor;
        track.Add(start + i, value, value);
    }
}

// A ping-pong echo of the track's send. It runs twice over a looping track so that the echoes of the end are already
// in the delay lines when the start is processed: the second pass is the loop as heard in steady state.
void Echo(Track& track, double delaySeconds, float feedback, float wet) {
    if (track.send.empty()) return;
    const int delay = Frames(delaySeconds);
    std::vector<float> left(delay), right(delay);
    const float damping = OnePole(3500.0f);
    float dampedLeft = 0;
    float dampedRight = 0;
    int index = 0;
    const int passes = track.wraps ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool isHeard = pass == passes - 1;
        for (int i = 0; i < track.frames; ++i) {
            const float outLeft = left[index];
            const float outRight = right[index];
            dampedLeft += damping * (outLeft - dampedLeft);
            dampedRight += damping * (outRight - dampedRight);
            left[index] = track.send[i] + dampedRight * feedback;
            right[index] = dampedLeft * feedback;
            index = index + 1 == delay ? 0 : index + 1;
            if (isHeard) {
                track.samples[2 * i] += outLeft * wet;
                track.samples[2 * i + 1] += outRight * wet;
            }
        }
    }
}

std::vector<float> Finish(Track& track, float peak, bool fadeOut) {
    float loudest = 0;
    for (float s : track.samples)
        loudest = std::max(loudest, std::fabs(s));
    const float scale = loudest > 0 ? peak / loudest : 0.0f;
    for (float& s : track.samples)
        s *= scale;
    if (fadeOut) {
        const int fade = std::min(track.frames, Frames(EDGE_FADE_SECONDS));
        for (int i = 0; i < fade; ++i) {
            const float level = static_cast<float>(i) / fade;
            const int frame = track.frames - 1 - i;
            track.samples[2 * frame] *= level;
            track.samples[2 * frame + 1] *= level;
        }
    }
    return std::move(track.samples);
}

// --- Effects -------------------------------------------------------------------------------------------------------

// A short, high sine blip that drops in pitch over a soft body and a breath of noise.
std::vector<float> Button() {
    constexpr float PEAK = 0.3f;
    Track track(0.06, false);
    Noise noise(0xB0770Au);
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
    return Finish(track, PEAK, true);
}

// The classic two-note ding: a held B5, then an E6 that rings out, both square waves with an octave sparkle.
std::vector<float> Coin() {
    constexpr float PEAK = 0.45f;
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
    return Finish(track, PEAK, true);
}

// A muted "wah-wah-wah-waaah": three falling semitones, then a long note that wobbles and sags.
std::vector<float> GameOver() {
    constexpr float PEAK = 0.45f;
    constexpr double STEP = 0.26;
    Track track(1.45, false);
    for (int i = 0; i < 3; ++i) {
        Render(track, Note{.wave = &Waves().mellow,
                           .start = i * STEP,
                           .hold = STEP - 0.05,
                           .frequency = MidiToHz(67.0f - i),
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
    return Finish(track, PEAK, true);
}

// A swell of noise through a band-pass sweeping upwards, with detuned rising partials that beat into a shimmer.
std::vector<float> ShieldOpen() {
    constexpr float PEAK = 0.45f;
    constexpr double LENGTH = 0.7;
    constexpr float SWEEP_FROM_HZ = 300;
    constexpr float SWEEP_TO_HZ = 5000;
    constexpr float DAMPING = 0.25f; // state-variable filter damping (1/Q): a narrow band makes the sweep heard
    Track track(LENGTH, false);
    Noise noise(0x5A1E1Du);
    float lowLeft = 0, bandLeft = 0, lowRight = 0, bandRight = 0;
    for (int i = 0; i < track.frames; ++i) {
        const float t = static_cast<float>(i) / track.frames;
        const float cutoff = SWEEP_FROM_HZ * std::pow(SWEEP_TO_HZ / SWEEP_FROM_HZ, t);
        const float f = 2.0f * std::sin(static_cast<float>(TWO_PI) * 0.5f * cutoff / RATE);
        // Swells up over the first 60% and dies away over the rest.
        const float level = t < 0.6f ? std::sin(t / 0.6f * 1.5707963f) : 1.0f - (t - 0.6f) / 0.4f;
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
    return Finish(track, PEAK, true);
}

// A low thud whose pitch drops at once, a few inharmonic partials for the metal, and a muffled burst of noise.
std::vector<float> ShieldHit() {
    constexpr float PEAK = 0.45f;
    Track track(0.4, false);
    Noise noise(0x5417u);
    Thump(track, 0, 0.8f, 220, 70, 0.03f, 0.09f, 0.38);
    constexpr std::array<float, 3> PARTIALS = {420, 687, 1130};
    for (size_t i = 0; i < PARTIALS.size(); ++i) {
        Render(track, Note{.wave = &Waves().sine,
                           .hold = 0.005,
                           .frequency = PARTIALS[i],
                           .gain = 0.2f - 0.05f * i,
                           .attack = 0.001f,
                           .decay = 0.06f,
                           .sustain = 0,
                           .release = 0.25f});
    }
    Render(track, Burst{.length = 0.08, .gain = 0.5f, .decay = 0.015f, .lowpass = 1500}, noise);
    return Finish(track, PEAK, true);
}

// A tiny square "pew" falling from 1.5 kHz: 60 ms and quiet, since it repeats several times a second.
std::vector<float> Shoot() {
    constexpr float PEAK = 0.2f;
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
    return Finish(track, PEAK, true);
}

// A brass pickup G4-C5-E5 into a held C major chord with vibrato, and bell sparkles over it.
std::vector<float> Celebrate() {
    constexpr float PEAK = 0.5f;
    constexpr double STEP = 0.1;
    constexpr double CHORD_AT = 3 * STEP;
    Track track(1.15, false);
    const Wavetable* brass = &Waves().mellow;
    constexpr std::array<int, 3> PICKUP = {67, 72, 76};
    for (size_t i = 0; i < PICKUP.size(); ++i) {
        Render(track, Note{.wave = brass,
                           .start = i * STEP,
                           .hold = STEP - 0.015,
                           .frequency = MidiToHz(PICKUP[i]),
                           .attack = 0.012f,
                           .release = 0.02f,
                           .cutoff = 3500});
    }
    constexpr std::array<int, 3> CHORD = {79, 76, 72};
    for (size_t i = 0; i < CHORD.size(); ++i) {
        Render(track, Note{.wave = brass,
                           .start = CHORD_AT,
                           .hold = 0.55,
                           .frequency = MidiToHz(CHORD[i]),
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
                           .start = CHORD_AT + i * 0.08,
                           .hold = 0.005,
                           .frequency = MidiToHz(SPARKLES[i]),
                           .gain = 0.15f,
                           .pan = i % 2 ? 0.6f : -0.6f,
                           .attack = 0.001f,
                           .decay = 0.06f,
                           .sustain = 0,
                           .release = 0.2f});
    }
    return Finish(track, PEAK, true);
}

// Two short low buzzes of slightly mistuned square waves: "no".
std::vector<float> NotEnoughVC() {
    constexpr float PEAK = 0.4f;
    constexpr double GAP = 0.18;
    Track track(0.37, false);
    for (int buzz = 0; buzz < 2; ++buzz) {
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
    return Finish(track, PEAK, true);
}

// A soft sine that rises quickly and dies away: a bubble popping.
std::vector<float> PopUp() {
    constexpr float PEAK = 0.4f;
    Track track(0.14, false);
    Render(track, Note{.wave = &Waves().sine,
                       .hold = 0.01,
                       .frequency = 650,
                       .attack = 0.002f,
                       .decay = 0.045f,
                       .sustain = 0,
                       .release = 0.11f,
                       .glideFrom = 0.45f,
                       .glideTime = 0.025f});
    return Finish(track, PEAK, true);
}

// --- Music ---------------------------------------------------------------------------------------------------------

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

void Drums(Track& track, NoteCache& cache, Noise& noise) {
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

void Bass(Track& track, NoteCache& cache) {
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        for (size_t step = 0; step < BASS_LINE.size(); ++step) {
            if (BASS_LINE[step] == BASS_REST) continue;
            cache.Stamp(track, Note{.wave = &Waves().saw,
                                    .start = bar * BAR + step * EIGHTH,
                                    .hold = EIGHTH * 0.8,
                                    .frequency = MidiToHz(PROGRESSION[bar].root + BASS_LINE[step]),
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
    constexpr double HOLD = BAR - 0.1;
    constexpr float RELEASE = 0.5f;
    std::vector<std::pair<Chord, Track>> rendered;
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        const Chord& chord = PROGRESSION[bar];
        auto pad = std::find_if(rendered.begin(), rendered.end(), [&](const auto& r) { return r.first == chord; });
        if (pad == rendered.end()) {
            Track part(HOLD + RELEASE + 0.001, false);
            for (int tone : chord.tones) {
                for (float side : {-1.0f, 1.0f}) {
                    Render(part, Note{.wave = &Waves().warm,
                                      .hold = HOLD,
                                      .frequency = MidiToHz(tone - 12 + side * DETUNE_SEMITONES),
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

void Arpeggio(Track& track, NoteCache& cache) {
    for (int bar = BUILD_BAR; bar < MUSIC_BARS; ++bar) {
        const auto& tones = PROGRESSION[bar].tones;
        for (size_t step = 0; step < ARPEGGIO.size(); ++step) {
            const int index = ARPEGGIO[step];
            const int note = index < 3 ? tones[index] : tones[0] + 12;
            cache.Stamp(track, Note{.wave = &Waves().bell,
                                    .start = bar * BAR + step * SIXTEENTH,
                                    .hold = 0.01,
                                    .frequency = MidiToHz(note),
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

void Lead(Track& track, NoteCache& cache) {
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int note = MELODY[bar][step];
            if (note == HOLD || note == REST) continue;
            int length = 1;
            while (step + length < 8 && MELODY[bar][step + length] == HOLD)
                ++length;
            cache.Stamp(track, Note{.wave = &Waves().hollow,
                                    .start = bar * BAR + step * EIGHTH,
                                    .hold = length * EIGHTH - 0.03,
                                    .frequency = MidiToHz(note),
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

// Twelve bars of pop in C major at 120 BPM. Every part is rendered into a wrapping track, so notes ringing past the
// loop end sound at its start and the loop has no seam.
std::vector<float> Music() {
    Track track(LOOP_SECONDS, true);
    Noise noise(0x5EED5u);
    NoteCache cache;
    Drums(track, cache, noise);
    Bass(track, cache);
    Pads(track);
    Arpeggio(track, cache);
    Lead(track, cache);
    Echo(track, ECHO_SECONDS, ECHO_FEEDBACK, ECHO_WET);
    return Finish(track, GameSounds::MUSIC_PEAK, false);
}

struct Recipe {
    std::string_view name;
    std::vector<float> (*make)();
};

constexpr std::array<Recipe, 10> RECIPES = {{
    {"button", Button},
    {"coin", Coin},
    {"gameOver", GameOver},
    {"shieldOpen", ShieldOpen},
    {"shieldHit", ShieldHit},
    {"shoot", Shoot},
    {"celebrate", Celebrate},
    {"notEnoughVC", NotEnoughVC},
    {"popUp", PopUp},
    {GameSounds::MUSIC, Music},
}};
} // namespace

const std::array<std::string_view, 10>& GameSounds::Names() {
    static const std::array<std::string_view, 10> names = [] {
        std::array<std::string_view, 10> list;
        for (size_t i = 0; i < RECIPES.size(); ++i)
            list[i] = RECIPES[i].name;
        return list;
    }();
    return names;
}

std::vector<std::shared_ptr<const AudioClip>> GameSounds::SynthesizeAll() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    clips.reserve(RECIPES.size());
    for (const Recipe& recipe : RECIPES)
        clips.push_back(Synthesize(recipe.name));
    return clips;
}

std::shared_ptr<const AudioClip> GameSounds::Synthesize(std::string_view name) {
    for (const Recipe& recipe : RECIPES) {
        if (recipe.name == name) return std::make_shared<const AudioClip>(AudioClip{std::string(name), recipe.make()});
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> GameSounds::Find(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                                  std::string_view name) {
    for (const auto& clip : clips) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}
