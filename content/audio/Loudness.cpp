#include "content/audio/Loudness.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double BLOCK_SECONDS = 0.4;
constexpr double STEP_SECONDS = 0.1; // blocks overlap by three quarters
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
constexpr double OFFSET = -0.691;

// One direct-form biquad; the two stages of the K filter at 48 kHz.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad Shelf() {
    return {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
}
Biquad HighPass() {
    return {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
}

double ToLoudness(double meanSquare) {
    return meanSquare > 0 ? OFFSET + 10.0 * std::log10(meanSquare) : Loudness::SILENT;
}

// The K-weighted power is summed over each 400 ms block as the samples go by: only the last block's powers are kept
// (a ring), not the whole clip's, and every block adds its powers in the same order as a sum over an array would.
template <typename Sample> double Measure(std::size_t frames, Sample sample) {
    static_assert(AudioClip::SAMPLE_RATE == 48000, "the K filter's coefficients are those for 48 kHz");
    if (frames == 0) return Loudness::SILENT;

    const auto block = static_cast<std::size_t>(BLOCK_SECONDS * AudioClip::SAMPLE_RATE);
    const auto step = static_cast<std::size_t>(STEP_SECONDS * AudioClip::SAMPLE_RATE);
    std::vector<double> recent(std::min(frames, block));
    std::vector<double> blocks;
    double whole = 0;
    Biquad shelf[2] = {Shelf(), Shelf()};
    Biquad highPass[2] = {HighPass(), HighPass()};
    for (std::size_t i = 0; i < frames; ++i) {
        // Squared K-weighted samples, both channels summed (each weighs 1).
        double power = 0;
        for (std::size_t c = 0; c < 2; ++c) {
            const double y = highPass[c].Step(shelf[c].Step(sample(2 * i + c)));
            power += y * y;
        }
        if (frames <= block) {
            whole += power;
            continue;
        }
        recent[i % block] = power;
        if (i + 1 < block || (i + 1 - block) % step != 0) continue;
        double sum = 0;
        for (std::size_t k = i + 1 - block; k <= i; ++k)
            sum += recent[k % block];
        blocks.push_back(sum / static_cast<double>(block));
    }
    if (frames <= block) blocks.push_back(whole / static_cast<double>(frames));

    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks) {
            if (ToLoudness(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double aboveSilence = gatedMean(ABSOLUTE_GATE);
    if (aboveSilence <= 0) return Loudness::SILENT;
    return ToLoudness(gatedMean(std::max(ABSOLUTE_GATE, ToLoudness(aboveSilence) + RELATIVE_GATE)));
}
} // namespace

double Loudness::Integrated(std::span<const float> stereo) {
    return Measure(stereo.size() / AudioClip::CHANNELS, [&](std::size_t i) { return stereo[i]; });
}

double Loudness::Integrated(const AudioClip& clip) {
    return Measure(static_cast<std::size_t>(clip.FrameCount()), [&](std::size_t i) { return clip.At(i); });
}
