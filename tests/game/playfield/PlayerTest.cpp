// The box's contact routine on the real scene: coins into the wallet and the pickups starting their
// powers (blocks against the shield are in ShieldTest).

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/ObjectPool.h"
#include "game/playfield/Player.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/ShieldMode.h"
#include "game/powerups/SlowMotion.h"
#include "tests/support/GameHarness.h"

namespace {
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        ASSERT_TRUE(Player::Instance && EnemyManager::Instance && PowerUpManager::Instance);
        player = Player::Instance.Get();
        ASSERT_TRUE(game.StartRun());
        game.StopSpawning();
    }

    // Takes a pooled object of the first template whose clones carry T and puts it just above the box.
    template <typename T> GameObject& Place() {
        EnemyManager& spawner = *EnemyManager::Instance;
        for (const Template& recipe : spawner.templates) {
            GameObject& object = ObjectPool::Object(recipe, &spawner.GetTransform(), spawner.enemyList);
            if (!object.GetComponent<T>()) continue;
            // A little above the box: this frame's fall brings it onto the box's area.
            const Vector3 box = player->GetTransform().Position();
            object.transform.SetPosition({box.x, box.y + 0.2f, 0});
            object.SetActive(true);
            return object;
        }
        ADD_FAILURE() << "no template carries the component";
        return player->GetGameObject();
    }
    // Places the object and steps the frame in which it touches the box.
    template <typename T> GameObject& Drop() {
        GameObject& object = Place<T>();
        game.Step();
        return object;
    }

    GameHarness game;
    Player* player = nullptr;
};
} // namespace

TEST_F(PlayerTest, ACoinGoesToTheWalletAlsoWhenABulletTookItFirst) {
    const int before = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
    Drop<Coin>();
    EXPECT_EQ(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY), before + 1);
    EXPECT_EQ(game.Counter("coinsCollected"), 1);
    GameObject& taken = Place<Coin>();
    taken.GetComponent<Coin>()->isTaken = true;
    game.Step();
    EXPECT_EQ(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY), before + 2);
}

TEST_F(PlayerTest, PickupsStartTheirPowers) {
    Drop<SlowMotion>();
    EXPECT_TRUE(SlowMotion::isInSlowMotion);
    EXPECT_TRUE(PowerUpManager::isInPower);

    // The shield's pickup has its own tests, with the shield's hits.
    EXPECT_FALSE(BulletManager::Instance);
    Drop<BulletMode>();
    game.Step();
    EXPECT_TRUE(BulletManager::Instance);
    EXPECT_GT(game.Counter("bulletsFired"), 0);
}

TEST_F(PlayerTest, ContactsOutsidePlayDoNothing) {
    player->DestroyPlayer();
    const int before = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
    player->sprite->GetGameObject().SetActive(true);
    Drop<Coin>();
    Drop<Enemy>();
    EXPECT_EQ(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY), before);
    EXPECT_EQ(game.Counter("deaths"), 1);
}
