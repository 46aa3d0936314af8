// The real window under a virtual X display: it opens, draws the demo and reads its frame back. Skipped where
// xvfb-run is not installed (CI installs it).

#include <gtest/gtest.h>

#include <filesystem>

#include "app/DemoScene.h"
#include "engine/render/RgbPicture.h"
#include "platform/Png.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
constexpr const char* XVFB_RUN = "/usr/bin/xvfb-run";
} // namespace

TEST(SdlWindowTest, TheWindowOpensUnderXvfbAndDrawsTheDemo) {
    if (!std::filesystem::exists(XVFB_RUN)) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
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
