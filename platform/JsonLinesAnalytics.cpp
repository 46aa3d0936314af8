/*
 * Turns each event into one JSON line and appends it to a file through a plain descriptor.
 * RecordEvent builds the line, has Open supply the descriptor, lets Rotate move a full file aside,
 * and then writes. The members fd and size go together: fd is -1 while no file is open, and size
 * is the length up to the last whole line.
 */
#include "platform/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

#include "engine/base/Debug.h"

namespace {
std::string RandomSession() {
    // Two 32-bit draws of eight hex digits each make 16 characters, which with the terminator fill
    // the 17 bytes.
    std::random_device device;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}
} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folderPath, std::string sessionId, Clock now)
    : folder(std::move(folderPath)), file(folder / FILE_NAME), session(std::move(sessionId)), clock(std::move(now)) {
    if (session.empty()) session = RandomSession();
    if (!clock) clock = [] { return std::chrono::system_clock::now(); };
    line.reserve(128);
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (fd >= 0) close(fd);
}

std::string JsonLinesAnalytics::Line(std::string_view name, std::string_view session,
                                     std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    const long millis =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[40];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff / 60;
    // The sign is printed apart from the digits, so it survives an hour of zero: an offset of -30
    // minutes gives -00:30, and 330 gives +05:30.
    std::snprintf(stamp + length, sizeof stamp - length, ".%03ld%c%02ld:%02ld", millis < 0 ? millis + 1000 : millis,
                  offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
    std::string out = "{\"t\":\"";
    out += stamp;
    out += "\",\"event\":";
    AppendJsonString(out, name);
    out += ",\"session\":";
    AppendJsonString(out, session);
    out += "}\n";
    return out;
}

bool JsonLinesAnalytics::Open() {
    if (fd >= 0) return true;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("open", errno);
        return false;
    }
    struct stat info {};
    // Starting from the length already on disk makes the limit count across runs.
    size = fstat(fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return true;
}

void JsonLinesAnalytics::Rotate() {
    close(fd);
    // With fd at -1 the next Open opens the file again: a new one after the move, or the same one
    // if the move failed.
    fd = -1;
    std::error_code error;
    std::filesystem::rename(file, folder / ROTATED_FILE_NAME, error);
    if (error) Debug::Log("Analytics: cannot move " + file.string() + " aside (" + error.message() + ")");
}

void JsonLinesAnalytics::Fail(const char* what, int error) {
    // Only the first failure of a run of failures is logged; a complete write clears the flag.
    if (isFailing) return;
    isFailing = true;
    Debug::Log("Analytics: cannot " + std::string(what) + " " + file.string() + " (" + std::strerror(error) +
               "); events are dropped until it can be written");
}

void JsonLinesAnalytics::RecordEvent(std::string_view name) {
    line = Line(name, session, clock());
    if (!Open()) return;
    // An empty file is not rotated, so a single line longer than the limit is still written.
    if (size > 0 && size + line.size() > MAX_BYTES) {
        Rotate();
        if (!Open()) return;
    }
    const ssize_t written = write(fd, line.data(), line.size());
    if (written == static_cast<ssize_t>(line.size())) {
        size += line.size();
        if (isFailing) {
            isFailing = false;
            Debug::Log("Analytics: writing " + file.string() + " again");
        }
        return;
    }
    // A short write does not set errno, so a full disk is reported for it.
    const int error = written < 0 ? errno : ENOSPC;
    // A line cut short by a full disk is taken back, so the file stays one whole event per line.
    if (written > 0 && ftruncate(fd, static_cast<off_t>(size)) != 0) {
        // The remembered size no longer matches the file; closing it makes the next Open measure
        // it afresh.
        close(fd);
        fd = -1;
    }
    Fail("write", error);
}
