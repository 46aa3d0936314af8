#pragma once
// The game's name and version as shown by --help and the report.

namespace Version {
inline constexpr const char* NAME = "Skelmo";
inline constexpr const char* NUMBER = "0.1.0";
} // namespace Version
