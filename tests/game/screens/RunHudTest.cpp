// The run's readouts on the real play field: the coin counter follows the coins the box collects, and the power
// readout shows what is left of the power in force and hides when it ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/Text.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/powerups/ShieldMode.h"
#include "game/powerups/SlowMotion.h"
#include "game/screens/CoinFlight.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
class RunHudTest : public FallingFixture {
protected:
    void SetUp() override {
        FallingFixture::SetUp();
        StartQuietRun();
    }
    std::string TextOf(std::string_view name) const {
        GameObject* object = game.Find(name);
        return object ? object->GetComponent<Text>()->text : "<hidden>";
    }
    // The slow-motion readout, "N.N s", as a number.
    float SecondsShown() const {
        const std::string text = TextOf("UIPowerLeft");
        EXPECT_EQ(text.substr(text.size() - 2), " s") << text;
        return std::strtof(text.c_str(), nullptr);
    }
    bool IndicatorShown() const { return game.IsActive("powerIndicator") && game.Find("UIPowerLeft"); }
    void Touch(int templateIndex) {
        GameObject& object = Place<FallingObject>(templateIndex, BoxPosition()).GetGameObject();
        game.Step();
        object.SetActive(false);
        game.Step();
    }
};
} // namespace

TEST_F(RunHudTest, TheCoinCounterCountsTheRunsCoins) {
    EXPECT_EQ(TextOf("UICoinCount"), "0");
    Touch(COIN);
    EXPECT_EQ(TextOf("UICoinCount"), "1");
    Touch(COIN);
    EXPECT_EQ(TextOf("UICoinCount"), "2");
}

TEST_F(RunHudTest, ACollectedCoinFliesToTheCounterAndIsGoneWhenItLands) {
    ASSERT_TRUE(CoinFlight::Instance);
    Place<FallingObject>(COIN, BoxPosition());
    game.Step();
    GameObject* flyer = game.Find("flyingCoin");
    ASSERT_NE(flyer, nullptr) << "a coin takes off at the collection";
    const Vector2 target = CoinFlight::Instance->target;
    auto distance = [&] {
        const Vector3 at = flyer->transform.LocalPosition();
        return glm::length(Vector2{at.x, at.y} - target);
    };
    const float start = distance();
    game.StepSeconds(CoinFlight::FLIGHT_SECONDS * 0.6f);
    EXPECT_LT(distance(), start * 0.7f);
    game.StepSeconds(CoinFlight::FLIGHT_SECONDS * 0.5f);
    EXPECT_FALSE(game.IsActive("flyingCoin"));
}

TEST_F(RunHudTest, ThePowerReadoutShowsWhatIsLeftAndHidesWhenThePowerEnds) {
    EXPECT_FALSE(IndicatorShown()) << "no power, no readout";

    // Level 0 slow motion lasts 5 s; the readout counts down in tenths, rounded up.
    Place<SlowMotion>(TemplateIndex("SlowMotion"), BoxPosition());
    game.Step(1, 0.125f);
    ASSERT_TRUE(SlowMotion::isInSlowMotion);
    // The pickup is taken in the contact pass, after the readout's update: it shows from the next frame.
    game.Step(1, 0.125f);
    EXPECT_TRUE(IndicatorShown());
    EXPECT_NEAR(SecondsShown(), 5.0f, 0.15f);
    game.StepSeconds(2.0f, 0.125f);
    EXPECT_NEAR(SecondsShown(), 3.0f, 0.15f);
    game.StepSeconds(3.5f, 0.125f);
    ASSERT_FALSE(SlowMotion::isInSlowMotion);
    EXPECT_FALSE(IndicatorShown());

    // A level 0 shield takes one hit, the one that breaks it.
    Touch(TemplateIndex("ShieldMode"));
    game.Step();
    EXPECT_EQ(TextOf("UIPowerLeft"), "1 HIT");
    Touch(BLOCK);
    EXPECT_FALSE(IndicatorShown());
}
