#pragma once
// A sound held in memory: interleaved stereo 16-bit samples at the mixer's rate. A clip is immutable once built and is
// shared as std::shared_ptr<const AudioClip> by every source that plays it. Sounds are made in float and quantized
// once, here; 16 bits halve the memory of float (the music alone is a million frames) and sit far below hearing.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct AudioClip {
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;
    // Full scale of a stored sample: -FULL_SCALE..FULL_SCALE stands for -1..1 (symmetric, so -32768 is never stored).
    static constexpr float FULL_SCALE = 32767.0f;

    std::string name;
    // Left, right, left, right, …
    std::vector<std::int16_t> samples;

    // Rounds a sample in -1..1 to the stored form; values outside are clipped to full scale.
    static std::int16_t Quantize(float value) {
        const float clamped = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<std::int16_t>(std::lround(clamped * FULL_SCALE));
    }
    // The stored sample as -1..1.
    static float ToFloat(std::int16_t sample) { return static_cast<float>(sample) / FULL_SCALE; }
    // A clip of these float samples (interleaved stereo, -1..1), quantized.
    static AudioClip FromFloat(std::string name, std::span<const float> stereo) {
        AudioClip clip{std::move(name), std::vector<std::int16_t>(stereo.size())};
        for (std::size_t i = 0; i < stereo.size(); ++i)
            clip.samples[i] = Quantize(stereo[i]);
        return clip;
    }

    // Sample i (interleaved index) as -1..1.
    float At(std::size_t i) const { return ToFloat(samples[i]); }
    // Number of stereo frames.
    int FrameCount() const { return static_cast<int>(samples.size() / CHANNELS); }
    // Length in seconds.
    double Seconds() const { return static_cast<double>(FrameCount()) / SAMPLE_RATE; }
};
