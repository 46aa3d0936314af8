/*
 * Turns script text into a list of events and feeds them to the engine one frame at a time. Load
 * checks the file and hands its text to Parse, which validates each line and sorts the result by
 * frame. BeforeFrame then moves a cursor forward through that list, so it has to be called with
 * rising frame numbers, before the engine's step. The cursor, the last pressed position and the
 * releases still owed by taps carry over from call to call. Failures come back as false with a
 * message; a script whose parsing failed may hold some of its lines and must not be run.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "app/ShellOptions.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/ui/UISystem.h"

namespace {
// A script is hand-written or generated input, never megabytes of it; a bigger file is refused
// before it is read.
constexpr std::uintmax_t MAX_SCRIPT_BYTES = 16u << 20;
// Quoted input in messages is cut to this many bytes.
constexpr std::size_t MAX_QUOTED_BYTES = 60;
// The UTF-8 form of U+FEFF, which some editors put at the start of a file. Left in place it would
// stick to the first frame number and make that line fail.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

constexpr const char* USAGE = "expected 'FRAME press X Y', 'FRAME release', 'FRAME tap NAME', 'FRAME back', "
                              "'FRAME app-pause', 'FRAME app-resume', 'FRAME screenshot FILE', 'FRAME key KEY', "
                              "'FRAME key-down KEY', 'FRAME key-up KEY' or 'FRAME hover X Y'";

// The keys a script can press, by the names it uses.
struct NamedKey {
    std::string_view name;
    Key key;
};
// Names match exactly, in lower case. The error text for the key verbs in Parse lists them by
// hand, so a new entry has to be added there too.
constexpr NamedKey KEYS[] = {{"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
                             {"a", Key::A},       {"d", Key::D},         {"w", Key::W},         {"s", Key::S},
                             {"tab", Key::Tab},   {"shift", Key::Shift}, {"space", Key::Space}, {"return", Key::Return},
                             {"p", Key::P},       {"f11", Key::F11}};

std::string_view Trim(std::string_view text) {
    // Including \r lets files with Windows line ends parse like the others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word; the rest is trimmed.
std::string_view TakeWord(std::string_view& text) {
    // From "12 press 0.5 0.25" this returns "12" and leaves "press 0.5 0.25".
    text = Trim(text);
    const auto end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    // The test is needed because substr throws when its start lies past the end.
    text = end == std::string_view::npos ? std::string_view{} : Trim(text.substr(end));
    return word;
}

// Input quoted in a message: printable ASCII as it is, every other byte as \xNN, cut to a short length.
std::string Quoted(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string quoted;
    // The limit counts input bytes, so 60 escaped bytes can grow to 240 characters.
    for (std::size_t i = 0; i < text.size() && i < MAX_QUOTED_BYTES; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, so a literal \x09 in the input cannot be mistaken for
        // an escaped tab.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            quoted += "\\x";
            quoted += HEX[c >> 4];
            quoted += HEX[c & 0xf];
        }
    }
    if (text.size() > MAX_QUOTED_BYTES) quoted += "...";
    return quoted;
}

// The whole word must be used up: "12x" fails, and so does "12.5" for an integer. A number out of
// the type's range fails through the error code.
template <typename Number> bool ParseNumber(std::string_view word, Number& value) {
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    auto [pointer, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && pointer == end;
}
} // namespace

bool Script::Load(const std::filesystem::path& file, std::string& error) {
    const std::string name = Quoted(file.string());
    std::error_code code;
    // Asked first because on Linux opening a folder for reading can succeed, and the script would
    // then look empty.
    if (std::filesystem::is_directory(file, code)) {
        error = "--script: " + name + " is a folder, not a script file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    // An error here, such as a missing file, is left to the open below, which has the message for
    // it.
    if (!code && size > MAX_SCRIPT_BYTES) {
        error = "--script: " + name + " is " + std::to_string(size >> 20) + " MiB; a script may hold at most " +
                std::to_string(MAX_SCRIPT_BYTES >> 20) + " MiB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "--script: cannot read " + name;
        return false;
    }
    std::ostringstream text;
    // An empty file only sets the fail bit of text; Parse then gets an empty string and accepts it
    // as a script without events.
    text << in.rdbuf();
    // Passes the plain path, as Parse quotes it itself and a second quoting would escape the
    // backslashes again.
    return Parse(text.str(), file.string(), error);
}

bool Script::Parse(std::string_view text, std::string_view name, std::string& error) {
    source = Quoted(name);
    lines.clear();
    next = 0;
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    int number = 0;
    // For "a\nb" start goes 0, 2, 4 and the loop ends. A final newline yields one more empty line,
    // which is skipped.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so messages match an editor's numbering.
        number++;
        // The cut comes before any parsing, so a tap name or file name cannot contain '#'.
        std::string_view rest = Trim(raw.substr(0, raw.find('#')));
        if (rest.empty()) continue;
        auto fail = [&](std::string_view what) {
            error = "script " + source + " line " + std::to_string(number) + ": " + std::string(what) + ", got '" +
                    Quoted(Trim(raw)) + "'";
            return false;
        };
        Line line;
        line.number = number;
        if (!ParseNumber(TakeWord(rest), line.frame) || line.frame < 1 || line.frame > MAX_FRAMES)
            return fail("expected a frame number from 1 to " + std::to_string(MAX_FRAMES) + " first");
        const std::string_view verb = TakeWord(rest);
        if (verb == "press") {
            line.kind = Kind::Press;
            // The order of these tests matters, since each TakeWord removes a word: X, then Y,
            // then nothing may remain. The range test is negated so that NaN, which from_chars
            // accepts, is refused.
            if (!ParseNumber(TakeWord(rest), line.point.x) || !ParseNumber(TakeWord(rest), line.point.y) ||
                !rest.empty() || !(line.point.x >= 0 && line.point.x <= 1 && line.point.y >= 0 && line.point.y <= 1))
                return fail("expected 'FRAME press X Y' with X and Y between 0 and 1");
        } else if (verb == "hover") {
            line.kind = Kind::Hover;
            if (!ParseNumber(TakeWord(rest), line.point.x) || !ParseNumber(TakeWord(rest), line.point.y) ||
                !rest.empty() || !(line.point.x >= 0 && line.point.x <= 1 && line.point.y >= 0 && line.point.y <= 1))
                return fail("expected 'FRAME hover X Y' with X and Y between 0 and 1");
        } else if (verb == "key" || verb == "key-down" || verb == "key-up") {
            line.kind = verb == "key" ? Kind::Key : verb == "key-down" ? Kind::KeyDown : Kind::KeyUp;
            const std::string_view keyName = TakeWord(rest);
            for (const NamedKey& named : KEYS)
                if (named.name == keyName) line.key = named.key;
            // The key is still Count when no name matched, which covers a missing name as well.
            if (line.key == Key::Count || !rest.empty())
                return fail("expected 'FRAME " + std::string(verb) +
                            " KEY' with KEY one of left right up down a d w s tab shift space return p f11");
        } else if (verb == "tap" || verb == "screenshot") {
            line.kind = verb == "tap" ? Kind::Tap : Kind::Screenshot;
            // Takes the whole rest of the line, so "7 tap Play Again" looks for "Play Again".
            line.argument = std::string(rest);
            if (line.argument.empty())
                return fail(verb == "tap" ? "expected 'FRAME tap NAME'" : "expected 'FRAME screenshot FILE'");
        } else if (verb == "release" || verb == "back" || verb == "app-pause" || verb == "app-resume") {
            line.kind = verb == "release"     ? Kind::Release
                        : verb == "back"      ? Kind::Back
                        : verb == "app-pause" ? Kind::AppPause
                                              : Kind::AppResume;
            if (!rest.empty()) return fail("expected nothing after '" + std::string(verb) + "'");
        } else {
            return fail(USAGE);
        }
        lines.push_back(std::move(line));
    }
    // Events of one frame keep the file's order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
    return true;
}

long long Script::LastFrame() const {
    long long last = 0;
    // Looks at every line because a tap on frame 10 ends on 11 even if a press on frame 10 follows
    // it in the list.
    for (const Line& line : lines)
        last = std::max(last, line.frame + (line.kind == Kind::Tap ? 1 : 0));
    return last;
}

bool Script::BeforeFrame(long long frame, Engine& engine, std::string& error) {
    screenshots.clear();
    // Owed releases go out before this frame's own events: with taps on frames 5 and 6, frame 6
    // queues the first one's up before the second one's down.
    for (std::size_t i = 0; i < releases.size();) {
        if (releases[i].frame <= frame) {
            Input::QueuePointerUp(releases[i].point);
            releases.erase(releases.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Read anew for each frame, as the play area can change size. At 720 by 1280 the point 0.5
    // 0.25 becomes 360, 320.
    const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    for (; next < lines.size() && lines[next].frame <= frame; ++next) {
        const Line& line = lines[next];
        switch (line.kind) {
        case Kind::Press:
            // Remembered because a release line carries no position of its own.
            pointer = line.point * screen;
            Input::QueuePointerDown(pointer);
            break;
        case Kind::Release:
            Input::QueuePointerUp(pointer);
            break;
        case Kind::Tap: {
            // Looked up now and not while parsing, so the tap meets the interface as it stands on
            // this frame.
            GameObject* target = engine.Find(line.argument, true);
            if (!target || !UISystem::CanvasOf(*target)) {
                error = "script " + source + " line " + std::to_string(line.number) + ": tap " + Quoted(line.argument) +
                        ": no active interface object of that name at frame " + std::to_string(frame);
                return false;
            }
            pointer = UISystem::ScreenCentreOf(*target);
            Input::QueuePointerDown(pointer);
            // Keeps its own copy of the point, so a later press cannot move where this tap lifts.
            releases.push_back({frame + 1, pointer});
            break;
        }
        case Kind::Back:
            Input::QueueBack();
            break;
        case Kind::AppPause:
            engine.QueueApplicationPause(true);
            break;
        case Kind::AppResume:
            engine.QueueApplicationPause(false);
            break;
        case Kind::Screenshot:
            // Only noted here: the picture exists after the step, when the shell writes the files.
            screenshots.emplace_back(line.argument);
            break;
        case Kind::Key:
            // Down and up in one frame: the frame sees the key go down.
            Input::QueueKeyDown(line.key);
            Input::QueueKeyUp(line.key);
            break;
        case Kind::KeyDown:
            Input::QueueKeyDown(line.key);
            break;
        case Kind::KeyUp:
            Input::QueueKeyUp(line.key);
            break;
        case Kind::Hover:
            // Leaves the remembered pointer alone, so a later release still lifts at the last
            // press or tap.
            Input::QueuePointerMove(line.point * screen);
            break;
        }
    }
    return true;
}
