#pragma once
// Scripted input, one event a line: "FRAME press X Y" (X, Y in 0..1 of the play area, origin bottom-left),
// "FRAME release", "FRAME tap NAME" (press on the centre of the active interface object NAME, release one frame
// later), "FRAME back", "FRAME app-pause", "FRAME app-resume", "FRAME screenshot FILE"; '#' starts a comment.
// Frames count from 1, the first engine step; a frame's events are queued just before that frame's step.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

#include "engine/base/Math.h"

class Engine;

class Script {
public:
    // Reads and checks the file; on a bad line returns false with a message naming the line and what was expected.
    bool Load(const std::filesystem::path& file, std::string& error);
    // Checks and keeps the script's text; `source` names it in messages.
    bool Parse(std::string_view text, std::string_view source, std::string& error);

    // Queues this frame's events; false with a message naming the line when a tap finds no active interface object.
    bool BeforeFrame(long long frame, Engine& engine, std::string& error);
    // The files the script asks to be written from this frame's picture (filled by BeforeFrame).
    const std::vector<std::filesystem::path>& ScreenshotsThisFrame() const { return screenshots; }
    // The last frame on which the script does anything (a tap's release included); 0 for an empty script.
    long long LastFrame() const;
    bool IsEmpty() const { return lines.empty(); }

private:
    enum class Kind { Press, Release, Tap, Back, AppPause, AppResume, Screenshot, Key, KeyDown, KeyUp, Hover };
    struct Line {
        int number = 0;
        long long frame = 0;
        Kind kind = Kind::Press;
        Vector2 point{0, 0};
        std::string argument;
        ::Key key = ::Key::Count;
    };
    struct PendingRelease {
        long long frame;
        Vector2 point;
    };

    std::string source;
    std::vector<Line> lines;
    std::size_t next = 0;
    std::vector<PendingRelease> releases;
    std::vector<std::filesystem::path> screenshots;
    Vector2 pointer{0, 0};
};
