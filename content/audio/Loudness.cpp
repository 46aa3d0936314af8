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
} // namespace

double Loudness::Integrated(std::span<const float> stereo) {
    static_assert(AudioClip::SAMPLE_RATE == 48000, "the K filter's coefficients are those for 48 kHz");
    const size_t frames = stereo.size() / AudioClip::CHANNELS;
    if (frames == 0) return SILENT;

    // Squared K-weighted samples, both channels summed (each weighs 1).
    std::vector<double> power(frames);
    Biquad shelf[2] = {Shelf(), Shelf()};
    Biquad highPass[2] = {HighPass(), HighPass()};
    for (size_t i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < 2; ++c) {
            const double y = highPass[c].Step(shelf[c].Step(stereo[2 * i + static_cast<size_t>(c)]));
            sum += y * y;
        }
        power[i] = sum;
    }

    const auto block = static_cast<size_t>(BLOCK_SECONDS * AudioClip::SAMPLE_RATE);
    const auto step = static_cast<size_t>(STEP_SECONDS * AudioClip::SAMPLE_RATE);
    std::vector<double> blocks;
    if (frames <= block) {
        double sum = 0;
        for (double p : power)
            sum += p;
        blocks.push_back(sum / static_cast<double>(frames));
    } else {
        for (size_t start = 0; start + block <= frames; start += step) {
            double sum = 0;
            for (size_t i = start; i < start + block; ++i)
                sum += power[i];
            blocks.push_back(sum / static_cast<double>(block));
        }
    }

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
    if (aboveSilence <= 0) return SILENT;
    return ToLoudness(gatedMean(std::max(ABSOLUTE_GATE, ToLoudness(aboveSilence) + RELATIVE_GATE)));
}
