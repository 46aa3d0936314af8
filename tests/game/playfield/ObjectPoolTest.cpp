/*
 * Exercises one pooled list shared by two templates: a request returns the first inactive clone of
 * its own template in list order, and the list grows only when that template has none free. The
 * single test is one sequence on the same list, so each step depends on which clones were switched
 * on before it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/playfield/ObjectPool.h"
#include "tests/support/EngineHarness.h"

namespace {
Template Plain(const char* name) {
    return {name, [](World& world) -> GameObject& { return world.CreateObject("built"); }};
}
} // namespace

TEST(ObjectPool, HandsOutTheFirstInactiveCloneOfTheTemplateOrACopyOfItAndGrowsOnlyWhenAllAreInUse) {
    EngineHarness h;
    // Names of one length, so that only a full comparison could tell them apart.
    const Template first = Plain("Enemy1");
    const Template second = Plain("Enemy2");
    ObjectPool::List list;
    ObjectPool::PreloadObjects(2, first, nullptr, list);
    ObjectPool::PreloadObjects(2, second, nullptr, list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2]->name, "Enemy2") << "a clone is named like its template";

    EXPECT_EQ(&ObjectPool::Object(second, nullptr, list), list[2].Get()) << "the other template's clones are passed";
    const Template copy = first;
    EXPECT_EQ(&ObjectPool::Object(copy, nullptr, list), list[0].Get()) << "a copy of a template is the same recipe";

    // Object hands a clone out still inactive, so until the caller activates it the next request
    // would return the same one.
    list[0]->SetActive(true);
    EXPECT_EQ(&ObjectPool::Object(first, nullptr, list), list[1].Get()) << "an object in use is passed";
    list[1]->SetActive(true);
    // Both Enemy2 clones, at 2 and 3, are still inactive here, so growth is decided per template
    // and the new clone lands at index 4.
    GameObject& grown = ObjectPool::Object(first, nullptr, list);
    ASSERT_EQ(list.size(), 5u) << "all in use: one more";
    EXPECT_EQ(&grown, list[4].Get());
    EXPECT_FALSE(grown.ActiveSelf());
    EXPECT_EQ(grown.name, "Enemy1");
}
