// The real window under a virtual X display: it opens, draws the demo and reads its frame back. Skipped where
// xvfb-run is not installed (CI installs it).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DemoScene.h"
#include "engine/render/RgbPicture.h"
#include "platform/Png.h"
#include "platform/RendererChoice.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
constexpr const char* XVFB_RUN = "/usr/bin/xvfb-run";
// The demo's peak memory in a window drawn by SDL's software renderer, with room to spare.
constexpr long long SOFTWARE_DEMO_MAX_KIB = 64 * 1024;

// A real window goes through the system's display, GL driver and D-Bus libraries, which keep caches
// for the life of the process (some in driver modules unloaded before the leak check runs, so no
// suppression can name them): leak checking is for the project's own code, which the headless tests
// cover. Only the windowed program started from here is left unchecked.
class LeaveLeaksToTheHeadlessTests {
public:
    LeaveLeaksToTheHeadlessTests() {
        const char* options = std::getenv("ASAN_OPTIONS");
        if (!options) return;
        saved = options;
        setenv("ASAN_OPTIONS", (saved + ":detect_leaks=0").c_str(), 1);
    }
    ~LeaveLeaksToTheHeadlessTests() {
        if (!saved.empty()) setenv("ASAN_OPTIONS", saved.c_str(), 1);
    }

private:
    std::string saved;
};

// Sets an environment variable for the life of the object, or clears it when value is null.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};
} // namespace

TEST(SdlWindowTest, TheWindowOpensUnderXvfbAndDrawsTheDemo) {
    if (!std::filesystem::exists(XVFB_RUN)) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const LeaveLeaksToTheHeadlessTests windowed;
    const std::string shot = (dir.Path() / "window.png").string();
    // A window wider than 9:16, so the play area is letterboxed and the capture must skip the bars.
    const ProcessResult run =
        RunProgram({XVFB_RUN, "-a", "-s", "-screen 0 1280x1024x24", SKELMO_BINARY, "--demo", "--frames", "10",
                    "--window", "700x900", "--data-dir", (dir.Path() / "data").string(), "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    RgbPicture picture;
    ASSERT_TRUE(Png::ReadFile(shot, picture));
    EXPECT_EQ(picture.width, 506);
    EXPECT_EQ(picture.height, 900);
    // The demo's sky fills both edges of the play area: no black bar was read.
    for (int x : {1, picture.width - 2}) {
        const uint8_t* pixel = picture.At(x, picture.height - 2);
        EXPECT_EQ(pixel[0], (DemoScene::SKY_RGB >> 16) & 0xFF) << x;
        EXPECT_EQ(pixel[1], (DemoScene::SKY_RGB >> 8) & 0xFF) << x;
        EXPECT_EQ(pixel[2], DemoScene::SKY_RGB & 0xFF) << x;
    }
}

TEST(SdlWindowTest, TheWindowKeepsItsMinimumSizeAndComesBackAsLargeAsItWasLeft) {
    const LeaveLeaksToTheHeadlessTests windowed;
    if (!std::filesystem::exists(XVFB_RUN)) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const std::string shot = (dir.Path() / "window.png").string();
    auto open = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments{XVFB_RUN,      "-a",     "-s",           "-screen 0 1280x1024x24",
                                           SKELMO_BINARY, "--demo", "--frames",     "5",
                                           "--data-dir",  data,     "--screenshot", shot};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const ProcessResult run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        RgbPicture picture;
        EXPECT_TRUE(Png::ReadFile(shot, picture));
        return std::pair(picture.width, picture.height);
    };
    EXPECT_EQ(open({"--window", "100x100"}), std::pair(270, 480)) << "no smaller than the minimum";
    EXPECT_EQ(open({"--window", "360x700"}), std::pair(360, 640));
    EXPECT_EQ(open({}), std::pair(360, 640)) << "without --window, the size it had when it closed";
}

TEST(SdlWindowTest, TheReportNamesTheRendererThatRanAndSdlRenderDriverWinsOverTheFlag) {
    if (!std::filesystem::exists(XVFB_RUN)) GTEST_SKIP() << "xvfb-run is not installed";
    const LeaveLeaksToTheHeadlessTests windowed;
    const ScopedEnvironment noUserPick("SDL_RENDER_DRIVER", nullptr);
    TempDir dir;
    auto run = [&](const std::string& renderer) {
        const ProcessResult result =
            RunProgram({XVFB_RUN, "-a", "-s", "-screen 0 1280x1024x24", SKELMO_BINARY, "--demo", "--frames", "3",
                        "--renderer", renderer, "--report", "--data-dir", (dir.Path() / "data").string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return nlohmann::json::parse(result.out, nullptr, false);
    };
    const nlohmann::json softwareRun = run("software");
    const nlohmann::json& software = softwareRun["renderer"];
    EXPECT_EQ(software["driver"], "software");
    EXPECT_EQ(software["requested"], "software");
    EXPECT_EQ(software["vsync"], false);
#if !defined(__SANITIZE_ADDRESS__)
    // Presenting through an OpenGL texture would load the GL driver after all: about 110 MiB against 22 MiB.
    EXPECT_LT(softwareRun["perf"]["peakRssKiB"].get<long long>(), SOFTWARE_DEMO_MAX_KIB);
#endif
    const nlohmann::json gpu = run("gpu")["renderer"];
    EXPECT_EQ(gpu["requested"], "gpu");
    // Accelerated where SDL can make it (llvmpipe counts: it was asked for), else the software fallback says why.
    EXPECT_TRUE(gpu["driver"] != "software" || gpu["reason"].get<std::string>().rfind("no accelerated", 0) == 0)
        << gpu.dump();
    if (RendererChoice::Decide(RendererRequest::Auto, RendererChoice::ReadGraphicsFacts()).isSoftware) {
        EXPECT_EQ(run("auto")["renderer"]["driver"], "software");
    }
    const ScopedEnvironment userPick("SDL_RENDER_DRIVER", "software");
    const nlohmann::json picked = run("gpu")["renderer"];
    EXPECT_EQ(picked["driver"], "software");
    EXPECT_EQ(picked["reason"], "SDL_RENDER_DRIVER=software");
}
