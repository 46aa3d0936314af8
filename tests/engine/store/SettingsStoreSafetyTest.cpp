// What the settings store keeps safe: a full disk loses nothing (values stay pending and are written
// together once there is room), groups of writes reach the file whole or not at all, an add is an add
// in the file (two writers lose nothing), a first start killed early leaves no false damage, and
// hand-edited values are read with one line saying what was wrong.

#include <sys/wait.h>

#include <climits>

#include "engine/store/SettingsBackend.h"
#include "tests/engine/store/SettingsStoreFixture.h"

namespace {
using SettingsSafetyTest = SettingsStoreTest;

// How the store learns that the disk has room again.
enum class Retry { NextWrite, Timer, Close };
} // namespace

TEST_F(SettingsSafetyTest, AFullDiskKeepsEveryValuePendingAndWritesThemTogetherOnceThereIsRoom) {
    for (Retry retry : {Retry::NextWrite, Retry::Timer, Retry::Close}) {
        SCOPED_TRACE(static_cast<int>(retry));
        fs::remove_all(folder);
        fs::create_directories(folder);
        logLines.clear();
        {
            SettingsStore store(file);
            store.SetInt("before", 1);
            store.SetInt("coins", 5);
            {
                NoRoomOnDisk noRoom;
                for (int i = 0; i < 20; ++i)
                    store.AddInt("coins", 1);
                store.SetFloat("best", 2.5f);
                store.DeleteKey("before");
                store.Tick(SettingsBackend::RETRY_SECONDS);
                EXPECT_FALSE(store.IsSaved());
                EXPECT_EQ(store.PendingCount(), 3u);
                EXPECT_EQ(store.GetInt("coins"), 25);
            }
            {
                // Nothing of it is in the file yet, and the file is whole.
                SettingsStore reader(file);
                EXPECT_EQ(reader.GetInt("coins"), 5);
                EXPECT_EQ(reader.GetInt("before"), 1);
            }
            ASSERT_EQ(logLines.size(), 1u) << "one line for the whole outage";
            EXPECT_NE(logLines[0].find(file.string()), std::string::npos) << logLines[0];
            if (retry == Retry::NextWrite) store.SetInt("other", 3);
            if (retry == Retry::Timer) {
                store.Tick(SettingsBackend::RETRY_SECONDS / 2);
                EXPECT_FALSE(store.IsSaved()) << "retried before its time";
                store.Tick(SettingsBackend::RETRY_SECONDS / 2);
            }
            if (retry != Retry::Close) {
                EXPECT_TRUE(store.IsSaved());
                EXPECT_EQ(logLines.size(), 2u) << "a line when saving works again";
            }
        }
        SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("coins"), 25);
        EXPECT_EQ(reopened.GetFloat("best"), 2.5f);
        EXPECT_FALSE(reopened.HasKey("before"));
    }
}

TEST_F(SettingsSafetyTest, AGroupReachesTheFileWholeOrNotAtAll) {
    {
        SettingsStore store(file);
        store.SetInt("coins", 100);
    }
    // A writer killed inside a group leaves none of it; one that ended the group leaves all of it.
    for (bool isEnded : {false, true}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(file);
            store.BeginGroup();
            store.SetInt("item", 1);
            store.AddInt("coins", -30);
            if (isEnded) store.EndGroup();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("item"), isEnded ? 1 : 0) << isEnded;
        EXPECT_EQ(reopened.GetInt("coins"), isEnded ? 70 : 100) << isEnded;
    }
    // Under a full disk the group stays pending as a whole and arrives as a whole.
    SettingsStore store(file);
    {
        NoRoomOnDisk noRoom;
        SettingsStore::Group group(store);
        store.SetInt("second", 1);
        store.AddInt("coins", -20);
    }
    EXPECT_EQ(SettingsStore(file).GetInt("coins"), 70);
    ASSERT_TRUE(store.Flush());
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("second"), 1);
    EXPECT_EQ(reopened.GetInt("coins"), 50);
}

TEST_F(SettingsSafetyTest, AnAddIsMadeOnTheFileSoASecondWriterLosesNothing) {
    SettingsStore first(file);
    SettingsStore second(file);
    first.AddInt("coins", 318);
    // The second writer's memory still says 0; its add lands on the first writer's total.
    EXPECT_EQ(second.AddInt("coins", 308), 626);
    EXPECT_EQ(first.AddInt("coins", 1), 627);
    EXPECT_EQ(SettingsStore(file).GetInt("coins"), 627);
    // The sum stays in 32 bits, and a key of another kind counts as 0.
    first.SetInt("big", INT_MAX - 1);
    EXPECT_EQ(first.AddInt("big", 5), INT_MAX);
    first.SetString("name", "box");
    EXPECT_EQ(first.AddInt("name", 2), 2);
    EXPECT_EQ(SettingsStore(file).GetInt("name"), 2);
}

TEST_F(SettingsSafetyTest, AnEmptyFileIsANewStoreAndANewStoreAppearsWhole) {
    WriteBytes(file, "");
    const fs::path fresh = fs::path(file) += SettingsBackend::NEW_STORE_SUFFIX;
    WriteBytes(fresh, "left by a start killed early");
    WriteBytes(fs::path(fresh) += SettingsBackend::SIDE_FILE_SUFFIXES[0], "and half a log");
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("coins", 3);
    }
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    EXPECT_TRUE(SetAsideFiles().empty());
    for (std::string_view suffix : {std::string_view{}, SettingsBackend::SIDE_FILE_SUFFIXES[0]})
        EXPECT_FALSE(fs::exists(fs::path(fresh) += suffix)) << suffix;
    EXPECT_EQ(SettingsStore(file).GetInt("coins"), 3);
    // Renamed into place already in write-ahead-log mode (the format's read and write versions are 2).
    const std::string header = ReadBytes(file).substr(0, 20);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(SettingsSafetyTest, HandEditedValuesAreReadClampedWithOneLineEach) {
    struct Case {
        const char* sql;
        int expected;
        bool isLogged;
    };
    const Case cases[] = {
        {"INSERT INTO settings VALUES ('v', 0, 4294967301)", INT_MAX, true},
        {"INSERT INTO settings VALUES ('v', 0, -4294967301)", INT_MIN, true},
        {"INSERT INTO settings VALUES ('v', 0, '500')", 500, true},
        {"INSERT INTO settings VALUES ('v', 0, 'lots')", 0, true},
        {"INSERT INTO settings VALUES ('v', 0, 2147483647)", INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        fs::remove(file);
        SettingsStore(file).SetInt("other", 1);
        RunSql(file, c.sql);
        logLines.clear();
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("v"), c.expected);
        ASSERT_EQ(logLines.size(), c.isLogged ? 1u : 0u);
        if (c.isLogged) {
            EXPECT_NE(logLines[0].find("'v'"), std::string::npos) << logLines[0];
        }
    }
}
