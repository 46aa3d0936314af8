// The committed menus script played by the real binary: a run, a death, play again from the menu
// after the game over, pause and resume by button and back key, a second death and the exit
// question answered "NO". The script is stopped at checkpoints along the way, each a fresh process
// on a fresh data folder, and the report's state is what a player would see at that moment.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

// Plays a script in the real game process up to a chosen frame and checks the JSON report it
// prints. PlayUntil makes a fresh data folder, hands script and frame limit to RunGame and parses
// the captured output; the tests then read flags, panels, counters and prefs. Every process
// replays from the first frame with the same seed, so no checkpoint depends on another having run.
extern char** environ;

namespace {
struct Outcome {
    // Stays -1 when the process could not be started or did not exit normally, a value no real
    // exit status takes.
    int exitCode = -1;
    std::string output;
};

// Runs the game binary directly (no shell), keeping its standard output.
Outcome RunGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string binary = SKELMO_BINARY;
    argv.push_back(binary.data());
    // posix_spawn wants writable char pointers, so the arguments are copied. The copy must not
    // grow once pointers into it are taken, and must live until the spawn call is over.
    std::vector<std::string> owned = arguments;
    for (std::string& argument : owned)
        argv.push_back(argument.data());
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end. While it stayed open, read would never report the
    // end of the output and the loop below would wait forever.
    close(pipeEnds[1]);
    Outcome outcome;
    if (spawned != 0) {
        close(pipeEnds[0]);
        return outcome;
    }
    char buffer[4096];
    // The output is drained before waitpid, because a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

const std::string MENUS_SCRIPT = std::string(SKELMO_SOURCE_DIR) + "/tests/scripts/menus.script";

// The report after playing the script up to this frame.
nlohmann::json PlayUntil(int frames, const std::string& script = MENUS_SCRIPT) {
    TempDir data;
    Outcome outcome = RunGame({"--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script", script,
                               "--consent", "accepted", "--frames", std::to_string(frames), "--report"});
    EXPECT_EQ(outcome.exitCode, 0) << "at frame " << frames;
    // The false turns off exceptions, so bad output gives a discarded value, which callers must
    // test for before reading fields.
    nlohmann::json report = nlohmann::json::parse(outcome.output, nullptr, false);
    EXPECT_FALSE(report.is_discarded()) << "no report at frame " << frames << ": " << outcome.output;
    return report;
}

bool Shows(const nlohmann::json& report, const std::string& panel) {
    const auto& panels = report["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

struct Checkpoint {
    int frame;
    const char* moment;
    // A paused run still has inGamePlay set, so only inPause tells the two states apart.
    bool inGamePlay, gameOver, inPause;
    const char* panel;
    int runs, deaths;
};
} // namespace

TEST(MenusScriptTest, EachStepOfTheRoundTripLeavesTheGameWhereAPlayerExpectsIt) {
    // Runs and deaths add up along the script: the second run starts between frames 250 and 355,
    // and the second death falls between 437 and 720.
    const Checkpoint checkpoints[] = {
        {250, "after the first death", false, true, false, "UIHome", 1, 1},
        {355, "paused by the button", true, false, true, "UIPause", 2, 1},
        {385, "resumed by the button", true, false, false, "UIGamePlay", 2, 1},
        {415, "paused by the back key", true, false, true, "UIPause", 2, 1},
        {437, "resumed by the back key", true, false, false, "UIGamePlay", 2, 1},
        {720, "exit question up", false, true, false, "UIPopUp", 2, 2},
    };
    for (const Checkpoint& c : checkpoints) {
        nlohmann::json report = PlayUntil(c.frame);
        // The failure is already recorded in PlayUntil; the remaining checkpoints still get their
        // turn.
        if (report.is_discarded()) continue;
        const auto& flags = report["flags"];
        EXPECT_EQ(flags["isInGamePlay"], c.inGamePlay) << c.moment;
        EXPECT_EQ(flags["isGameOver"], c.gameOver) << c.moment;
        EXPECT_EQ(flags["isInPause"], c.inPause) << c.moment;
        EXPECT_TRUE(Shows(report, c.panel)) << c.moment << ": " << report["panels"];
        EXPECT_EQ(report["counters"].value("runs", 0), c.runs) << c.moment;
        EXPECT_EQ(report["counters"].value("deaths", 0), c.deaths) << c.moment;
    }
}

TEST(MenusScriptTest, NoOnTheExitQuestionLeavesTheGameOverMenuAsItWas) {
    nlohmann::json report = PlayUntil(820);
    ASSERT_FALSE(report.is_discarded());
    // Equal to the limit passed in, so the process ran all its frames after the answer.
    EXPECT_EQ(report["frames"], 820) << "the game kept running: NO does not quit";
    EXPECT_EQ(report["flags"]["isGameOver"], true);
    EXPECT_EQ(report["flags"]["isInGamePlay"], false);
    EXPECT_EQ(report["flags"]["isInPause"], false);
    EXPECT_EQ(report["panels"], nlohmann::json::array({"UIHome"})) << "no dialog, pause or gameplay panel left";
    EXPECT_EQ(report["counters"]["runs"], 2);
    EXPECT_EQ(report["counters"]["deaths"], 2);
    const float best = report["best"], last = report["last"];
    EXPECT_GT(last, 0);
    // Equality is allowed, since the last run may itself be the best.
    EXPECT_GE(best, last);
    EXPECT_EQ(report["prefs"]["best_score_key"], report["best"]);
}

TEST(MenusScriptTest, YesOnTheExitQuestionEndsTheProcessCleanly) {
    TempDir folder;
    std::ifstream menus(MENUS_SCRIPT);
    std::stringstream text;
    text << menus.rdbuf();
    std::string script = text.str();
    const std::string no = "740 tap cancel", yes = "740 tap submit";
    // The replace below needs a position that exists; with npos it would throw.
    ASSERT_NE(script.find(no), std::string::npos);
    script.replace(script.find(no), no.size(), yes);
    const std::filesystem::path file = folder.Path() / "yes.script";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game opens it.
    std::ofstream(file) << script;

    nlohmann::json report = PlayUntil(820, file.string());
    ASSERT_FALSE(report.is_discarded());
    EXPECT_LT(report["frames"], 820) << "the game quit after the dialog closed";
    // With the limit above this allows 742 to 819 frames: the game must outlive the tap at 740 and
    // still stop by itself.
    EXPECT_GT(report["frames"], 741);
    EXPECT_EQ(report["prefs"]["best_score_key"], report["best"]) << "the store was closed with the run's best";
}
