// The rewards around a finished run on the real scene and store: the home screen's offer strip,
// the free gift from its drop-in to its coins, and the game-over panel made when the gift closes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/Player.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/UI.h"
#include "game/screens/UIFreeGift.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIHome.h"
#include "game/services/IncentiveService.h"
#include "tests/support/GameHarness.h"

namespace {
using std::chrono::hours;

// Plays short runs on the real scene, then follows the offers that appear afterwards through the
// home screen, the free gift and the game-over panel. The helpers build on one another: a run is
// started and ended, the gift is opened from the home screen it leads to, and the box is tapped
// from there. What is due depends on stored records, the coin balance and an engine clock the
// tests set by hand. Panels are replaced rather than reused, so a reference to one holds only
// until the next swap.
class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        ASSERT_TRUE(UIHome::Instance);
        // A fixed starting moment makes the day-long wait between gifts something a test can step
        // over exactly.
        game.engine->SetNowForTests(std::chrono::system_clock::from_time_t(1'700'000'000));
    }
    // A run from the home menu that ends at once; returns when the menu after it has slid back in.
    void PlayAndDie() {
        ASSERT_TRUE(game.StartRun());
        // With spawning stopped, the run ends by the call below and not by something that happened
        // to fall.
        game.StopSpawning();
        ASSERT_TRUE(Player::Instance);
        Player::Instance->DestroyPlayer();
        game.StepSeconds(1.6f);
        ASSERT_TRUE(UIHome::Instance) << "the home screen is back as the menu after the run";
    }
    // Moves on from the engine's present time, so several calls add up.
    void LaterBy(hours amount) { game.engine->SetNowForTests(game.engine->Now() + amount); }
    int Coins() const { return StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY); }
    GameObject* Current() const { return UI::Instance ? UI::Instance->currentActivePanel.Get() : nullptr; }
    // The count belongs to the current scene's sound manager. Subtract two readings only when no
    // reload lies between them.
    static int Clicks() { return SoundManager::Instance->button->PlayCount(); }
    static int Celebrations() { return SoundManager::Instance->celebrate->PlayCount(); }
    // An empty reference counts as not shown, so an object that is gone and one that is hidden
    // give the same answer.
    static bool Shows(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

    // From the home screen after a run into the free gift, waiting out its drop-in.
    void OpenFreeGiftFromHome() {
        // Works only while the strip offers the gift, so a run must have ended first and the offer
        // must be due.
        ASSERT_TRUE(game.Tap("OpenFreeGiftPanel"));
        game.StepSeconds(0.5f);
        ASSERT_TRUE(UIFreeGift::Instance);
    }
    // The free gift opened and its opening waited out.
    void TakeFreeGift() {
        OpenFreeGiftFromHome();
        ASSERT_TRUE(game.Tap("UIGiftBox"));
        // Covers the whole opening, after which the coins are granted and the back button is shown
        // again.
        game.StepSeconds(1.2f);
    }
    // A game-over panel made the way a closing gift makes it, its showing sequence waited out.
    UIGameOver& FreshGameOver() {
        // Activating the template makes a new panel and replaces the current one, so references
        // from earlier calls must not be used afterwards.
        UI::Instance->ActivePanel(UI::Instance->gameOverTemplate);
        game.StepSeconds(1.0f);
        // The non-fatal check is needed because gtest's ASSERT macros return without a value,
        // which a function returning a reference cannot do.
        EXPECT_TRUE(UIGameOver::Instance);
        return *UIGameOver::Instance;
    }

    GameHarness game;
};
} // namespace

