// What touches do to falling objects: bullets spend themselves on blocks and collect coins once;
// the box and a bullet each collect the same coin; coins that fall past the line give nothing.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/flow/PV.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
class FallingContactTest : public FallingFixture {
protected:
    void SetUp() override {
        FallingFixture::SetUp();
        StartQuietRun();
    }
    const Vector3 above{1.5f, 2, 0};
};
} // namespace

TEST_F(FallingContactTest, ABulletSpendsItselfOnABlockWhichFadesOutStillFalling) {
    Enemy& block = Place<Enemy>(BLOCK, above);
    GameObject& bullet = TestBullet(above);
    game.Step();
    EXPECT_FALSE(bullet.ActiveSelf());
    ASSERT_TRUE(block.GetGameObject().ActiveSelf()) << "the block fades for 0.2 s first";
    block.moveSpeed = block.currentSpeed = 5;
    const float y = block.GetTransform().Position().y;
    ASSERT_TRUE(game.StepUntil([&] { return !block.GetGameObject().ActiveSelf(); }, 30));
    EXPECT_LT(block.GetTransform().Position().y, y);
    EXPECT_LT(block.enemySprite->color.a, 0.5f);
    EXPECT_GT(block.enemySprite->GetTransform().LocalScale().x, 1.5f);
}

TEST_F(FallingContactTest, ABulletCollectsACoinOnceAndASecondBulletPassesThrough) {
    Coin& coin = Place<Coin>(COIN, above);
    GameObject& first = TestBullet(above);
    game.Step();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(coin.isTaken);
    EXPECT_EQ(Coins(), 1);

    GameObject& second = TestBullet(above);
    game.Step();
    EXPECT_TRUE(second.ActiveSelf()) << "a taken coin leaves later bullets alone";
    EXPECT_EQ(Coins(), 1);
    ASSERT_TRUE(game.StepUntil([&] { return !coin.GetGameObject().ActiveSelf(); }, 30));
}

TEST_F(FallingContactTest, TheBoxAndABulletEachCollectTheSameCoin) {
    // The bullet first, then the box while the coin fades.
    Coin& coin = Place<Coin>(COIN, above);
    TestBullet(above);
    game.Step();
    ASSERT_EQ(Coins(), 1);
    coin.GetTransform().SetPosition(BoxPosition());
    game.Step();
    EXPECT_EQ(Coins(), 2);

    // The box first, then a bullet while the coin fades: the box never sets the taken mark.
    Coin& other = Place<Coin>(COIN, BoxPosition());
    game.Step();
    ASSERT_EQ(Coins(), 3);
    EXPECT_FALSE(other.isTaken);
    other.GetTransform().SetPosition(above);
    GameObject& bullet = TestBullet(above);
    game.Step();
    EXPECT_EQ(Coins(), 4);
    EXPECT_FALSE(bullet.ActiveSelf());
}

TEST_F(FallingContactTest, ARecycledCoinStartsSmallOpaqueAndUntaken) {
    Coin& coin = Place<Coin>(COIN, above);
    TestBullet(above);
    ASSERT_TRUE(game.StepUntil([&] { return !coin.GetGameObject().ActiveSelf(); }, 30));
    ASSERT_LT(coin.sprite->color.a, 1.0f);

    coin.GetGameObject().SetActive(true);
    EXPECT_FALSE(coin.isTaken);
    EXPECT_EQ(coin.sprite->color.a, 1.0f);
    EXPECT_EQ(coin.sprite2->color.a, 1.0f);
    EXPECT_EQ(coin.sprite->GetTransform().LocalScale(), PV::v_p14);
}

TEST_F(FallingContactTest, ACoinThatFallsPastTheLineGivesNothing) {
    Coin& coin = Place<Coin>(COIN, {2.5f, -6.9f, 0});
    coin.currentSpeed = coin.moveSpeed = 10;
    ASSERT_TRUE(game.StepUntil([&] { return !coin.GetGameObject().ActiveSelf(); }, 30));
    EXPECT_EQ(Coins(), 0);
}
