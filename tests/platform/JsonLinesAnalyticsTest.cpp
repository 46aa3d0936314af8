// Analytics as JSON lines in the data folder: one whole line per event with the local time and its
// offset, the session on every line, the move aside at 1 MiB, and a file that cannot be written
// logging one line while the game goes on. The game's events reach the file the same way.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "game/services/AnalyticsService.h"
#include "platform/JsonLinesAnalytics.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {
// A final newline does not add an empty entry, so the size is the number of events written. A
// missing file gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Collects log lines for the length of a scope. The sink points at this object, so the destructor
// removes it, also when a failed assertion leaves the test early.
struct LogLines {
    LogLines() {
        Debug::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { Debug::SetSink({}); }
    std::vector<std::string> lines;
};
} // namespace

TEST(JsonLinesAnalyticsTest, EachEventIsOneJsonLineWithLocalTimeOffsetEventAndSession) {
    TempDir dir;
    {
        JsonLinesAnalytics analytics(dir.Path(), "s1");
        analytics.RecordEvent("COIN_VIDEO_TAKEN");
        // The quote, backslash and newline must be escaped in the file. A raw newline would split
        // the event in two, giving four lines below and text that does not parse.
        analytics.RecordEvent("odd \"name\"\\\n");
    }
    // No session is passed here, so the object makes its own, which the last checks compare with
    // the file.
    JsonLinesAnalytics again(dir.Path());
    again.RecordEvent("FREE_GIFT_TAKEN");

    const std::vector<std::string> lines = Lines(dir.Path() / JsonLinesAnalytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 3u) << "a later process appends";
    const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d)");
    std::vector<std::string> events, sessions;
    for (const std::string& line : lines) {
        const nlohmann::json parsed = nlohmann::json::parse(line);
        // Exactly the three keys t, event and session, so an added field fails here.
        EXPECT_EQ(parsed.size(), 3u);
        EXPECT_TRUE(std::regex_match(parsed["t"].get<std::string>(), stamp)) << parsed["t"];
        events.push_back(parsed["event"]);
        sessions.push_back(parsed["session"]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"COIN_VIDEO_TAKEN", "odd \"name\"\\\n", "FREE_GIFT_TAKEN"}));
    EXPECT_EQ(sessions[0], "s1");
    EXPECT_EQ(sessions[1], "s1");
    EXPECT_EQ(sessions[2], again.Session());
    EXPECT_EQ(again.Session().size(), 16u);
}

TEST(JsonLinesAnalyticsTest, TheTimeIsTheLocalClockWithItsOffset) {
    // 2024-03-07 09:05:03.042 UTC, read in a zone two and a half hours behind.
    const auto t = std::chrono::system_clock::time_point(std::chrono::milliseconds(1709802303042));
    const char* saved = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string previous = saved ? saved : "";
    // POSIX zone strings count westward, so 2:30 means behind UTC. The name needs angle brackets
    // because it contains a sign and digits.
    setenv("TZ", "<-0230>2:30", 1);
    tzset();
    const std::string line = JsonLinesAnalytics::Line("E", "s", t);
    // The zone belongs to the whole process, so it is put back before the check; a variable that
    // was unset is removed again, not left empty.
    saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
    // 09:05 less two and a half hours is 06:35. An offset of -150 minutes must be written -02:30,
    // where rounding the hours down would give -03.
    EXPECT_EQ(line, "{\"t\":\"2024-03-07T06:35:03.042-02:30\",\"event\":\"E\",\"session\":\"s\"}\n");
}

TEST(JsonLinesAnalyticsTest, AtOneMebibyteTheFileMovesAsideAndANewOneStarts) {
    TempDir dir;
    const auto file = dir.Path() / JsonLinesAnalytics::FILE_NAME;
    const auto rotated = dir.Path() / JsonLinesAnalytics::ROTATED_FILE_NAME;
    // An earlier rotated file is already there, so the move has to replace it.
    std::ofstream(rotated) << "the oldest\n";
    JsonLinesAnalytics analytics(dir.Path(), "s");
    // The time stamp has a fixed width, so every "E" line has the same length: 64 bytes with its
    // newline. At 1 MiB that makes 16384 lines, which fill the file exactly and must not yet move
    // it.
    const std::size_t lineSize = JsonLinesAnalytics::Line("E", "s", std::chrono::system_clock::now()).size();
    const std::size_t fitting = JsonLinesAnalytics::MAX_BYTES / lineSize;
    for (std::size_t i = 0; i < fitting; ++i)
        analytics.RecordEvent("E");
    // The old rotated file still has its single line; more would mean the move came too early.
    ASSERT_FALSE(std::filesystem::exists(rotated) && Lines(rotated).size() > 1) << "not yet full";
    EXPECT_LE(std::filesystem::file_size(file), JsonLinesAnalytics::MAX_BYTES);

    // What is left below the limit is shorter than one "E" line, and this line is longer still, so
    // it cannot fit and triggers the move.
    analytics.RecordEvent("NEXT");
    EXPECT_EQ(Lines(rotated).size(), fitting) << "the full file replaced the older one";
    const std::vector<std::string> fresh = Lines(file);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(fresh[0])["event"], "NEXT");
}

TEST(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenLogsOneLineAndEventsAreDroppedQuietly) {
    struct Case {
        const char* name;
        // Puts the obstacle into the temporary folder and returns the path to hand to the
        // analytics.
        std::function<std::filesystem::path(const std::filesystem::path&)> folder;
    };
    const Case cases[] = {
        {"folder is a file",
         [](const std::filesystem::path& dir) {
             // A path below a plain file cannot be opened, so this case fails on opening.
             std::ofstream(dir / "plain") << "x";
             return dir / "plain";
         }},
        {"disk full",
         [](const std::filesystem::path& dir) {
             // Linux's /dev/full opens normally but refuses every write for lack of space, so this
             // case fails on writing and not on opening.
             std::filesystem::create_symlink("/dev/full", dir / JsonLinesAnalytics::FILE_NAME);
             return dir;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        LogLines log;
        JsonLinesAnalytics analytics(c.folder(dir.Path()), "s");
        // Three events but one line expected: the first failure is reported and the later ones
        // stay silent.
        for (int i = 0; i < 3; ++i)
            analytics.RecordEvent("E");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.lines[0].starts_with("Analytics: cannot ")) << log.lines[0];
    }
}

TEST(JsonLinesAnalyticsTest, TheGamesEventsReachTheFileAndScreenViewsSendNothing) {
    GameHarness game;
    // Lets the home screen come up and report its own screen view before the two explicit calls.
    game.Step(2);
    AnalyticsService::Report(AnalyticsService::MENU_SCENE);
    // Of these two calls only this one reaches the file, so the single line found must be its
    // event.
    AnalyticsService::ReprotToUA(AnalyticsService::UA_FREE_GIFT_TAKEN);
    const std::vector<std::string> lines = Lines(game.dir.Path() / JsonLinesAnalytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 1u) << "the home screen's own screen view sent nothing either";
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "FREE_GIFT_TAKEN");
}