TEST_F(RewardsTest, TheOfferStripShowsOnlyAfterARunAndOnlyWithAnOfferDue) {
    EXPECT_FALSE(Shows(UIHome::Instance->offerStrip)) << "not before the first run";
    PlayAndDie();
    EXPECT_TRUE(Shows(UIHome::Instance->offerStrip)) << "a fresh install is due its first gift";
    EXPECT_TRUE(Shows(UIHome::Instance->freeGiftOffer));
    EXPECT_FALSE(Shows(UIHome::Instance->characterGiftOffer)) << "no coins: no character is affordable";

    ASSERT_TRUE(game.StartRun());
    EXPECT_FALSE(UIHome::Instance) << "the home screen is away during the run";
    game.StopSpawning();
    Player::Instance->DestroyPlayer();
    // One frame is enough to bring the home screen back but not to finish its return, so this is
    // the moment to see the strip still hidden.
    game.Step();
    ASSERT_TRUE(UIHome::Instance);
    EXPECT_FALSE(Shows(UIHome::Instance->offerStrip)) << "the strip waits for the menu to come back";
    game.StepSeconds(1.6f);
    EXPECT_TRUE(Shows(UIHome::Instance->offerStrip));

    // Taken today: after the next run nothing is due, so the strip stays away until a day has passed.
    IncentiveService::SetFlagToFirstTimeOffer();
    // The first-gift flag and the time of the last gift are set together: a fresh install is due a
    // gift whatever the time, so the time alone would not make the strip stay away.
    IncentiveService::SaveCurrentTime(IncentiveService::DAILY_OFFER_TIME);
    PlayAndDie();
    EXPECT_FALSE(Shows(UIHome::Instance->offerStrip));
    // Moving the clock does not refresh a strip already decided, so another run follows to bring
    // the menu in again.
    LaterBy(hours(24));
    PlayAndDie();
    EXPECT_TRUE(Shows(UIHome::Instance->freeGiftOffer));
}

TEST_F(RewardsTest, AHomeScreenMadeAfterTheRunShowsTheStripToo) {
    PlayAndDie();
    ASSERT_TRUE(game.Tap("inapButton"));
    ASSERT_TRUE(game.Tap("Back"));
    // The step lets the swap from the shop finish before the new home screen is read.
    game.Step();
    ASSERT_TRUE(UIHome::Instance) << "the coin shop leads back to a fresh home screen";
    EXPECT_TRUE(Shows(UIHome::Instance->freeGiftOffer));
}

TEST_F(RewardsTest, TheCharacterOfferJoinsOnceACharacterIsAffordableAndNeedsItsGiftPanel) {
    PlayAndDie();
    EXPECT_FALSE(Shows(UIHome::Instance->characterGiftOffer)) << "no coins, no affordable character";
    EXPECT_FLOAT_EQ(UIHome::Instance->freeGiftOffer->transform.LocalPosition().x, 0)
        << "alone, it stands in the middle";

    // Enough coins for at least one character. The run after it makes the home screen work out its
    // offers again with the new balance.
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, 1000);
    PlayAndDie();
    UIHome& home = *UIHome::Instance;
    ASSERT_TRUE(Shows(home.characterGiftOffer));
    ASSERT_TRUE(Shows(home.freeGiftOffer));
    // The order of the subtraction matters: the character offer stands to the right, one spacing
    // away from the free gift.
    EXPECT_FLOAT_EQ(home.characterGiftOffer->transform.LocalPosition().x -
                        home.freeGiftOffer->transform.LocalPosition().x,
                    home.offerSpacing);
    ASSERT_TRUE(game.Tap("OpenCharacterGiftPanel"));
    EXPECT_EQ(game.Counter("CHARACTER_UNLOCK_OFFER_TAKEN"), 1);
    EXPECT_EQ(Current()->name, "UICharacterGift");

    // Without a character-gift panel there is nothing to offer, whatever the coins.
    UI::Instance->characterGiftTemplate = {};
    // The balance still affords a character here, so the missing template alone turns the answer
    // to false.
    EXPECT_FALSE(IncentiveService::IsToShowCharacterGiftOffer());
}

TEST_F(RewardsTest, TheStripsFreeGiftIsReportedAndReplacesTheHomeScreen) {
    PlayAndDie();
    const int clicks = Clicks();
    ASSERT_TRUE(game.Tap("OpenFreeGiftPanel"));
    EXPECT_EQ(game.Counter("FREE_GIFT_TAKEN"), 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->name, "UIFreeGift");
    // The search includes inactive objects, so finding nothing means the panel is really gone.
    EXPECT_FALSE(game.engine->Find("UIHome", false)) << "the home screen is destroyed, not hidden";
}

