/*
 * Checks that a clip served from the generated-data cache equals a freshly synthesized one, by
 * counting how often the synthesizer has to run. The active cache is process-wide, so it is set
 * before the first lookup and reset at the end.
 */
#include "engine/audio/ClipCache.h"

#include <gtest/gtest.h>

#include <cstring>

#include "content/audio/GameSounds.h"
#include "engine/base/GeneratedCache.h"
#include "engine/base/ProcessWide.h"
#include "tests/support/TempDir.h"

TEST(ClipCacheTest, ACachedClipIsTheSynthesizedOneByteForByte) {
    TempDir dir;
    GeneratedCache::SetActive(std::make_shared<GeneratedCache>(dir.Path(), "build-1"));
    int runs = 0;
    auto get = [&](std::string_view name) {
        return ClipCache::Get(name, [&runs, name] {
            runs++;
            return GameSounds::Synthesize(name);
        });
    };
    for (std::string_view name : {"coin", "gameOver"}) {
        // Made directly and not through get, so it does not add to runs.
        const auto synthesized = GameSounds::Synthesize(name);
        const auto stored = get(name);
        const auto read = get(name);
        ASSERT_TRUE(synthesized && stored && read);
        EXPECT_EQ(read->name, synthesized->name);
        ASSERT_EQ(read->samples.size(), synthesized->samples.size()) << name;
        EXPECT_EQ(std::memcmp(read->samples.data(), synthesized->samples.data(),
                              synthesized->samples.size() * sizeof(synthesized->samples[0])),
                  0)
            << name;
        EXPECT_EQ(stored->samples, synthesized->samples) << name;
    }
    EXPECT_EQ(runs, 2) << "each clip synthesized once, then read";
    // A clip that is not there is not stored, and stays missing.
    EXPECT_EQ(get("nothing"), nullptr);
    // The second miss synthesizes again: two clips and two misses make 4 runs.
    EXPECT_EQ(get("nothing"), nullptr);
    EXPECT_EQ(runs, 4);
    ResetProcessWide();
    EXPECT_FALSE(GeneratedCache::Active()) << "a reset turns the cache off";
}
