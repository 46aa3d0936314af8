/*
 * Drives the settings store against a real file and checks what a later store on the same path
 * reads back. Where a test needs proof from the disk, it lets the first store go out of scope or
 * closes it and opens a second one, because the first would also answer from memory. The same
 * pattern then covers harsher conditions: a writer process killed mid-write, files that are
 * damaged or hold another schema, and paths that cannot be opened or written. The fixture's log
 * lines are counted as well, since a failure should be reported once and normal use should stay
 * silent.
 */
#include "engine/store/SettingsStore.h"

#include "engine/base/Debug.h"
#include "tests/engine/store/SettingsStoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(SettingsStoreTest, ValuesOfEachKindReadBackBeforeAndAfterReopening) {
    // The lengths are passed explicitly because a string built from a plain C string would stop at
    // the first NUL: "nul" instead of all 7 bytes.
    const std::string keyWithNul("nul\0key", 7);
    const std::string textWithNul("a\0b", 3);
    // Runs twice, first on the store that wrote the values and then on a reopened one, so memory
    // and file are held to the same expectations.
    auto expectValues = [&](const SettingsStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 42);
        EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
        EXPECT_EQ(store.GetFloat("best"), 12.345f);
        // 1e-38f lies below the smallest normal float (about 1.18e-38), so this fails if a
        // subnormal value is flushed to zero on the way to the file or back.
        EXPECT_EQ(store.GetFloat("tiny"), 1e-38f);
        EXPECT_EQ(store.GetString("name"), "Skelmø ✓");
        EXPECT_TRUE(store.HasKey("empty"));
        EXPECT_EQ(store.GetString("empty", "default"), "");
        EXPECT_EQ(store.GetString(keyWithNul), textWithNul);

        const std::vector<SettingsStore::Entry> entries = store.Entries();
        // The indices below rely on entries being sorted by key, not by order of writing: best,
        // coins, empty, lowest, name, the key with the NUL, tiny. "coins" is written first yet
        // comes second.
        ASSERT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[0].key, "best");
        EXPECT_EQ(entries[0].kind, Kind::Float);
        EXPECT_EQ(entries[1].key, "coins");
        EXPECT_EQ(entries[1].kind, Kind::Int);
        EXPECT_EQ(entries[1].intValue, 42);
        EXPECT_EQ(entries[4].key, "name");
        EXPECT_EQ(entries[4].kind, Kind::String);
        EXPECT_EQ(entries[5].key, keyWithNul);
    };
    {
        SettingsStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("coins", 42);
        store.SetInt("lowest", INT_MIN);
        store.SetFloat("best", 12.345f);
        store.SetFloat("tiny", 1e-38f);
        store.SetString("name", "Skelmø ✓");
        // An empty text is a value of its own, not an absent key.
        store.SetString("empty", std::string_view{});
        store.SetString(keyWithNul, textWithNul);
        expectValues(store);
        // Values alone would not prove this, since a store that has fallen back to memory still
        // returns what was set.
        EXPECT_TRUE(store.IsPersistent());
    }
    SettingsStore reopened(file);
    expectValues(reopened);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, AbsentKeysReadAsZeroOrTheGivenDefault) {
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    // Asking with a default must not create the key.
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(SettingsStoreTest, TheLastKindWrittenReplacesTheKeyAlsoOnDisk) {
    {
        SettingsStore store(file);
        store.SetInt("best_score_key", 3);
        store.SetFloat("best_score_key", 2.5f);
        // The default of -1 tells "no int under this key" apart from a stored or converted number;
        // 2.5 read as an int would give 2.
        EXPECT_EQ(store.GetInt("best_score_key", -1), -1);
        EXPECT_EQ(store.GetFloat("best_score_key"), 2.5f);
        store.SetString("best_score_key", "three");
    }
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("best_score_key", -1), -1);
    EXPECT_EQ(reopened.GetFloat("best_score_key", -1.0f), -1.0f);
    EXPECT_EQ(reopened.GetString("best_score_key"), "three");
    // One entry for three writes shows that the key is shared between the kinds, so no old int or
    // float row is left beside the text.
    ASSERT_EQ(reopened.Entries().size(), 1u);
    EXPECT_EQ(reopened.Entries()[0].kind, Kind::String);
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedAfterReopening) {
    {
        SettingsStore store(file);
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
        store.DeleteKey("b");
        // Deleting an absent key must pass quietly; the empty log is checked at the end.
        store.DeleteKey("never-written");
        EXPECT_FALSE(store.HasKey("b"));
    }
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        // The write after DeleteAll comes from the same session, so the reopened store also shows
        // that the two reached the file in this order: "after" survives, "a" and "c" do not.
        store.DeleteAll();
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("after", 9);
    }
    SettingsStore reopened(file);
    ASSERT_EQ(reopened.Entries().size(), 1u);
    EXPECT_EQ(reopened.GetInt("after"), 9);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, CreatesAMissingDataFolder) {
    const fs::path nested = folder / "a" / "b" / "settings.db";
    {
        SettingsStore store(nested);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("coins", 5);
    }
    EXPECT_EQ(SettingsStore(nested).GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, CloseIsIdempotentAndLaterWritesOnlyReachMemory) {
    SettingsStore store(file);
    store.SetInt("coins", 1);
    store.Close();
    store.Close();
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("coins", 2);
    EXPECT_EQ(store.GetInt("coins"), 2);
    // A second store reads the file while the first still holds 2 in memory, which shows that the
    // write after Close went no further.
    EXPECT_EQ(SettingsStore(file).GetInt("coins"), 1);
    EXPECT_TRUE(logLines.empty());
}

// The child acknowledges each write through a pipe once it has returned, and keeps writing until killed, so the
// kill lands at an arbitrary point: between writes or in the middle of one.
TEST_F(SettingsStoreTest, AWriteThatReturnedSurvivesTheProcessBeingKilled) {
    constexpr int ACKS_BEFORE_KILL = 200;
    constexpr int MAX_CHILD_WRITES = 1000000;
    // Rotates the kinds by i % 3: 6 is stored as an int, 7 as the float 7.25, 8 as "text8".
    // "latest" is written last, so once i is acknowledged both its own key and "latest" must be on
    // disk. A fraction of .25 is exact in a float at these sizes, which allows comparing with ==.
    auto writeNumbered = [](SettingsStore& store, int i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) store.SetInt(key, i);
        if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) + 0.25f);
        if (i % 3 == 2) store.SetString(key, "text" + std::to_string(i));
        store.SetInt("latest", i);
    };

    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        // Opened after the fork, because an SQLite connection must not be carried from a parent
        // into its child.
        SettingsStore store(file);
        for (int i = 0; i < MAX_CHILD_WRITES; ++i) {
            writeNumbered(store, i);
            // Sent once both writes for i have returned, so a number in the pipe is a promise the
            // file has to keep. _exit leaves without running the parent's copied test state.
            if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        // Waits here instead of returning, so that the child cannot run on into the rest of the
        // test.
        for (;;)
            pause();
    }
    // The parent has to drop its own write end, or read would never report the end of the pipe and
    // the loop would hang if the child died early.
    close(acks[1]);
    int lastAcked = -1;
    int received = 0;
    // Numbers arrive in order from 0, so the loop ends with lastAcked at exactly 200, after 201
    // acknowledgements.
    while (lastAcked < ACKS_BEFORE_KILL && read(acks[0], &received, sizeof received) == sizeof received)
        lastAcked = received;
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the file is reopened, so that it no longer writes or holds
    // locks.
    waitpid(child, &status, 0);
    close(acks[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before it was killed";
    ASSERT_EQ(lastAcked, ACKS_BEFORE_KILL);

    SettingsStore reopened(file);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    // At least, not equal: the child went on writing between its last acknowledgement read here
    // and the kill.
    EXPECT_GE(reopened.GetInt("latest", -1), lastAcked);
    for (int i = 0; i <= lastAcked; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) {
            ASSERT_EQ(reopened.GetInt(key, -1), i) << key;
        } else if (i % 3 == 1) {
            ASSERT_EQ(reopened.GetFloat(key, -1.0f), static_cast<float>(i) + 0.25f) << key;
        } else {
            ASSERT_EQ(reopened.GetString(key), "text" + std::to_string(i)) << key;
        }
    }
}

