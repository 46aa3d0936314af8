// The shield: collected through its pickup, it absorbs as many block hits as its level allows,
// including the one that breaks it; without one the first block kills. The shield's cases live here only.

#include <gtest/gtest.h>

#include <vector>

#include "game/playfield/Enemy.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/ShieldMode.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
class ShieldTest : public FallingFixture {
protected:
    void CollectShield() {
        Place<ShieldMode>(TemplateIndex("ShieldMode"), BoxPosition());
        game.Step();
        ASSERT_TRUE(Shield::isInShieldMode);
        ASSERT_TRUE(Player::Instance->shield->ActiveSelf());
    }
    // One block touches the box and is taken away again: whether the box survived, and whether the
    // block was left to fall on.
    struct Touch {
        bool isAlive;
        bool isBlockLeft;
    };
    Touch Hit() {
        Enemy& block = Place<Enemy>(BLOCK, BoxPosition());
        game.Step();
        const bool isBlockLeft = block.GetGameObject().ActiveSelf();
        block.GetGameObject().SetActive(false);
        // A frame apart, so the pool's next block counts as a new touch even if it is this one.
        game.Step();
        return {Player::Instance->IsAlive(), isBlockLeft};
    }
};
} // namespace

TEST_F(ShieldTest, CollectingThePickupRaisesTheShieldAndStartsAPower) {
    StartQuietRun();
    GameObject& pickup = Place<ShieldMode>(TemplateIndex("ShieldMode"), BoxPosition()).GetGameObject();
    game.Step();
    EXPECT_TRUE(Shield::isInShieldMode);
    EXPECT_TRUE(Player::Instance->shield->ActiveSelf());
    EXPECT_EQ(Shield::currentHit, 1);
    EXPECT_TRUE(PowerUpManager::isInPower);
    Shield* shield = Player::Instance->shield->GetComponent<Shield>();
    ASSERT_NE(shield, nullptr);
    ASSERT_FALSE(shield->shields.empty());
    EXPECT_LT(shield->shields[0]->LocalScale().x, 1.0f) << "the parts pop in from nothing";
    ASSERT_TRUE(game.StepUntil([&] { return !pickup.ActiveSelf(); }, 30)) << "the pickup fades out";
    EXPECT_EQ(shield->shields[0]->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(ShieldTest, AShieldAbsorbsTheHitsItsLevelAllowsTheLastBreaksItAndTheNextKills) {
    struct Case {
        const char* name;
        std::vector<const char*> levels;
        bool hasShield;
        int absorbed;
    };
    // Ordered by the levels owned: the cases share one data folder, as one player's sessions would.
    const Case cases[] = {
        {"no shield", {}, false, 0},
        {"level 0", {}, true, 1},
        {"level 4", {"ShieldPower1", "ShieldPower2", "ShieldPower3", "ShieldPower4"}, true, 5},
    };
    constexpr float SCORE = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.NewProcess();
        game.Step();
        OwnLevels(c.levels);
        StartQuietRun();
        if (c.hasShield) {
            ASSERT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, c.absorbed);
            CollectShield();
        }
        ScoreManager::Instance->SetEnabled(false);
        ScoreManager::score = SCORE;
        for (int hit = 1; hit <= c.absorbed; ++hit) {
            const Touch touch = Hit();
            ASSERT_TRUE(touch.isAlive) << "hit " << hit;
            EXPECT_TRUE(touch.isBlockLeft) << "a block the shield stops keeps falling; hit " << hit;
            EXPECT_EQ(Shield::isInShieldMode, hit < c.absorbed) << "hit " << hit;
            EXPECT_EQ(Shield::currentHit, hit + 1) << "hit " << hit;
        }
        if (c.hasShield) {
            EXPECT_FALSE(Player::Instance->shield->ActiveSelf());
            EXPECT_FALSE(PowerUpManager::isInPower);
            EXPECT_EQ(EnemyManager::lastPowerGot, SCORE) << "the power ended at this score";
        }
        EXPECT_FALSE(Hit().isAlive);
        EXPECT_TRUE(GlobalData::isGameOver);
        EXPECT_EQ(game.Counter("deaths"), 1);
    }
}
