#pragma once
// The debug log: plain lines to stderr and, once a file is set, to that file as well.
// Tests may capture lines to assert on them.

#include <filesystem>
#include <string_view>

#include "engine/base/Function.h"

class Debug {
public:
    // Writes one line (a newline is added).
    static void Log(std::string_view line);
    // Also appends every later line to this file; an empty path stops it.
    static void SetLogFile(const std::filesystem::path& path);
    // Replaces stderr with a sink (tests); an empty function restores stderr.
    static void SetSink(std::function<void(std::string_view)> sink);
};
