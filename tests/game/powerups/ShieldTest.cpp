// The shield: collected through its pickup, it absorbs as many block hits as its level allows,
// including the one that breaks it.

#include <gtest/gtest.h>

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
    // One block touches the box and is taken away again; returns whether the box survived.
    bool Hit() {
        Enemy& block = Place<Enemy>(BLOCK, BoxPosition());
        game.Step();
        block.GetGameObject().SetActive(false);
        // A frame apart, so the pool's next block counts as a new touch even if it is this one.
        game.Step();
        return Player::Instance->IsAlive();
    }
};
} // namespace

TEST_F(ShieldTest, CollectingThePickupRaisesTheShieldAndStartsAPower) {
    StartQuietRun();
    GameObject& pickup = Place<ShieldMode>(TemplateIndex("ShieldMode"), BoxPosition()).GetGameObject();
    game.Step();
    EXPECT_TRUE(Shield::isInShieldMode);
    EXPECT_EQ(Shield::currentHit, 1);
    EXPECT_TRUE(PowerUpManager::isInPower);
    Shield* shield = Player::Instance->shield->GetComponent<Shield>();
    ASSERT_NE(shield, nullptr);
    ASSERT_FALSE(shield->shields.empty());
    EXPECT_LT(shield->shields[0]->LocalScale().x, 1.0f) << "the parts pop in from nothing";
    ASSERT_TRUE(game.StepUntil([&] { return !pickup.ActiveSelf(); }, 30)) << "the pickup fades out";
    EXPECT_EQ(shield->shields[0]->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(ShieldTest, Level0AbsorbsOneHitAndTheNextKills) {
    StartQuietRun();
    CollectShield();
    ScoreManager::Instance->SetEnabled(false);
    ScoreManager::score = 8;
    EXPECT_TRUE(Hit());
    EXPECT_FALSE(Shield::isInShieldMode);
    EXPECT_FALSE(Player::Instance->shield->ActiveSelf());
    EXPECT_FALSE(PowerUpManager::isInPower);
    EXPECT_EQ(EnemyManager::lastPowerGot, 8.0f);
    EXPECT_FALSE(Hit());
    EXPECT_TRUE(GlobalData::isGameOver);
}

TEST_F(ShieldTest, Level4AbsorbsFiveHitsTheFifthBreaksIt) {
    OwnLevels({"ShieldPower1", "ShieldPower2", "ShieldPower3", "ShieldPower4"});
    StartQuietRun();
    ASSERT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, 5);
    CollectShield();
    for (int hit = 1; hit <= 4; ++hit) {
        ASSERT_TRUE(Hit()) << "hit " << hit;
        ASSERT_TRUE(Shield::isInShieldMode) << "hit " << hit;
    }
    EXPECT_TRUE(Hit());
    EXPECT_FALSE(Shield::isInShieldMode);
    EXPECT_FALSE(Hit());
}
