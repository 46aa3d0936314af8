#pragma once
// The synthesizer the game's sounds are made with: wavetable oscillators, enveloped notes, shaped noise, a
// pitch-dropping thump, a ping-pong echo, and stereo tracks that either end or wrap into a seamless loop. Everything is
// deterministic.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Synth {
inline constexpr int RATE = AudioClip::SAMPLE_RATE;
inline constexpr double TWO_PI = 6.283185307179586;
// Every effect ends with a short fade so that none stops on a non-zero sample.
inline constexpr double EDGE_FADE_SECONDS = 0.02;

inline int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * RATE));
}
inline float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}
// Per-sample factor of an exponential fall with this time constant; 0 falls at once.
inline float DecayFactor(float seconds) {
    return seconds > 0 ? std::exp(-1.0f / (seconds * RATE)) : 0.0f;
}
// Coefficient of a one-pole low-pass filter at this corner frequency.
inline float OnePole(float hz) {
    return 1.0f - std::exp(static_cast<float>(-TWO_PI) * hz / RATE);
}
// Phase step of a 32-bit phase accumulator.
inline std::uint32_t PhaseStep(float hz) {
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
    Wavetable saw{10, [](int n) { return 1.0f / static_cast<float>(n); }};
    Wavetable square{15, [](int n) { return n % 2 ? 1.0f / static_cast<float>(n) : 0.0f; }};
    // Odd harmonics falling faster than a square: a rounder, flute-like lead.
    Wavetable hollow{9, [](int n) { return n % 2 ? std::pow(static_cast<float>(n), -1.6f) : 0.0f; }};
    // A sine with a little second and third harmonic: the arpeggio's bell-like pluck.
    Wavetable bell{3, [](int n) { return n == 1 ? 1.0f : (n == 2 ? 0.25f : 0.1f); }};
};

const Wavetables& Waves();

// A stereo render target. A looping track wraps whatever rings past its end into its start, which makes the loop
// seamless by construction; an effect track drops it.
struct Track {
    Track(double seconds, bool loops) : frames(Frames(seconds)), wraps(loops), samples(2 * frames) {}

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

void Render(Track& track, const Note& note);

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

void Render(Track& track, const Burst& burst, Noise& noise);

// A sine whose pitch drops fast from a high start to a low body: the kick, and the thud of the shield.
void Thump(Track& track, double time, float gain, float fromHz, float toHz, float pitchTime, float decay,
           double length);

// A ping-pong echo of the track's send. It runs twice over a looping track so that the echoes of the end are already
// in the delay lines when the start is processed: the second pass is the loop as heard in steady state.
void Echo(Track& track, double delaySeconds, float feedback, float wet);

// Scales the track to this loudness (LUFS, under the peak ceiling) and, for an effect, fades its last moment out.
std::vector<float> Finish(Track& track, double loudness, bool fadeOut);

} // namespace Synth