TEST_F(RewardsTest, TheGiftBoxDropsFromAboveAndSquashesAsItLands) {
    PlayAndDie();
    ASSERT_TRUE(game.Tap("OpenFreeGiftPanel"));
    ASSERT_TRUE(UIFreeGift::Instance);
    Transform& holder = UIFreeGift::Instance->UIGiftBoxHolder->transform;
    // Both start at the resting values, height 0 and scale 1, so they change only if the box is
    // seen above its place or flatter than normal.
    float highest = 0, flattest = 1;
    for (int frame = 0; frame < 40; ++frame) {
        // Read before stepping, so the very first position, the highest one, is not missed.
        highest = std::max(highest, holder.LocalPosition().y);
        flattest = std::min(flattest, holder.LocalScale().y);
        game.Step();
    }
    EXPECT_GT(highest, 400.0f) << "it starts well above its place";
    EXPECT_FLOAT_EQ(holder.LocalPosition().y, 0);
    EXPECT_LT(flattest, 0.8f) << "it squashes as it lands";
    EXPECT_FLOAT_EQ(holder.LocalScale().y, 1);
    EXPECT_FALSE(UIFreeGift::Instance->UIGiftValue->GetGameObject().ActiveSelf()) << "no number before the opening";
}

TEST_F(RewardsTest, OneOpeningGrantsExactlyTwentyCoinsWhateverIsTappedOrPressedMeanwhile) {
    PlayAndDie();
    OpenFreeGiftFromHome();
    UIFreeGift& gift = *UIFreeGift::Instance;
    const int coins = Coins();
    const int celebrations = Celebrations();
    ASSERT_TRUE(game.Tap("UIGiftBox"));
    // The offer is used up from the tap on, while the balance is still unchanged. The two checks
    // together fix that order.
    EXPECT_EQ(Prefs::GetInt(IncentiveService::FIRST_TIME_OFFER), 1) << "recorded at once, before the coins";
    EXPECT_FALSE(Prefs::GetString(IncentiveService::DAILY_OFFER_TIME).empty());
    EXPECT_FALSE(Shows(gift.backButton));
    EXPECT_FALSE(Shows(gift.tutorial));

    // A second tap, a direct call and the back key while the box opens change nothing.
    ASSERT_TRUE(game.Tap("UIGiftBox"));
    // The direct call goes past the tap handling, so the panel itself has to ignore an opening
    // already under way.
    gift.OpenGiftBox();
    // Read after the second tap, so that only a click caused by the back key could change it.
    const int clicks = Clicks();
    game.Back();
    game.Step();
    EXPECT_EQ(Current()->name, "UIFreeGift") << "the back key cannot close an opening box";
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(Coins(), coins) << "nothing is granted before the opening ends";

    game.StepSeconds(1.0f);
    // Three attempts were made to open the box, and exactly one reward of 20 arrives.
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Celebrations(), celebrations + 1);
    EXPECT_EQ(gift.UIGiftValue->text, "20");
    EXPECT_TRUE(Shows(Ref<GameObject>(&gift.UIGiftValue->GetGameObject())));
    EXPECT_TRUE(gift.coinParticleSystem->IsPlaying());
    EXPECT_FALSE(Shows(gift.UIGiftBox));
    EXPECT_TRUE(Shows(gift.backButton));

    // Once opened, the box is gone: nothing opens it again.
    gift.OpenGiftBox();
    // A second opening would pay out only at its end, so the balance is checked after a full
    // opening time has passed.
    game.StepSeconds(1.2f);
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(RewardsTest, BackAfterTheOpeningClicksAndLeavesOneFreshGameOverPanel) {
    PlayAndDie();
    TakeFreeGift();
    const int clicks = Clicks();
    game.Back();
    // The swap needs a frame to complete before the old panel can be found missing.
    game.Step();
    EXPECT_EQ(Clicks(), clicks + 1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->name, "UIGameOver");
    EXPECT_TRUE(UIGameOver::Instance);
    EXPECT_FALSE(UIFreeGift::Instance);
    EXPECT_FALSE(game.engine->Find("UIFreeGift", false)) << "the gift panel is destroyed by the swap";
    int panels = 0;
    // Each matching child adds one: its name starts with "UI", it is active, and it is not
    // UIGamePlay, which is left out because it is not one of the panels being swapped.
    for (Transform* child : UI::Instance->canvas->transform.Children())
        panels += child->GetGameObject().name.starts_with("UI") && child->GetGameObject().ActiveSelf() &&
                  child->GetGameObject().name != "UIGamePlay";
    EXPECT_EQ(panels, 1);
}

