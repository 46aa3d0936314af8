#include "engine/render/Pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "engine/base/GeneratedCache.h"
#include "engine/base/ProcessWide.h"
#include "engine/render/PictureBuilder.h"
#include "tests/support/TempDir.h"

namespace {
// A recipe that counts how often it ran; each picture is one pixel whose red is the seed.
Pictures::Recipe Counted(std::atomic<int>& runs, uint8_t seed, std::chrono::milliseconds takes = {}) {
    return [&runs, seed, takes] {
        runs++;
        std::this_thread::sleep_for(takes);
        Picture picture(1, 1);
        picture.pixels = {seed, 0, 0, 255};
        return picture;
    };
}

// The cache for the length of a scope.
struct ActiveCache {
    ActiveCache(const std::filesystem::path& folder, std::string version) {
        GeneratedCache::SetActive(std::make_shared<GeneratedCache>(folder, std::move(version)));
    }
    ~ActiveCache() { ResetProcessWide(); }
};
} // namespace

TEST(PicturesTest, ARecipeRunsOnceWhenItsPixelsAreFirstAskedFor) {
    std::atomic<int> runs = 0;
    Pictures pictures;
    const int id = pictures.Add("dot", Counted(runs, 7));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(pictures.IsDrawn(id));
    EXPECT_EQ(pictures.Get(id).pixels[0], 7);
    EXPECT_EQ(pictures.Get(id).pixels[0], 7);
    EXPECT_EQ(runs, 1);
    // Another set shares the drawn picture; replacing it under its name bumps the version for the renderer.
    Pictures other;
    other.AddAll(pictures);
    EXPECT_TRUE(other.IsDrawn(other.Find("dot")));
    const int again = pictures.Add("dot", Counted(runs, 9));
    EXPECT_EQ(again, id);
    EXPECT_EQ(pictures.Version(id), 1);
    EXPECT_EQ(pictures.Get(id).pixels[0], 9);
    EXPECT_EQ(other.Get(other.Find("dot")).pixels[0], 7);
}

TEST(PicturesTest, AReservationHoldsTheIdUntilThePictureComes) {
    Pictures pictures;
    const int id = pictures.Reserve("icon");
    EXPECT_EQ(pictures.Reserve("icon"), id);
    EXPECT_FALSE(pictures.Has("icon"));
    EXPECT_EQ(pictures.Get(id).width, 1) << "a transparent stand-in meanwhile";
    std::atomic<int> runs = 0;
    EXPECT_EQ(pictures.Add("icon", Counted(runs, 3)), id);
    EXPECT_TRUE(pictures.Has("icon"));
    EXPECT_EQ(pictures.Reserve("icon"), id) << "reserving a picture that is there keeps it";
    EXPECT_TRUE(pictures.Has("icon"));
}

TEST(PicturesTest, TheBuilderDrawsAheadAndAPictureNeededMeanwhileIsDrawnOnceAtOnce) {
    std::atomic<int> runs = 0;
    Pictures pictures;
    for (uint8_t i = 0; i < 20; ++i)
        pictures.Add("p" + std::to_string(i), Counted(runs, i, std::chrono::milliseconds(2)));
    PictureBuilder builder;
    builder.Start(pictures);
    // The last one is asked for long before the builder gets there; several asking at once draw it once.
    std::vector<std::jthread> askers;
    askers.reserve(4);
    for (int i = 0; i < 4; ++i)
        askers.emplace_back([&] { EXPECT_EQ(pictures.Get(19).pixels[0], 19); });
    askers.clear();
    builder.Finish();
    EXPECT_EQ(runs, 20);
    for (int id = 0; id < pictures.Count(); ++id)
        EXPECT_EQ(pictures.Get(id).pixels[0], id);
    EXPECT_TRUE(pictures.Undrawn().empty());
    EXPECT_EQ(runs, 20);
}

TEST(PicturesTest, AStoppedBuilderLeavesTheRestToBeDrawnWhenNeeded) {
    std::atomic<int> runs = 0;
    Pictures pictures;
    for (uint8_t i = 0; i < 50; ++i)
        pictures.Add("p" + std::to_string(i), Counted(runs, i, std::chrono::milliseconds(1)));
    {
        PictureBuilder builder;
        builder.Start(pictures);
    }
    const int drawnByBuilder = runs;
    EXPECT_LT(drawnByBuilder, 50) << "it stops after the picture it is drawing";
    EXPECT_EQ(pictures.Get(49).pixels[0], 49);
    EXPECT_EQ(runs, drawnByBuilder + 1);
}

