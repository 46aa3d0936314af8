// Bad input reaches the real binary and is refused the same way each time: exit status 2 and one
// short line that names the argument or the script line, with the offending input escaped and cut.
// A second copy on the same data folder stops with status 1.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
class BadInputTest : public ::testing::Test {
protected:
    std::string Write(const char* name, const std::string& bytes) {
        const auto file = dir.Path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    std::vector<std::string> Headless(std::vector<std::string> more) {
        std::vector<std::string> arguments{"--headless", "--data-dir", (dir.Path() / "data").string(), "--seed", "1"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    // Exit 2 and one short message of printable text on stderr that names `named` (an argument's
    // message may add the line that points to --help).
    static void ExpectRefused(const ProcessResult& run, const std::string& named, const std::string& what) {
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_NE(run.err.find(named), std::string::npos) << what << " -> " << run.err;
        EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 2) << what << " -> " << run.err;
        EXPECT_LT(run.err.size(), 400u) << what;
        for (unsigned char c : run.err)
            EXPECT_TRUE((c >= 0x20 && c < 0x7f) || c == '\n') << what << ": raw byte " << int(c) << " in the message";
    }
    TempDir dir;
};
} // namespace

TEST_F(BadInputTest, BadArgumentsAndScriptFilesAreRefusedByName) {
    std::filesystem::create_directories(dir.Path() / "folder");
    const std::string large = Write("large.script", std::string((16u << 20) + 1, '#'));
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--dt", "nan"}, "--dt"},
        {{"--frames", "9223372036854775807"}, "--frames"},
        {{"--script", (dir.Path() / "folder").string()}, "folder"},
        {{"--script", large}, "16 MiB"},
    };
    for (const Case& c : cases)
        ExpectRefused(RunSkelmo(Headless(c.arguments)), c.named, c.arguments[0] + " " + c.arguments[1]);
}

TEST_F(BadInputTest, BadScriptLinesAreRefusedNamingTheLine) {
    struct Case {
        std::string script;
        const char* named;
    };
    const Case cases[] = {
        {"1 back\n9223372036854775807 back\n", "line 2"},
        {"9223372036854775806 tap playButton\n", "line 1"},
        {"1 press nan nan\n", "line 1"},
        {"1 press 0.5 inf\n", "line 1"},
        {std::string("1 back\n\x01\x1b[2J\x7f\xff junk\n"), "line 2"},
        {"1 back\n2 press 0.5 " + std::string(5u << 20, '9') + "\n", "line 2"},
        {std::string(3u << 20, '\x1b') + "\n", "line 1"},
    };
    for (const Case& c : cases) {
        const ProcessResult run = RunSkelmo(Headless({"--demo", "--script", Write("bad.script", c.script)}));
        ExpectRefused(run, c.named, c.script.substr(0, 40));
    }
}

TEST_F(BadInputTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string script = Write("bom.script", "\xEF\xBB\xBF"
                                                   "5 back\n");
    const ProcessResult run = RunSkelmo(Headless({"--demo", "--script", script, "--frames", "100", "--report"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 5) << "the back key on frame 5 quits the demo";
}

TEST_F(BadInputTest, ASecondCopyOnTheSameDataFolderStopsWithAPlainMessage) {
    // The first copy plays until it is stopped; the second finds the folder taken.
    const std::vector<std::string> first = Headless({"--autoplay", "--frames", "100000000"});
    std::vector<char*> argv;
    std::string binary = SKELMO_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> owned = first;
    for (std::string& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t running = 0;
    ASSERT_EQ(posix_spawn(&running, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Waits until the first copy holds the store open (its file exists), then starts the second.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir.Path() / "data" / "settings.db"); ++i)
        usleep(10000);
    const ProcessResult second = RunSkelmo(Headless({"--frames", "10"}));
    kill(running, SIGKILL);
    int status = 0;
    waitpid(running, &status, 0);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find((dir.Path() / "data").string()), std::string::npos) << second.err;

    // Once the first copy is gone (killed, even), the folder is free again.
    EXPECT_EQ(RunSkelmo(Headless({"--frames", "10"})).exitCode, 0);
}
