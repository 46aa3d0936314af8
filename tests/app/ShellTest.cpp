// The skelmo program end to end through its command line: headless screenshots, scripts, the report and the
// errors that name what was wrong.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/economy/StoreManager.h"
#include "game/flow/CONSTANT.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
// GoogleTest builds a new fixture for each test, so each test gets its own temporary folder. The
// script, the data folder and the screenshots all sit inside it, while several runs within one
// test share the same data folder.
class ShellTest : public ::testing::Test {
protected:
    // Writes a script file into the test's folder and returns its path.
    std::string WriteScript(const std::string& text) {
        // The file name is fixed, so a second call overwrites the first script; the tests finish
        // one run before writing the next. The temporary stream is destroyed at the end of its
        // statement, which flushes and closes the file before the path is handed on.
        const auto file = dir.Path() / "script.txt";
        std::ofstream(file) << text;
        return file.string();
    }
    // Puts the shared options first and the test's own after them. The data folder is the test's
    // "data", so a settings.db written there beforehand is the one the program opens.
    std::vector<std::string> Headless(std::vector<std::string> more) {
        std::vector<std::string> arguments{"--headless", "--data-dir", (dir.Path() / "data").string(), "--seed", "1"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    std::string InDir(const char* name) const { return (dir.Path() / name).string(); }

    TempDir dir;
};

// libpng's own reader, so the file is checked by something other than the code that wrote it.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    // The simplified libpng API wants the struct zeroed and its version set before the first call;
    // otherwise the read is refused.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    // The format has to be chosen between the two read calls, because PNG_IMAGE_SIZE computes the
    // buffer from it. RGB takes 3 bytes a pixel, so a 540x960 picture needs 1,555,200 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // Decoding all the pixels, and not just the header, makes a file with broken image data fail
    // too. In that case the sizes are still set; only a header that cannot be read leaves them
    // untouched.
    const bool isRead = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return isRead;
}
} // namespace