struct DamagedCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts letters and digits but no
    // spaces.
    const char* name;
    void (*make)(const fs::path& file);
};

const DamagedCase DAMAGED_CASES[] = {
    {"TruncatedToHalf",
     [](const fs::path& file) {
         WriteLargeStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"TruncatedInsideTheHeader",
     [](const fs::path& file) {
         WriteLargeStore(file);
         // An SQLite header takes 100 bytes, so at 50 not even that is complete.
         fs::resize_file(file, 50);
     }},
    {"GarbageBytesWithStaleSideFiles",
     [](const fs::path& file) {
         std::string garbage;
         // A fixed pattern keeps the bytes the same on each run: 0, 138, 25 and so on, which is
         // not how an SQLite file begins.
         for (int i = 0; i < 4096; ++i)
             garbage += static_cast<char>((i * 7919) % 251);
         WriteBytes(file, garbage);
         WriteBytes(fs::path(file) += "-wal", "stale wal");
         WriteBytes(fs::path(file) += "-shm", "stale shm");
     }},
    {"AnotherSchema",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE foo (x INTEGER); INSERT INTO foo VALUES (1)"); }},
    {"SettingsTableWithOtherColumns",
     [](const fs::path& file) {
         // A sound database whose table has the expected name but other columns, so checking for
         // the name alone would not be enough.
         RunSql(file, "CREATE TABLE settings (name TEXT, data BLOB); INSERT INTO settings VALUES ('coins', x'01')");
     }},
};

// The fixture already is a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedSettingsStoreTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsStoreTest, IsSetAsideAndReplacedByAFreshStore) {
    GetParam().make(file);
    // Taken before a store opens the file, to prove below that setting it aside changes no byte.
    const std::string damagedBytes = ReadBytes(file);
    logLines.clear();

    {
        SettingsStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.Entries().empty());

        const std::vector<fs::path> setAside = SetAsideFiles();
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(ReadBytes(setAside[0]), damagedBytes);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(file.string()), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(setAside[0].string()), std::string::npos) << logLines[0];

        store.SetInt("coins", 7);
    }
    logLines.clear();
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 7);
    EXPECT_TRUE(logLines.empty());
    // Still the one from before: the fresh store must not be taken for damaged when it is opened
    // again.
    EXPECT_EQ(SetAsideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettingsStoreTest, ::testing::ValuesIn(DAMAGED_CASES),
                         [](const ::testing::TestParamInfo<DamagedCase>& entry) { return entry.param.name; });

