// A short soak of the real binary: the bot's play, and random scripted input (presses anywhere,
// releases, the back key, the application paused and resumed). Built with the sanitizers, any
// memory fault, leak or undefined behaviour on these paths fails the run.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <string>

#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
constexpr int SOAK_FRAMES = 20000;
constexpr int RANDOM_EVENTS = 3000;

std::vector<std::string> Headless(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> arguments{"--headless", "--data-dir", (dir.Path() / "data").string(), "--report"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}
} // namespace

TEST(SoakTest, TheBotPlaysThousandsOfFramesCleanly) {
    TempDir dir;
    const ProcessResult run =
        RunSkelmo(Headless(dir, {"--autoplay", "--seed", "7", "--frames", std::to_string(SOAK_FRAMES)}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["frames"], SOAK_FRAMES);
    EXPECT_GE(report["runs"].size(), 1u);
}

TEST(SoakTest, RandomScriptedInputRunsCleanly) {
    TempDir dir;
    std::mt19937 random(18);
    std::uniform_real_distribution<float> unit(0, 1);
    std::uniform_int_distribution<int> gap(1, 2 * SOAK_FRAMES / RANDOM_EVENTS);
    std::string script;
    long long frame = 1;
    for (int i = 0; i < RANDOM_EVENTS; ++i) {
        frame += gap(random);
        const float pick = unit(random);
        std::string line = std::to_string(frame);
        if (pick < 0.45f)
            line += " press " + std::to_string(unit(random)) + " " + std::to_string(unit(random));
        else if (pick < 0.85f)
            line += " release";
        else if (pick < 0.95f)
            line += " back";
        else
            line += pick < 0.975f ? " app-pause" : " app-resume";
        script += line + "\n";
    }
    const auto file = dir.Path() / "random.script";
    std::ofstream(file) << script;
    const ProcessResult run = RunSkelmo(Headless(dir, {"--seed", "3", "--script", file.string()}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A random press may answer "YES" to the exit question: the run then ends early, cleanly.
    EXPECT_GT(nlohmann::json::parse(run.out)["frames"].get<long long>(), 0);
}
