#pragma once
// The whole game in a run, with the spawner switched off so a test decides what falls where.
// Falling objects are taken from the spawner's own pool and pinned in place, so contacts happen on
// the frame the test chooses.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/tasks/Time.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/FallingObject.h"
#include "game/playfield/ObjectPool.h"
#include "game/playfield/Player.h"
#include "game/powerups/UIPowerUp.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/GameHarness.h"

class FallingFixture : public ::testing::Test {
protected:
    static constexpr int BLOCK = 0;
    static constexpr int COIN = 3;

    void SetUp() override {
        game.Step();
        ASSERT_TRUE(EnemyManager::Instance) << "scene 0 has no spawner";
        ASSERT_TRUE(Player::Instance) << "scene 0 has no box";
    }

    EnemyManager& Spawner() const { return *EnemyManager::Instance; }
    Vector3 BoxPosition() const { return Player::Instance->GetTransform().Position(); }

    // Starts a run and stops the spawner (its pool stays usable).
    void StartQuietRun() {
        ASSERT_TRUE(game.StartRun());
        game.StopSpawning();
    }

    // The index of the spawner's template with this name, or -1.
    int TemplateIndex(std::string_view name) const {
        for (std::size_t i = 0; i < Spawner().templates.size(); ++i)
            if (Spawner().templates[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // A pooled object of the template, activated at the position and held still there.
    template <typename T> T& Place(int templateIndex, Vector3 position) {
        EnemyManager& spawner = Spawner();
        GameObject& object = ObjectPool::Object(spawner.templates[static_cast<std::size_t>(templateIndex)],
                                                &spawner.GetTransform(), spawner.enemyList);
        object.transform.SetPosition(position);
        object.SetActive(true);
        T* member = object.GetComponent<T>();
        EXPECT_NE(member, nullptr) << "template " << templateIndex << " has no such component";
        Pin(*member);
        return *member;
    }

    static void Pin(FallingObject& member) {
        member.moveSpeed = member.currentSpeed = member.slowMotionSpeed = 0;
        member.rotationSpeed = member.currentRotation = member.slowMotionRotation = 0;
    }

    // A stand-in bullet on the bullets' layer, for contact tests that need no emitter.
    GameObject& TestBullet(Vector3 position) {
        GameObject& bullet = game.engine->CreateObject("testBullet");
        bullet.layer = 11;
        bullet.AddComponent<BoxCollider2D>(Vector2{0.14f, 0.3f});
        bullet.transform.SetPosition(position);
        return bullet;
    }

    // Marks these level items owned and has the power-up page apply the levels.
    void OwnLevels(const std::vector<const char*>& items) {
        for (const char* item : items)
            StoreManager::GiveProduct(item, 1);
        UIPowerUp* page = nullptr;
        for (const auto& object : game.engine->Objects())
            if (object && (page = object->GetComponent<UIPowerUp>())) break;
        ASSERT_NE(page, nullptr) << "scene 0 has no power-up page";
        page->CheckCurrentPowers();
    }

    static int Coins() { return StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY); }

    GameHarness game;
};
