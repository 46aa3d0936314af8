// The committed reward scripts played by the real binary, so they stay replayable: the free gift
// taken from the menu after a first run, and levels bought on the power-up page.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
// The committed script without its screenshot lines, written into the folder (the pictures are for people).
std::string ScriptWithoutPictures(const TempDir& dir, const std::string& name) {
    std::ifstream in(std::string(SKELMO_SOURCE_DIR) + "/tests/scripts/" + name);
    std::ostringstream kept;
    for (std::string line; std::getline(in, line);)
        if (line.find(" screenshot ") == std::string::npos) kept << line << '\n';
    std::string path = (dir.Path() / name).string();
    std::ofstream(path) << kept.str();
    return path;
}

nlohmann::json Play(const TempDir& dir, const std::string& script) {
    const ProcessResult run =
        RunSkelmo({"--headless", "--data-dir", (dir.Path() / "data").string(), "--script",
                   ScriptWithoutPictures(dir, script), "--consent", "accepted", "--seed", "1", "--report"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.exitCode == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}
} // namespace

TEST(RewardsScript, AFirstRunsFreeGiftGivesTwentyCoinsAndEndsOnTheGameOverPanel) {
    TempDir dir;
    const auto report = Play(dir, "free-gift.script");
    EXPECT_EQ(report["coins"], 20);
    EXPECT_EQ(report["panels"], nlohmann::json::array({"UIGameOver"}));
    EXPECT_EQ(report["prefs"]["FIRST_TIME_OFFER"], 1);
    EXPECT_EQ(report["counters"]["FREE_GIFT_TAKEN"], 1);
}

TEST(RewardsScript, ThePowerUpPageBuysTheNextShieldLevelAndRefusesABulletLevelItCannotPay) {
    TempDir dir;
    {
        SettingsStore seeded(dir.Path() / "data" / "settings.db");
        seeded.SetInt("VIRTUAL_CURRENCY", 420);
        for (const char* item : {"ShieldPower1", "ShieldPower2", "BulletPower1", "SlowMotionPower4"})
            seeded.SetInt(item, 1);
    }
    const auto report = Play(dir, "power-ups.script");
    EXPECT_EQ(report["coins"], 120);
    EXPECT_EQ(report["levels"], (nlohmann::json{{"bullet", 1}, {"shield", 3}, {"slowMotion", 4}}));
    EXPECT_EQ(report["panels"], nlohmann::json::array({"UIHome"})) << "the back key closed the page";
}
