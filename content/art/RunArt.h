#pragma once
// Pictures that dress the run itself: the slow-motion vignette (clear in the middle, tinted at the edges, so the
// field stays readable while the tint shows), the sparkle a collected coin or pickup pops into, and the crack drawn
// over the shield for each absorbed hit.

#include <string_view>

class Pictures;

namespace RunArt {
constexpr std::string_view VIGNETTE = "run.vignette";
constexpr std::string_view SPARKLE = "run.sparkle";
constexpr std::string_view CRACK = "run.crack";

// Draws every picture of the run once per engine (skips those already there).
void Generate(Pictures& pictures);
} // namespace RunArt
