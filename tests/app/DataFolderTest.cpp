// A data folder that cannot be made: the game says so in one line and plays on, its settings in
// memory, with nothing written anywhere else.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

TEST(DataFolderTest, AFolderThatCannotBeMadeGivesOneLineAndTheGamePlaysOnMemory) {
    TempDir dir;
    std::ofstream(dir.Path() / "plain") << "a file where the folder should go";
    const std::string folder = (dir.Path() / "plain" / "data").string();
    const ProcessResult run =
        RunSkelmo({"--headless", "--frames", "60", "--data-dir", folder, "--consent", "accepted", "--report"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int lines = 0;
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);)
        if (line.find(folder) != std::string::npos) {
            lines++;
            EXPECT_NE(line.find("in memory"), std::string::npos) << line;
        }
    EXPECT_EQ(lines, 1) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["prefs"]["ADS_CONSENT"], "accepted") << "settings live on in memory";
}
