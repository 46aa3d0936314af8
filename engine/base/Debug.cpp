/*
 * Sends each log line to the sink or else to stderr, and to the log file too while one is open.
 */
#include "engine/base/Debug.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace {
std::ofstream& LogFile() {
    static std::ofstream file;
    return file;
}
std::function<void(std::string_view)>& Sink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}
} // namespace

void Debug::Log(std::string_view line) {
    // Worker threads (the picture builder's, the music's) log too.
    static std::mutex writing;
    // Held while the sink runs, so a sink must not call Log itself.
    std::lock_guard lock(writing);
    if (Sink()) {
        Sink()(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (LogFile().is_open()) {
        LogFile() << line << '\n';
        // Flushed line by line so that a crash does not lose lines already logged.
        LogFile().flush();
    }
}

void Debug::SetLogFile(const std::filesystem::path& path) {
    LogFile().close();
    if (!path.empty()) LogFile().open(path, std::ios::app);
}

void Debug::SetSink(std::function<void(std::string_view)> sink) {
    Sink() = std::move(sink);
}
