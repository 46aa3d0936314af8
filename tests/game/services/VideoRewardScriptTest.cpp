// The committed video-reward script played by the real binary on a fresh data folder: the consent
// form answered, a run lost, the home screen's offer taken and the break closed leave exactly the
// 20 coins of the video, one break shown and one analytics line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

TEST(VideoRewardScriptTest, AFirstStartEarns20CoinsFromTheHomeOffersVideoAfterARun) {
    TempDir data;
    const ProcessResult run =
        RunSkelmo({"--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script",
                   std::string(SKELMO_SOURCE_DIR) + "/tests/scripts/video-reward.script", "--report"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["coins"], 20);
    EXPECT_EQ(report["counters"]["runs"], 1);
    const nlohmann::json& ads = report["services"]["ads"];
    EXPECT_EQ(ads["consent"], "accepted");
    EXPECT_EQ(ads["shown"], 1);
    EXPECT_EQ(ads["rewarded"], 1);
    EXPECT_EQ(report["services"]["analytics"]["COIN_VIDEO_TAKEN"], 1);
    EXPECT_EQ(report["panels"], nlohmann::json::array({"UIHome"})) << "the break is closed";
    EXPECT_FALSE(report["services"].contains("internet")) << "nothing checked the internet";

    std::ifstream analytics(data.Path() / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(analytics, line));
    EXPECT_EQ(nlohmann::json::parse(line)["event"], "COIN_VIDEO_TAKEN");
}
