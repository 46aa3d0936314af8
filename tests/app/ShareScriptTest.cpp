// The committed share script played by the real binary: the card opened and shared after a run puts
// one PNG under the data folder's shares/, and the report lists it with the game service's state.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/RgbPicture.h"
#include "platform/Png.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

TEST(ShareScript, TheSharedCardIsSavedAsAPngAndReported) {
    TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    const ProcessResult result =
        RunProgram({SKELMO_BINARY, "--headless", "--seed", "1", "--consent", "accepted", "--data-dir", data.string(),
                    "--script", std::string(SKELMO_SOURCE_DIR) + "/tests/scripts/share.script", "--report"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    const nlohmann::json& services = report.at("services");
    EXPECT_TRUE(services.at("signedIn").get<bool>());
    EXPECT_EQ(services.at("leaderboard").size(), 1u);
    ASSERT_EQ(services.at("shares").size(), 1u);
    const std::filesystem::path shared = services.at("shares")[0].get<std::string>();
    EXPECT_EQ(shared.parent_path(), data / "shares");
    EXPECT_TRUE(shared.filename().string().starts_with("skelmo-"));
    RgbPicture picture;
    ASSERT_TRUE(Png::ReadFile(shared, picture));
    EXPECT_GT(picture.width, picture.height) << "the card, not the whole screen";
    EXPECT_EQ(report.at("prefs").at("CS_IS_LOGGED_IN"), 0);
}
