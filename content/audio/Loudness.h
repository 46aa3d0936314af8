#pragma once
// Perceived loudness of a clip, the way broadcast meters weigh it: K-weighted mean square over 400 ms blocks with
// the absolute and relative gates, in LUFS. The clips are balanced by it rather than by their peaks, since a short
// click and a long swell with the same peak sound nothing alike.

#include <span>

struct AudioClip;

namespace Loudness {
// Gated loudness of interleaved stereo samples at the clip rate; a clip shorter than one block is measured as one
// block. Silence reads as SILENT.
double Integrated(std::span<const float> stereo);
// The same of a stored clip.
double Integrated(const AudioClip& clip);

inline constexpr double SILENT = -120.0;
} // namespace Loudness
