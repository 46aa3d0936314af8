// The store's ways out of a bad file that the damaged-file table does not reach: a real write-ahead log left
// beside a damaged file, a damaged file that cannot be set aside, a fresh store that cannot be made, damage only
// the quick check sees, and the one value SQLite cannot hold as written (NaN).

#include <cmath>
#include <ctime>
#include <limits>

#include "tests/engine/store/SettingsStoreFixture.h"

namespace {
class SettingsRecoveryTest : public SettingsStoreTest {
protected:
    bool Logged(std::string_view part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

int CountRows(const fs::path& path, const char* table) {
    sqlite3* database = nullptr;
    int count = -1;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return count;
}

std::string Garbage() {
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 251);
    return garbage;
}
} // namespace

// A database caught mid-write, its rows only in its write-ahead log, whose main file was then damaged. The log
// is real: left behind, SQLite would replay it into whatever takes the name next, so it must go with its file.
TEST_F(SettingsRecoveryTest, AStaleWriteAheadLogTravelsWithTheFileItBelongsTo) {
    constexpr int ROWS = 3;
    const fs::path source = folder / "source.db";
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "CREATE TABLE foo (x INTEGER); INSERT INTO foo VALUES (1), (2), (3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Copied while the writer still holds it, as a crash would leave it: the rows are in the -wal file only.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::copy_file(fs::path(source) += suffix, fs::path(file) += suffix);
    sqlite3_close(writer);
    const fs::path wal = fs::path(file) += "-wal";
    ASSERT_EQ(CountRows(file, "foo"), ROWS) << "the fixture's log is one SQLite replays";
    const std::string log = ReadBytes(wal);
    ASSERT_FALSE(log.empty());
    std::string damaged = ReadBytes(file);
    ASSERT_GE(damaged.size(), 100u);
    damaged.replace(0, 100, Garbage().substr(0, 100));
    WriteBytes(file, damaged);
    logLines.clear();

    {
        SettingsStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.Entries().empty()) << "nothing of the foreign log reached the fresh store";
        const std::vector<fs::path> setAside = SetAsideFiles();
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_TRUE(ReadBytes(setAside[0]) == damaged) << "the damaged file is set aside as it was found";
        const std::string moved = ReadBytes(fs::path(setAside[0]) += "-wal");
        EXPECT_TRUE(moved == log) << "the log goes with its file, as it was: " << moved.size() << " bytes, not "
                                  << log.size();
        store.SetInt("coins", 7);
    }
    EXPECT_EQ(CountRows(file, "foo"), -1) << "no foreign table in the fresh store";
    logLines.clear();
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 7);
    EXPECT_EQ(reopened.Entries().size(), 1u);
    EXPECT_TRUE(logLines.empty());
}

// Every name the set-aside file could take this second and the next few is taken.
TEST_F(SettingsRecoveryTest, ADamagedFileThatCannotBeSetAsideIsLeftAsItWasAndTheGameRunsOnMemory) {
    constexpr int NAMES = 1000;
    constexpr int SECONDS = 3;
    const std::time_t now = std::time(nullptr);
    for (int second = 0; second < SECONDS; ++second) {
        const std::time_t at = now + second;
        std::tm local{};
        localtime_r(&at, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const std::string base = "settings.db.damaged-" + std::string(stamp);
        for (int number = 1; number <= NAMES; ++number)
            WriteBytes(folder / (number == 1 ? base : base + "-" + std::to_string(number)), "taken");
    }
    WriteBytes(file, Garbage());
    logLines.clear();

    SettingsStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(Logged("cannot be set aside")) << ::testing::PrintToString(logLines);
    store.SetInt("coins", 3);
    EXPECT_EQ(store.GetInt("coins"), 3);
    store.Close();
    EXPECT_EQ(ReadBytes(file), Garbage()) << "the damaged file is kept exactly as it was found";
}

// The disk fills after the damaged file is moved away: moving needs no room, a new store does.
TEST_F(SettingsRecoveryTest, WhenAFreshStoreCannotBeMadeTheDamagedFileIsStillSafeAside) {
    WriteBytes(file, Garbage());
    logLines.clear();
    {
        NoRoomOnDisk full;
        SettingsStore store(file);
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("coins", 3);
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
    EXPECT_TRUE(Logged("a fresh store cannot be created")) << ::testing::PrintToString(logLines);
    const std::vector<fs::path> setAside = SetAsideFiles();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(ReadBytes(setAside[0]), Garbage());

    logLines.clear();
    SettingsStore later(file);
    EXPECT_TRUE(later.IsPersistent()) << "with room again the next start makes its store";
    EXPECT_EQ(SetAsideFiles().size(), 1u);
}

// A wrong free-page count in the header: every row still reads, only the quick check on open sees it.
TEST_F(SettingsRecoveryTest, DamageOnlyTheQuickCheckSeesIsSetAsideToo) {
    constexpr std::size_t FREELIST_COUNT_OFFSET = 36;
    SettingsStore(file).SetInt("coins", 5);
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), FREELIST_COUNT_OFFSET + 4);
    bytes[FREELIST_COUNT_OFFSET + 3] = 5;
    WriteBytes(file, bytes);
    ASSERT_EQ(CountRows(file, "settings"), 1) << "plain reads still work on the fixture";
    logLines.clear();

    SettingsStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), 0);
    ASSERT_EQ(SetAsideFiles().size(), 1u);
    EXPECT_TRUE(Logged("integrity check")) << ::testing::PrintToString(logLines);
}

TEST_F(SettingsRecoveryTest, AStoredNaNReadsBackAsNaN) {
    SettingsStore(file).SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    logLines.clear();
    SettingsStore reopened(file);
    EXPECT_TRUE(std::isnan(reopened.GetFloat("f", 1.0f)));
    ASSERT_EQ(reopened.Entries().size(), 1u);
    EXPECT_EQ(reopened.Entries()[0].kind, Kind::Float);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}
