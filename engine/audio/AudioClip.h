#pragma once
// A sound held in memory: interleaved stereo float samples at the mixer's rate. A clip is immutable once built and is
// shared as std::shared_ptr<const AudioClip> by every source that plays it.

#include <string>
#include <vector>

struct AudioClip {
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;

    std::string name;
    // Left, right, left, right, … in -1..1.
    std::vector<float> samples;

    // Number of stereo frames.
    int FrameCount() const { return static_cast<int>(samples.size() / CHANNELS); }
    // Length in seconds.
    double Seconds() const { return static_cast<double>(FrameCount()) / SAMPLE_RATE; }
};
