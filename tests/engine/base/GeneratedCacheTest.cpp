/*
 * Checks a cache that keeps generated bytes in files under a folder, looked up by kind and key and
 * tied to a version string. Store writes an entry and returns whether that worked; Load gives the
 * bytes back, or a false result when it accepts no entry. The damage test reaches the file itself
 * through EntryPath, ReadFile and WriteFile. Each case works in a temporary folder, and the last
 * test also counts the log lines that failed stores produce.
 */
#include "engine/base/GeneratedCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NoRoomOnDisk.h"
#include "tests/support/TempDir.h"

namespace {
// Neighbouring bytes differ by 7 modulo 256, so swapping two of them really changes the payload:
// bytes 60 and 61 are 167 and 174.
const std::vector<uint8_t> PAYLOAD = [] {
    std::vector<uint8_t> bytes(1000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}();

std::vector<char> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(GeneratedCacheTest, AStoredEntryLoadsBackAsStoredAndOnlyUnderItsKindAndKey) {
    TempDir dir;
    const GeneratedCache cache(dir.Path() / "cache", "build-1");
    EXPECT_FALSE(cache.Load("picture", "sky")) << "nothing stored yet";
    ASSERT_TRUE(cache.Store("picture", "sky", PAYLOAD));
    EXPECT_EQ(cache.Load("picture", "sky"), PAYLOAD);
    EXPECT_FALSE(cache.Load("picture", "sea"));
    EXPECT_FALSE(cache.Load("clip", "sky"));
    // Another copy of the game on the same folder, of the same build, reads it; storing again replaces it.
    const GeneratedCache other(dir.Path() / "cache", "build-1");
    EXPECT_EQ(other.Load("picture", "sky"), PAYLOAD);
    ASSERT_TRUE(other.Store("picture", "sky", std::vector<uint8_t>{}));
    // Load has to tell an empty payload from no entry at all, so the result is compared with an
    // empty vector instead of being tested for false.
    EXPECT_EQ(cache.Load("picture", "sky"), std::vector<uint8_t>{}) << "an empty payload is an entry too";
}

TEST(GeneratedCacheTest, AnEntryOfAnotherVersionIsStale) {
    TempDir dir;
    ASSERT_TRUE(GeneratedCache(dir.Path(), "build-1").Store("clip", "coin", PAYLOAD));
    const GeneratedCache newer(dir.Path(), "build-2");
    EXPECT_FALSE(newer.Load("clip", "coin"));
    // The new build's entry takes the old one's place, and the old build no longer trusts it.
    ASSERT_TRUE(newer.Store("clip", "coin", PAYLOAD));
    EXPECT_EQ(newer.Load("clip", "coin"), PAYLOAD);
    EXPECT_FALSE(GeneratedCache(dir.Path(), "build-1").Load("clip", "coin"));
    // Both builds use the same file for this kind and key, so the second Store overwrites the
    // first and the folder still holds one file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no stale file is left";
}

TEST(GeneratedCacheTest, ADamagedEntryIsNeverTrusted) {
    // Header: 8 bytes of magic, then the version, key, size and checksum; the payload after it.
    const std::vector<std::pair<const char*, std::function<void(std::vector<char>&)>>> damages = {
        {"empty file", [](std::vector<char>& bytes) { bytes.clear(); }},
        {"cut in the header", [](std::vector<char>& bytes) { bytes.resize(20); }},
        {"cut in the payload", [](std::vector<char>& bytes) { bytes.resize(bytes.size() - 1); }},
        {"a byte too many", [](std::vector<char>& bytes) { bytes.push_back(0); }},
        {"magic", [](std::vector<char>& bytes) { bytes[0] ^= 1; }},
        {"key", [](std::vector<char>& bytes) { bytes[16] ^= 1; }},
        {"size", [](std::vector<char>& bytes) { bytes[24] ^= 1; }},
        {"checksum", [](std::vector<char>& bytes) { bytes[32] ^= 1; }},
        {"first payload byte", [](std::vector<char>& bytes) { bytes[40] = static_cast<char>(bytes[40] ^ 0x80); }},
        {"last payload byte", [](std::vector<char>& bytes) { bytes.back() ^= 1; }},
        {"two payload bytes swapped", [](std::vector<char>& bytes) { std::swap(bytes[100], bytes[101]); }},
    };
    for (const auto& [name, damage] : damages) {
        TempDir dir;
        const GeneratedCache cache(dir.Path(), "build-1");
        ASSERT_TRUE(cache.Store("picture", "sky", PAYLOAD));
        const std::filesystem::path entry = cache.EntryPath("picture", "sky");
        std::vector<char> bytes = ReadFile(entry);
        // The damages index into the file by fixed offsets, so the 40-byte header is confirmed
        // first: bytes 100 and 101 of the file are then payload bytes 60 and 61.
        ASSERT_EQ(bytes.size(), 40 + PAYLOAD.size());
        damage(bytes);
        WriteFile(entry, bytes);
        EXPECT_FALSE(cache.Load("picture", "sky")) << name;
        // A damaged file must not stand in the way of the next Store under the same kind and key.
        ASSERT_TRUE(cache.Store("picture", "sky", PAYLOAD)) << name;
        EXPECT_EQ(cache.Load("picture", "sky"), PAYLOAD) << name << ": replaced by a good entry";
    }
}

TEST(GeneratedCacheTest, AFolderThatCannotBeWrittenFailsEachStoreAndSaysSoOnce) {
    TempDir dir;
    WriteFile(dir.Path() / "file", {'x'});
    LogCapture log;
    {
        // A file where the folder would go.
        const GeneratedCache cache(dir.Path() / "file" / "cache", "build-1");
        EXPECT_FALSE(cache.Store("picture", "sky", PAYLOAD));
        EXPECT_FALSE(cache.Store("picture", "sea", PAYLOAD));
        EXPECT_FALSE(cache.Load("picture", "sky"));
    }
    {
        // A full disk: nothing half written is left behind to be read.
        const GeneratedCache cache(dir.Path() / "cache", "build-1");
        {
            // The disk is full just for the Store. The Load below runs after this scope ends, so
            // its failure comes from there being no entry to read.
            NoRoomOnDisk full;
            EXPECT_FALSE(cache.Store("picture", "sky", PAYLOAD));
        }
        EXPECT_FALSE(cache.Load("picture", "sky"));
        // is_empty throws when the path does not exist, so this also relies on the failed Store
        // having created the folder.
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "cache"));
    }
    // The first cache fails two stores and a load yet accounts for one line, so the limit holds
    // per cache object and not per failure.
    EXPECT_EQ(log.lines.size(), 2u) << "one line for each cache";
}
