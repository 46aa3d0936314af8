#pragma once
// Reads the command line into ShellOptions with CLI11. A bad argument is named in the message with what was
// expected; --help prints the usage.

#include <string>

#include "app/ShellOptions.h"

class CommandLine {
public:
    enum class Outcome { Run, Help, Error };

    // Fills options; on Help, message holds the usage text; on Error, a message naming the argument.
    static Outcome Parse(int argc, const char* const* argv, ShellOptions& options, std::string& message);

    // The exit status for a command line that could not be read.
    static constexpr int USAGE_ERROR = 2;
};
