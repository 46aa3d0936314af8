// The game with its cache of generated pictures and sounds, end to end: what is drawn is the same from a cold, a warm,
// a damaged or no cache, and a cache folder that cannot be written never stops the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool IsClip(const std::filesystem::path& entry) {
    return entry.extension().string().starts_with(".clip");
}

class CacheTest : public ::testing::Test {
protected:
    // A shot of the power-up page, a screen the first frame does not show, taken on the frames just after the tap
    // opens it; returns the PNG's bytes.
    std::string Shot(const std::vector<std::string>& cacheArguments, const char* name) {
        const std::filesystem::path script = dir.Path() / "shot.script";
        const std::filesystem::path shot = dir.Path() / (std::string(name) + ".png");
        std::ofstream(script) << "2 tap powerUpButton\n4 screenshot " << shot.string() << "\n";
        std::vector<std::string> arguments{
            "--headless", "--seed",       "1", "--consent", "accepted", "--data-dir", (dir.Path() / name).string(),
            "--script",   script.string()};
        arguments.insert(arguments.end(), cacheArguments.begin(), cacheArguments.end());
        last = RunSkelmo(arguments);
        EXPECT_EQ(last.exitCode, 0) << name << ": " << last.err;
        return ReadFile(shot);
    }
    std::vector<std::filesystem::path> Entries() const {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(cache))
            entries.push_back(entry.path());
        return entries;
    }

    TempDir dir;
    std::filesystem::path cache = dir.Path() / "cache";
    ProcessResult last;
};
} // namespace

TEST_F(CacheTest, TheGameLooksTheSameFromAColdAWarmADamagedAndNoCache) {
    const std::string drawn = Shot({"--no-cache"}, "none");
    ASSERT_FALSE(drawn.empty());
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_EQ(Shot({"--cache-dir", cache.string()}, "cold"), drawn);
    const std::vector<std::filesystem::path> entries = Entries();
    // Every sound; of the pictures at least those of the two screens shown (the builder draws the rest while the
    // run lasts).
    const auto clipEntries = std::count_if(entries.begin(), entries.end(), IsClip);
    EXPECT_EQ(clipEntries, 11);
    EXPECT_GT(static_cast<long>(entries.size()) - clipEntries, 10);
    EXPECT_EQ(Shot({"--cache-dir", cache.string()}, "warm"), drawn);
    // Every entry damaged (cut in half, or a byte flipped): each is made again and replaced when it is next needed.
    std::vector<std::string> goodEntries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        goodEntries.push_back(ReadFile(entries[i]));
        std::string bytes = goodEntries.back();
        if (i % 2)
            bytes.resize(bytes.size() / 2);
        else
            bytes.back() ^= 1;
        std::ofstream(entries[i], std::ios::binary | std::ios::trunc) << bytes;
    }
    EXPECT_EQ(Shot({"--cache-dir", cache.string()}, "damaged"), drawn);
    // The sounds are all made at start; of the pictures at least those on the two screens shown.
    int clips = 0, pictures = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool isClip = IsClip(entries[i]);
        const bool isReplaced = ReadFile(entries[i]) == goodEntries[i];
        if (isClip) {
            EXPECT_TRUE(isReplaced) << entries[i];
        }
        (isClip ? clips : pictures) += isReplaced;
    }
    EXPECT_EQ(clips, 11);
    EXPECT_GT(pictures, 10);
    EXPECT_EQ(Shot({"--cache-dir", cache.string()}, "repaired"), drawn);
}

TEST_F(CacheTest, ACacheFolderThatCannotBeWrittenStillStartsTheGame) {
    std::ofstream(dir.Path() / "file") << "in the way";
    const std::string drawn = Shot({"--cache-dir", (dir.Path() / "file" / "cache").string()}, "blocked");
    EXPECT_FALSE(drawn.empty());
    EXPECT_NE(last.err.find("Cache: cannot write"), std::string::npos) << last.err;
    // The environment points the cache too; the flag wins over it.
    setenv("SKELMO_CACHE_DIR", (dir.Path() / "file" / "cache").string().c_str(), 1);
    EXPECT_EQ(Shot({}, "fromEnvironment"), drawn);
    EXPECT_NE(last.err.find("Cache: cannot write"), std::string::npos) << last.err;
    EXPECT_EQ(Shot({"--cache-dir", cache.string()}, "flagWins"), drawn);
    unsetenv("SKELMO_CACHE_DIR");
    EXPECT_TRUE(std::filesystem::exists(cache));
}