TEST_F(SettingsStoreTest, ASecondDamagedStoreNeverOverwritesTheFirstSetAside) {
    WriteBytes(file, std::string(4096, 'x'));
    SettingsStore(file).Close();
    WriteBytes(file, std::string(4096, 'y'));
    SettingsStore(file).Close();

    const std::vector<fs::path> setAside = SetAsideFiles();
    ASSERT_EQ(setAside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(setAside[0]), ReadBytes(setAside[1])};
    // Sorted so that the check does not depend on the order in which the two files are listed.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(4096, 'x'));
    EXPECT_EQ(contents[1], std::string(4096, 'y'));
    EXPECT_EQ(logLines.size(), 2u);
}

// Works as root too: no permission bit can make a regular file into a folder.
TEST_F(SettingsStoreTest, AnUnopenablePathKeepsTheGameOnMemoryValues) {
    WriteBytes(folder / "blocker", "a file where the data folder should be");
    const fs::path unopenable = folder / "blocker" / "settings.db";

    SettingsStore store(unopenable);
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(unopenable.string()), std::string::npos) << logLines[0];

    store.SetInt("coins", 4);
    store.SetFloat("best", 1.5f);
    store.SetString("name", "box");
    store.DeleteKey("name");
    EXPECT_EQ(store.GetInt("coins"), 4);
    EXPECT_EQ(store.GetFloat("best"), 1.5f);
    EXPECT_FALSE(store.HasKey("name"));
    // Still the single line from opening: the three sets and the delete add none.
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(SettingsStoreTest, AReadOnlyFolderKeepsTheGameOnTheSavedValues) {
    {
        SettingsStore store(file);
        store.SetInt("coins", 12);
        store.SetString("name", "box");
    }
    // The execute bit stays on because without it the files inside the folder could not be reached
    // at all, not even for reading.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    struct Variant {
        const char* name;
        bool isFileReadOnly;
    };
    for (const Variant variant : {Variant{"folder read-only", false}, Variant{"folder and file read-only", true}}) {
        SCOPED_TRACE(variant.name);
        fs::permissions(folder, readOnly);
        if (variant.isFileReadOnly) fs::permissions(file, fs::perms::owner_read);
        // If the probe can be created, the permissions do not bind this user and the test would
        // prove nothing. The folder is made writable again before skipping so that it can be
        // cleaned up.
        if (std::ofstream(folder / "probe")) {
            fs::permissions(folder, fs::perms::owner_all);
            GTEST_SKIP() << "this user may write to a read-only folder (root?); the full-disk and unopenable-path "
                            "tests cover write failures instead";
        }
        logLines.clear();
        {
            SettingsStore store(file);
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.GetInt("coins"), 12);
            EXPECT_EQ(store.GetString("name"), "box");
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find(file.string()), std::string::npos) << logLines[0];

            // Two writes that cannot be saved, to show that neither adds a line to the one logged
            // at opening.
            store.SetInt("coins", 13);
            store.SetInt("coins", 14);
            EXPECT_EQ(store.GetInt("coins"), 14);
            EXPECT_EQ(logLines.size(), 1u);
        }
        // Being unable to write is not damage, so the saved file must stay where it is.
        EXPECT_TRUE(SetAsideFiles().empty());
        // Gives the rights back for the next variant and for removing the folder afterwards.
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
}

} // namespace
