// The consent form at a first start: it covers the game until answered, comes once per settings
// store, and a failed information update ends the consent step silently while ads still start.

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/GlobalData.h"
#include "game/screens/PopUp.h"
#include "game/services/AdService.h"
#include "tests/support/GameHarness.h"

namespace {
DesktopServiceOptions WithConsent(LocalConsent::Mode mode) {
    DesktopServiceOptions options = GameHarness::TestServices();
    options.consent = mode;
    return options;
}

const std::string& Consent(GameHarness& game) {
    return game.engine->Services().stats.consent;
}
} // namespace

TEST(ConsentTest, TheFormCoversTheGameUntilAnsweredAndNeverReturnsForTheSameStore) {
    struct Case {
        const char* button;
        const char* answer;
    };
    for (const Case& c : {Case{"ConsentAccept", "accepted"}, Case{"ConsentDecline", "declined"}}) {
        SCOPED_TRACE(c.button);
        GameHarness game(WithConsent(LocalConsent::Mode::Ask));
        game.Step(3);
        ASSERT_TRUE(game.IsActive("UIConsent"));
        EXPECT_TRUE(game.engine->Services().stats.adsStarted) << "ads start without waiting for consent";
        EXPECT_TRUE(Consent(game).empty());

        // The menus wait: neither their buttons nor the back key get through.
        ASSERT_TRUE(game.Tap("inapButton"));
        ASSERT_TRUE(game.Tap("settingsButton"));
        game.Back();
        game.Step(40);
        EXPECT_FALSE(game.IsActive("UIPurchase"));
        EXPECT_FALSE(game.IsActive("UISettings"));
        EXPECT_FALSE(PopUp::Instance->IsOpen());
        EXPECT_TRUE(game.IsActive("UIConsent"));

        ASSERT_TRUE(game.Tap(c.button));
        EXPECT_FALSE(game.IsActive("UIConsent"));
        EXPECT_EQ(Consent(game), c.answer);
        EXPECT_EQ(game.engine->Settings().GetString(LocalConsent::ANSWER_KEY), c.answer);
        ASSERT_TRUE(game.Tap("playButton"));
        EXPECT_TRUE(game.StepUntil([]() -> bool { return GlobalData::isInGamePlay; }, 60));

        // A later start on the same store, even one that would ask, shows no form.
        game.NewProcess();
        game.Step(3);
        EXPECT_FALSE(game.IsActive("UIConsent"));
        EXPECT_EQ(Consent(game), c.answer);
    }
}

TEST(ConsentTest, AFailedUpdateShowsNoFormAndAdsStillStart) {
    GameHarness game(WithConsent(LocalConsent::Mode::Error));
    game.Step(3);
    EXPECT_FALSE(game.IsActive("UIConsent"));
    EXPECT_EQ(Consent(game), "error");
    EXPECT_TRUE(game.engine->Services().stats.adsStarted);
    EXPECT_TRUE(AdService::Instance->IsVideoAvailable());
}
