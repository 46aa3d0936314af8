// The report's record of each run, read from the real binary: one entry per run in order, how it
// ended, and counts that add up exactly to the game's own counters.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
// Seconds per frame. A run's score is checked against its frames times this, so 300 frames must
// score 5.
constexpr double FRAME = 1.0 / 60;

// Each call of Report starts a new process on the data folder inside dir. The fixture is built
// anew for each test, so no test sees another's saved data.
class RunsReportTest : public ::testing::Test {
protected:
    nlohmann::json Report(std::vector<std::string> more) {
        // Consent as if answered before: on a fresh data folder the form would cover the menus.
        std::vector<std::string> arguments{"--headless", "--data-dir", (dir.Path() / "data").string(),
                                           "--seed",     "1",          "--report",
                                           "--consent",  "accepted"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const ProcessResult run = RunSkelmo(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A failed run may have printed no JSON, and parsing that would throw; the failure is
        // already recorded by then, so an empty object is returned.
        return run.exitCode == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
    }
    std::string Script(const std::string& text) {
        const auto file = dir.Path() / "runs.script";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game is started to read it.
        std::ofstream(file) << text;
        return file.string();
    }
    TempDir dir;
};
} // namespace

TEST_F(RunsReportTest, ARunOffTheEdgeThenOneStillGoingAtExit) {
    // Play, hold the right half until the box slides off, then play again from the menu.
    const std::string script = Script("30 tap playButton\n70 press 0.9 0.5\n200 release\n300 tap playButton\n");
    // The second tap comes at frame 300, which leaves its run at most 120 frames before the exit
    // at 420.
    const nlohmann::json report = Report({"--script", script, "--frames", "420"});
    const nlohmann::json& runs = report["runs"];
    ASSERT_EQ(runs.size(), 2u) << report.dump();
    EXPECT_EQ(runs[0]["death"], "edge");
    // A null death marks a run that had not ended when the program stopped.
    EXPECT_TRUE(runs[1]["death"].is_null());
    for (const nlohmann::json& run : runs) {
        EXPECT_GT(run["frames"].get<long long>(), 0);
        // The tolerance is far below one frame's 0.0167, so a count that is off by a single frame
        // fails.
        EXPECT_NEAR(run["score"].get<double>(), run["frames"].get<double>() * FRAME, 1e-3);
        for (const char* field : {"coins", "pickupsReleased", "shieldHits", "blocksShot"})
            EXPECT_EQ(run[field], 0) << field;
        for (const char* kind : {"shield", "slowMotion", "bullets"})
            EXPECT_EQ(run["pickups"][kind], 0) << kind;
    }
    // The score at the top of the report is that of the latest run, not the best or the sum.
    EXPECT_NEAR(report["score"].get<double>(), runs[1]["score"].get<double>(), 1e-6);
}

TEST_F(RunsReportTest, TheRecordsOfABotsPlayAddUpToTheGamesCounters) {
    // At 60 frames a second this is 200 seconds of play, in which the bot must start at least two
    // runs.
    const nlohmann::json report = Report({"--autoplay", "--frames", "12000"});
    const nlohmann::json& runs = report["runs"];
    const nlohmann::json& counters = report["counters"];
    ASSERT_GE(runs.size(), 2u);
    ASSERT_EQ(runs.size(), counters["runs"].get<std::size_t>());
    long long coins = 0, released = 0, collected = 0, hits = 0, shot = 0, deaths = 0;
    for (const nlohmann::json& run : runs) {
        coins += run["coins"].get<long long>();
        released += run["pickupsReleased"].get<long long>();
        for (const char* kind : {"shield", "slowMotion", "bullets"})
            collected += run["pickups"][kind].get<long long>();
        hits += run["shieldHits"].get<long long>();
        shot += run["blocksShot"].get<long long>();
        // A run still going at exit adds no death, so deaths may be one fewer than runs.
        deaths += run["death"].is_null() ? 0 : 1;
    }
    // A counter missing from the report is read as 0, so the sum over the runs must then be 0 too.
    EXPECT_EQ(coins, counters.value("coinsCollected", 0LL));
    EXPECT_EQ(released, counters.value("pickupsReleased", 0LL));
    // Not an equality: a pickup may be released and never collected.
    EXPECT_LE(collected, released);
    EXPECT_EQ(hits, counters.value("shieldHitsAbsorbed", 0LL));
    EXPECT_EQ(shot, counters.value("blocksShot", 0LL));
    EXPECT_EQ(deaths, counters.value("deaths", 0LL));
    // Without this, a session in which no pickup appeared would pass the pickup checks above with
    // nothing but zeros.
    EXPECT_GT(released, 0);
}

TEST_F(RunsReportTest, HeadlessLogsTheSocialLinksInsteadOfOpeningThem) {
    // The tap at frame 30 is released one frame later, so 40 frames leave room for the click to be
    // handled and counted.
    const nlohmann::json report = Report({"--script", Script("30 tap Rate\n"), "--frames", "40"});
    EXPECT_EQ(report["counters"].value("urlsLogged", 0), 1);
}