TEST_F(ShellTest, AHeadlessScreenshotIsAPngOfThePlayAreaSize) {
    struct Case {
        std::vector<std::string> more;
        int width, height;
    };
    // The game at the default size; the quicker demo at other window shapes.
    const Case cases[] = {
        {{}, 540, 960}, {{"--demo", "--window", "360x640"}, 360, 640}, {{"--demo", "--window", "1000x960"}, 540, 960}};
    // The 1000x960 window is wider than the play area, so the picture keeps the full height and is
    // 960 * 9 / 16 = 540 wide. The cases share one file name, but neighbouring cases expect
    // different sizes, so a picture left by the previous case would not pass.
    for (const Case& c : cases) {
        const std::string shot = InDir("out.png");
        std::vector<std::string> arguments = Headless({"--frames", "10", "--screenshot", shot});
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        const ProcessResult run = RunSkelmo(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        int width = 0, height = 0;
        ASSERT_TRUE(ReadPngSize(shot, width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST_F(ShellTest, AScriptedTapOnTheDemoButtonReachesItsHandlerAndTheReportCountsIt) {
    // The comment line, the blank line and the trailing comment are there to be skipped by the
    // parser; only three lines carry a frame number.
    const std::string script = WriteScript("# two taps on the demo's button\n"
                                           "3 tap DemoButton\n"
                                           "\n"
                                           "8 tap DemoButton   # again\n"
                                           "12 screenshot " +
                                           InDir("tapped.png") + "\n");
    const ProcessResult run = RunSkelmo(Headless({"--demo", "--script", script, "--report"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // All of run.out must be one JSON value: parse throws on stray text, which fails the test.
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["counters"]["demoClicks"], 2);
    // Without --frames a scripted run ends with the script.
    EXPECT_EQ(report["frames"], 12);
    EXPECT_EQ(report["seed"], 1);
    int width = 0, height = 0;
    EXPECT_TRUE(ReadPngSize(InDir("tapped.png"), width, height));
    // The demo has no game, so no game fields.
    EXPECT_FALSE(report.contains("score"));
    for (const char* field : {"median", "p99", "max"}) {
        EXPECT_TRUE(report["perf"]["updateMicros"].contains(field));
        EXPECT_TRUE(report["perf"]["renderMicros"].contains(field));
    }
    EXPECT_GT(report["perf"]["peakRssKiB"], 0);
    EXPECT_TRUE(report["renderer"].is_null()) << "headless frames have no window's renderer";
}

TEST_F(ShellTest, TheGameReportsItsStateAndStore) {
    // A store left by an earlier session, with values no fresh store has.
    constexpr int COINS = 37;
    // Both scores are exact in binary, so they can be compared for equality after passing from
    // float through the store and the JSON text.
    constexpr float BEST = 42.5f;
    constexpr float LAST = 3.25f;
    {
        std::filesystem::create_directories(dir.Path() / "data");
        // The inner block closes this store before the program starts and opens the same file.
        SettingsStore seeded(dir.Path() / "data" / "settings.db");
        seeded.SetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, COINS);
        seeded.SetFloat(CONSTANT::BEST_SCORE_KEY, BEST);
        seeded.SetFloat(CONSTANT::LAST_SCORE_KEY, LAST);
    }
    const ProcessResult run = RunSkelmo(Headless({"--frames", "30", "--report"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["frames"], 30);
    // Thirty frames on the home screen: no run yet, the stored values as they were.
    EXPECT_EQ(report["score"], 0);
    EXPECT_EQ(report["coins"], COINS);
    EXPECT_EQ(report["best"], BEST);
    EXPECT_EQ(report["last"], LAST);
    EXPECT_EQ(report["prefs"][std::string(StoreManager::DEFAULT_VIRTUAL_CURENCY)], COINS);
    EXPECT_EQ(report["prefs"][CONSTANT::BEST_SCORE_KEY], BEST);
    // Comparing the whole object also fails when a flag is added or dropped, not only when a value
    // changes.
    EXPECT_EQ(report["flags"], (nlohmann::json{{"isInGamePlay", false}, {"isGameOver", false}, {"isInPause", false}}));
    const auto panels = report["panels"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UIHome"), panels.end()) << report["panels"];
    for (const char* field : {"levels", "counters"})
        EXPECT_TRUE(report[field].is_object()) << field;
}

TEST_F(ShellTest, TheBackKeyQuitsTheDemoBeforeItsLastFrame) {
    // The run is allowed 100 frames, so a report of 5 shows that the key ended it, with the key's
    // own frame counted.
    const std::string script = WriteScript("5 back\n");
    const ProcessResult run = RunSkelmo(Headless({"--demo", "--frames", "100", "--script", script, "--report"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 5);
}

TEST_F(ShellTest, BadArgumentsExitWithStatusTwoAndNameTheArgument) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;
    };
    const Case cases[] = {
        {{"--window", "big"}, "--window"}, {{"--window", "540x"}, "--window"},
        {{"--frames", "0"}, "--frames"},   {{"--frames", "ten"}, "--frames"},
        {{"--dt", "-1"}, "--dt"},          {{"--seed", "x"}, "--seed"},
        {{"--bogus"}, "--bogus"},          {{"--script", "/no/such/file"}, "--script"},
    };
    for (const Case& c : cases) {
        // The bad option comes after the valid ones from Headless, so "--seed x" follows "--seed
        // 1" and must still be rejected although a good value was already given.
        const ProcessResult run = RunSkelmo(Headless(c.arguments));
        EXPECT_EQ(run.exitCode, 2) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

TEST_F(ShellTest, BadScriptLinesExitWithStatusTwoAndNameTheLine) {
    struct Case {
        const char* script;
        const char* named;
    };
    const Case cases[] = {
        {"1 press 0.5 0.5\n2 jump\n", "line 2"},
        {"# comment\n\nx press 0.5 0.5\n", "line 3"},
        {"1 press 0.5\n", "line 1"},
        {"1 press 0.5 1.5\n", "line 1"},
        {"0 back\n", "line 1"},
        {"1 back\n2 tap\n", "line 2"},
        {"1 screenshot\n", "line 1"},
        {"1 release now\n", "line 1"},
        // Checked when its frame comes: no such object in the scene.
        {"1 press 0.1 0.1\n4 tap NoSuchButton\n", "line 2"},
    };
    for (const Case& c : cases) {
        // No --frames is given, so the run lasts as long as the script and gets to frame 4, where
        // the tap on the missing button fails.
        const ProcessResult run = RunSkelmo(Headless({"--demo", "--script", WriteScript(c.script)}));
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.script << " -> " << run.err;
    }
}

TEST_F(ShellTest, HelpListsTheCommandLine) {
    const ProcessResult run = RunSkelmo({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--window", "--fullscreen", "--headless", "--frames", "--dt", "--seed", "--data-dir",
                               "--script", "--screenshot", "--report", "--autoplay"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(ShellTest, AMissingFontIsAClearErrorNotACrash) {
    const ProcessResult run =
        RunSkelmo(Headless({"--demo", "--font", "/no/such/font.ttf", "--screenshot", InDir("x.png")}));
    // Status 1 sets a font that cannot be loaded apart from the status 2 of a bad option or
    // script.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("/no/such/font.ttf"), std::string::npos) << run.err;
}