TEST(PicturesTest, ACachedPictureIsTheDrawnOneByteForByte) {
    // The game's own menu art: drawn without a cache, then drawn into the cache, then read from it.
    auto generate = [](Pictures& pictures) {
        UiArt::Generate(pictures);
        RewardArt::Generate(pictures);
        for (int id = 0; id < pictures.Count(); ++id)
            pictures.Get(id);
    };
    Pictures drawn;
    generate(drawn);
    // Recipes run after Generate has returned: one that kept a reference to a loop's variable would draw every
    // level's tile alike.
    for (int level = 1; level <= 2; ++level) {
        const int tile = drawn.Find(RewardArt::LevelTile("ShieldPower", level));
        const int before = drawn.Find(RewardArt::LevelTile("ShieldPower", level - 1));
        ASSERT_NE(tile, Pictures::NONE);
        EXPECT_FALSE(drawn.Get(tile).pixels == drawn.Get(before).pixels) << "level " << level;
    }
    TempDir dir;
    ActiveCache cache(dir.Path(), "build-1");
    Pictures stored, read;
    generate(stored);
    const auto entries = std::distance(std::filesystem::directory_iterator(dir.Path()), {});
    EXPECT_EQ(entries, drawn.Count());
    generate(read);
    ASSERT_EQ(read.Count(), drawn.Count());
    for (int id = 0; id < drawn.Count(); ++id) {
        for (const Pictures* set : {&stored, &read}) {
            const Picture& picture = set->Get(id);
            EXPECT_EQ(picture.width, drawn.Get(id).width) << drawn.Name(id);
            EXPECT_EQ(picture.height, drawn.Get(id).height) << drawn.Name(id);
            EXPECT_TRUE(picture.pixels == drawn.Get(id).pixels) << drawn.Name(id);
        }
    }
}

TEST(PicturesTest, ADamagedOrStaleEntryIsDrawnAgainAndReplaced) {
    TempDir dir;
    std::atomic<int> runs = 0;
    auto draw = [&](const std::string& version, const char* parameters = "") {
        ActiveCache cache(dir.Path(), version);
        Pictures pictures;
        pictures.Add("dot", Counted(runs, 5), parameters);
        return pictures.Get(0).pixels;
    };
    const std::vector<uint8_t> expected = {5, 0, 0, 255};
    EXPECT_EQ(draw("build-1"), expected);
    EXPECT_EQ(draw("build-1"), expected);
    EXPECT_EQ(runs, 1) << "the second read the cache";
    EXPECT_EQ(draw("build-2"), expected);
    EXPECT_EQ(runs, 2) << "a stale entry is drawn again";
    EXPECT_EQ(draw("build-2"), expected);
    EXPECT_EQ(runs, 2) << "and replaced";
    EXPECT_EQ(draw("build-2", "wide"), expected);
    EXPECT_EQ(runs, 3) << "other parameters are another entry";
    // Payloads that pass the checksum but are no picture: pixels short of, or beyond, the size they give.
    const GeneratedCache cache(dir.Path(), "build-2");
    for (const std::vector<uint8_t>& payload : {std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 9},
                                                std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 9, 9, 9, 9, 9}}) {
        ASSERT_TRUE(cache.Store("picture", "dot", payload));
        const int before = runs;
        EXPECT_EQ(draw("build-2"), expected);
        EXPECT_EQ(runs, before + 1);
        EXPECT_EQ(draw("build-2"), expected);
        EXPECT_EQ(runs, before + 1);
    }
}

// A window's builder leaves what it draws in the cache, not in memory; a picture let go of after its upload is read
// back from the cache, or drawn again where there is none, so it can always be uploaded anew.
TEST(PicturesTest, PicturesLeftInTheCacheOrLetGoOfAreMadeAgainWhenNeeded) {
    std::atomic<int> runs = 0;
    auto fill = [&runs](Pictures& pictures) {
        for (uint8_t i = 0; i < 3; ++i)
            pictures.Add("p" + std::to_string(i), Counted(runs, i));
    };
    {
        TempDir dir;
        ActiveCache cache(dir.Path(), "build-1");
        Pictures pictures;
        fill(pictures);
        PictureBuilder builder;
        builder.Start(pictures, false);
        builder.Finish();
        EXPECT_EQ(runs, 3);
        EXPECT_TRUE(pictures.Undrawn().empty()) << "made, so a second Start leaves them";
        for (int id = 0; id < 3; ++id)
            EXPECT_FALSE(pictures.IsDrawn(id));
        EXPECT_EQ(pictures.Get(2).pixels[0], 2);
        pictures.DropPixels(2);
        EXPECT_FALSE(pictures.IsDrawn(2));
        EXPECT_EQ(pictures.Get(2).pixels[0], 2);
        EXPECT_EQ(runs, 3) << "read back from the cache twice";
    }
    // No cache: the builder keeps what it drew, and a picture let go of is drawn again.
    Pictures pictures;
    fill(pictures);
    PictureBuilder builder;
    builder.Start(pictures, false);
    builder.Finish();
    EXPECT_EQ(runs, 6);
    EXPECT_TRUE(pictures.IsDrawn(1));
    pictures.DropPixels(1);
    EXPECT_EQ(pictures.Get(1).pixels[0], 1);
    EXPECT_EQ(runs, 7);
    // Pixels added as they are cannot be made again: they stay.
    Picture plain(1, 1);
    const int id = pictures.Add("plain", plain);
    pictures.DropPixels(id);
    EXPECT_TRUE(pictures.IsDrawn(id));
}