TEST_F(RewardsTest, TheGameOverPanelSlidesInAndShowsTheRunsScoreAndBest) {
    PlayAndDie();
    // Scores are seconds shown as minutes and seconds with the fraction dropped: 65.4 is one
    // minute and five seconds, "01:05", and 125 is "02:05". Both are set before the panel is made,
    // because it takes its texts when it appears.
    ScoreManager::score = 65.4f;
    Prefs::SetFloat("best_score_key", 125.0f);
    UI::Instance->ActivePanel(UI::Instance->gameOverTemplate);
    // A single frame rather than the full wait, so that both parts are still seen near their
    // starting places.
    game.Step();
    UIGameOver& panel = *UIGameOver::Instance;
    EXPECT_EQ(panel.UIGameOverScore->text, "01:05");
    EXPECT_EQ(panel.UIGameOverBestScore->text, "02:05");

    Transform& score = panel.UIScoreParent->transform;
    Transform& bottom = panel.UIGameOverBottomButtons->transform;
    EXPECT_GT(score.LocalPosition().y, 300.0f) << "the score area starts away from its place";
    EXPECT_LT(bottom.LocalPosition().y, -300.0f) << "the bottom row starts below the screen";
    // Starts from the low position, so the maximum can only come from the rise itself. It reaches
    // 20 above the resting place, then falls back to 0.
    float highestBottom = bottom.LocalPosition().y;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        highestBottom = std::max(highestBottom, bottom.LocalPosition().y);
    }
    EXPECT_FLOAT_EQ(highestBottom, 20) << "the row rises 20 past its place";
    EXPECT_EQ(score.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(bottom.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(panel.goPanel->color.a, 0.8f);

    // A second copy starts the whole sequence over.
    UIGameOver& again = FreshGameOver();
    EXPECT_NE(&again, &panel);
    EXPECT_EQ(again.UIGameOverBottomButtons->transform.LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(RewardsTest, TheGameOverOffersFollowTheRecords) {
    PlayAndDie();
    struct Case {
        const char* when;
        bool isGiftOpened, isLiked;
        bool showsGift, showsLike;
    };
    // Order matters: the records are not cleared between cases, so each case may only add to the
    // ones before it. A fresh install has to come first.
    const Case cases[] = {
        {"fresh install", false, false, true, true},
        {"gift just opened", true, false, false, true},
        {"liked, gift just opened", true, true, false, false},
    };
    for (const Case& c : cases) {
        if (c.isGiftOpened) {
            IncentiveService::SetFlagToFirstTimeOffer();
            IncentiveService::SaveCurrentTime(IncentiveService::DAILY_OFFER_TIME);
        }
        if (c.isLiked) IncentiveService::SetFlagToFBLiked();
        // Made after the records are written, because the panel decides its offers when it is
        // made.
        UIGameOver& panel = FreshGameOver();
        EXPECT_EQ(Shows(panel.UICoinBox), c.showsGift) << c.when;
        EXPECT_EQ(Shows(panel.UIFBLike), c.showsLike) << c.when;
        EXPECT_TRUE(Shows(panel.UIGetCoinWithVideo)) << "the tests' ad stand-in always has a video ready";
        EXPECT_FALSE(Shows(panel.UICharacterGiftBox)) << "no coins: no character is affordable";
    }
    // Only the gift returns with time. The like stays recorded, which is why it is reset by hand
    // further down.
    LaterBy(hours(24));
    EXPECT_TRUE(Shows(FreshGameOver().UICoinBox)) << "a day after the last opening";

    // The rows shown stand one under the other, with no gap for the hidden ones, and slide in from the left.
    IncentiveService::DisableOfferBoxes();
    // With the like cleared as well, all three rows are due at once, as the spacing check needs.
    Prefs::SetInt(IncentiveService::IS_LIKED, 0);
    UIGameOver& panel = FreshGameOver();
    ASSERT_TRUE(Shows(panel.UICoinBox) && Shows(panel.UIGetCoinWithVideo) && Shows(panel.UIFBLike));
    // The upper row has the larger y, so each difference is a positive step: gift over video,
    // video over like.
    EXPECT_FLOAT_EQ(panel.UICoinBox->transform.LocalPosition().y -
                        panel.UIGetCoinWithVideo->transform.LocalPosition().y,
                    panel.offerRowStep);
    EXPECT_FLOAT_EQ(panel.UIGetCoinWithVideo->transform.LocalPosition().y - panel.UIFBLike->transform.LocalPosition().y,
                    panel.offerRowStep);
    // Activated directly instead of through FreshGameOver, whose one-second wait would skip the
    // slide being checked.
    UI::Instance->ActivePanel(UI::Instance->gameOverTemplate);
    game.StepSeconds(0.1f);
    GameObject* content = game.Find("FBLike");
    ASSERT_NE(content, nullptr);
    EXPECT_LT(content->transform.LocalPosition().x, -300.0f) << "on its way in from the left";
    // Half a second in all after the panel appeared, by which time the row has come to rest.
    game.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(content->transform.LocalPosition().x, 0);
}

TEST_F(RewardsTest, TheSocialPageOfferGrantsTwentyCoinsOnceEvenWithoutABrowser) {
    PlayAndDie();
    for (const bool hasBrowser : {true, false}) {
        // The reward is given once per record, so the second round needs the record cleared to be
        // offered it again.
        Prefs::SetInt(IncentiveService::IS_LIKED, 0);
        // Lives for one round while the handler below keeps a reference to it. The round without a
        // browser comes last and clears the handler, so none outlives its list.
        std::vector<std::string> opened;
        if (hasBrowser)
            game.engine->openUrl = [&opened](std::string_view url) { opened.emplace_back(url); };
        else
            game.engine->openUrl = nullptr;
        UIGameOver& panel = FreshGameOver();
        // Balance and counts are read after the panel is made, so only the tap can account for the
        // difference.
        const int coins = Coins();
        const int celebrations = Celebrations();
        const long long reports = game.Counter("SHARE_BUTTON_CLICKED");
        ASSERT_TRUE(game.Tap("FBLike"));
        EXPECT_EQ(Coins(), coins + 20);
        EXPECT_EQ(Celebrations(), celebrations + 1);
        EXPECT_EQ(game.Counter("SHARE_BUTTON_CLICKED"), reports + 1);
        EXPECT_TRUE(IncentiveService::IsFBLiked());
        EXPECT_FALSE(Shows(panel.UIFBLike)) << "used up";
        EXPECT_TRUE(panel.coinParticle->IsPlaying());
        // The reward does not hang on the page opening: 20 coins arrive in both rounds, with one
        // address opened in the first and none in the second.
        EXPECT_EQ(opened.size(), hasBrowser ? 1u : 0u);
        EXPECT_FALSE(game.IsActive("FBLike"));
    }
}

TEST_F(RewardsTest, TheGameOverPanelsWayOutReloadsTheSceneHomeOrIntoARun) {
    struct Case {
        const char* how;
        bool isToStartRun;
        // Expected number of click sounds. A negative value means the count is not checked.
        int clicks;
    };
    // The replay reloads at the end of its click's frame, taking the sound manager that counted the click with it.
    const Case cases[] = {{"back key", false, 0}, {"Back", false, 0}, {"Home", false, 1}, {"Replay", true, -1}};
    for (const Case& c : cases) {
        PlayAndDie();
        FreshGameOver();
        // Read after the panel has appeared, leaving out the clicks made on the way to it.
        const int clicks = Clicks();
        const std::string how = c.how;
        if (how == "back key") {
            game.Back();
            game.Step();
        } else if (how == "Back") {
            // Calls the panel's own method, so any click sound would have to come from that method
            // and not from a button.
            UIGameOver::Instance->Back();
        } else {
            ASSERT_TRUE(game.Tap(how));
        }
        if (c.clicks >= 0) {
            EXPECT_EQ(Clicks() - clicks, c.clicks) << c.how;
        }
        // The result is ignored on purpose: only the replay reaches a run. For the other ways out
        // the 90 steps simply give the reload time to finish.
        game.StepUntil([] { return static_cast<bool>(GlobalData::isInGamePlay); }, 90);
        game.StopSpawning();
        EXPECT_EQ(GlobalData::isInGamePlay, c.isToStartRun) << c.how;
        // The home screen and a run exclude each other, so both are checked against the same flag.
        EXPECT_EQ(static_cast<bool>(UIHome::Instance), !c.isToStartRun) << c.how;
        EXPECT_FALSE(game.engine->Find("UIGameOver", false)) << c.how;
        // A replay leaves a run going. Ending it brings the menu back, which PlayAndDie relies on
        // at the start of a round.
        if (c.isToStartRun) {
            Player::Instance->DestroyPlayer();
            game.StepSeconds(1.6f);
        }
    }
}
