// The real binary killed with SIGKILL at random instants while its bot collects coins, again and
// again on one data folder. A reader watches the wallet in the file while the game runs; after each
// kill the store must open without damage and hold at least every coin the reader saw committed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {
// Each life must outlast the start-up, or no coin is ever at stake. Under the sanitizers the start-up alone takes
// seconds (about 1.7 s on a quiet machine), so lives are longer and fewer there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int KILLS = 10;
constexpr int MIN_LIFE_MS = 4000;
constexpr int MAX_LIFE_MS = 8000;
#else
constexpr int KILLS = 30;
constexpr int MIN_LIFE_MS = 400;
constexpr int MAX_LIFE_MS = 1600;
#endif
constexpr const char* COINS = "VIRTUAL_CURRENCY";

pid_t StartGame(const std::filesystem::path& dataDir, int seed) {
    std::vector<std::string> arguments{SKELMO_BINARY, "--headless",         "--autoplay", "--frames",      "100000000",
                                       "--seed",      std::to_string(seed), "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

// The wallet as the file holds it right now, read by another connection; -1 when it cannot be read.
int CommittedCoins(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int coins = -1;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(database, 100);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?1", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(statement, 1, COINS, -1, SQLITE_STATIC);
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) coins = sqlite3_column_int(statement, 0);
            if (rc == SQLITE_DONE) coins = 0;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return coins;
}
} // namespace

TEST(CrashTest, KillsAtRandomInstantsNeitherDamageTheStoreNorLoseACommittedCoin) {
    TempDir dir;
    const std::filesystem::path dataDir = dir.Path() / "data";
    const std::filesystem::path file = dataDir / "settings.db";
    std::mt19937 random(20261223);
    std::vector<std::string> logLines;
    int coinsLost = 0;
    int lastCoins = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        const pid_t game = StartGame(dataDir, kill + 1);
        ASSERT_GT(game, 0);
        const auto deadline =
            std::chrono::steady_clock::now() +
            std::chrono::milliseconds(std::uniform_int_distribution(MIN_LIFE_MS, MAX_LIFE_MS)(random));
        int seen = lastCoins;
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(file)) seen = std::max(seen, CommittedCoins(file));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";

        Debug::SetSink([&](std::string_view line) { logLines.emplace_back(line); });
        {
            SettingsStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            const int coins = store.GetInt(COINS);
            EXPECT_GE(coins, seen);
            coinsLost += std::max(0, seen - coins);
            lastCoins = coins;
        }
        Debug::SetSink({});
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        logLines.clear();
    }
    EXPECT_EQ(coinsLost, 0);
    EXPECT_GT(lastCoins, 0) << "the bot collected no coins to lose";
    // The figures, for whoever reads the test's output.
    std::printf("crash test: %d kills, %d coins in the store, %d coins lost\n", KILLS, lastCoins, coinsLost);
    for (const auto& item : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(item.path().filename().string().find(".damaged-"), std::string::npos) << item.path();
}
