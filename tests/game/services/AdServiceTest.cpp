// Rewarded videos end to end on the desktop stand-in: the home screen's offer, the reward granted
// once and before the video opens, the rewarded break over the game, the three network behaviours,
// pause and resume, and the offer shown after a game over only when a video is ready.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/services/Services.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GlobalData.h"
#include "game/screens/PopUp.h"
#include "game/screens/UI.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIHome.h"
#include "game/services/AdService.h"
#include "tests/support/GameHarness.h"

namespace {
// Only the ad mode differs from the harness's usual options, so when a test runs two modes, a
// difference in outcome comes from the network's behaviour alone.
DesktopServiceOptions WithAds(LocalAdNetwork::Mode mode) {
    DesktopServiceOptions options = GameHarness::TestServices();
    options.ads = mode;
    return options;
}

// Tests take this before acting and compare differences, so they do not depend on the balance a
// new profile starts with.
int Coins() {
    return StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
}

// Declare it before the GameHarness: it then hears the lines logged during startup and, as locals
// are destroyed in reverse order, still listens while the game shuts down.
struct LogLines {
    LogLines() {
        Debug::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this object, so it has to be replaced before the lines go away;
    // otherwise the next logged line would be written into a dead object.
    ~LogLines() { Debug::SetSink({}); }
    // Matches whole lines only. "Ads: ShowVideoAd" therefore does not count "Ads: ShowVideoAd
    // without a reward callback; refused", and the refusal test depends on that difference.
    int Count(std::string_view text) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line == text;
        return count;
    }
    std::vector<std::string> lines;
};

// The home screen's offer, shown as a game over would show it.
GameObject* ShowOffer(GameHarness& game) {
    // A missing object is passed on as null. Callers that keep the pointer assert the tap on
    // "watchVideo" before they read through it.
    GameObject* offer = game.engine->Find("watchVideo", false);
    if (offer) offer->SetActive(true);
    return offer;
}

// A reference, so each use sees the current counters, and not const, because the tests read
// analytics through operator[].
ServiceStats& Stats(GameHarness& game) {
    return game.engine->Services().stats;
}
} // namespace

TEST(AdServiceTest, WithAVideoReadyATapGrants20CoinsOnceBeforeTheVideoOpensAndTheBreakCoversTheGame) {
    LogLines log;
    GameHarness game;
    game.Step(2);
    ASSERT_TRUE(Stats(game).adsStarted);
    ASSERT_TRUE(AdService::Instance->IsVideoAvailable());
    // -1 stays in place if the opened event never fires, so a missing event fails the comparison
    // below instead of passing by chance.
    int coinsWhenOpened = -1;
    game.Ads().onRewardedVideoOpened.Subscribe([&] { coinsWhenOpened = Coins(); });
    const int before = Coins();

    GameObject* offer = ShowOffer(game);
    ASSERT_TRUE(game.Tap("watchVideo"));
    EXPECT_FALSE(offer->ActiveSelf()) << "the offer is used up until the next game over";
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_EQ(coinsWhenOpened, before + 20) << "the reward is in the wallet before the video opens";
    EXPECT_TRUE(game.IsActive("UIRewardedBreak"));
    EXPECT_FALSE(AdService::Instance->IsVideoAvailable()) << "the video is being shown";
    EXPECT_EQ(Stats(game).analytics["COIN_VIDEO_TAKEN"], 1);
    EXPECT_EQ(log.Count("Ads: ShowVideoAd"), 1);
    EXPECT_EQ(log.Count("Ads: RewardedVideoOnAdOpenedEvent"), 1);

    // Nothing below the break answers: not the play button, not the back key.
    ASSERT_TRUE(game.Tap("playButton"));
    game.Back();
    // Thirty frames give a run or the exit question time to appear, had the tap or the key got
    // through; checking at once could miss a late reaction.
    game.Step(30);
    EXPECT_FALSE(GlobalData::isInGamePlay);
    EXPECT_FALSE(PopUp::Instance->IsOpen()) << "the back key did not reach the exit question";
    EXPECT_FALSE(game.IsActive("CloseBreak")) << "no way out before the countdown ends";
    EXPECT_TRUE(game.IsActive("UIRewardedBreak"));

    // The frames stepped above already ran part of the countdown, so waiting its full length from
    // here is certain to pass its end.
    game.StepSeconds(LocalAdNetwork::BREAK_SECONDS);
    ASSERT_TRUE(game.IsActive("CloseBreak"));
    ASSERT_TRUE(game.Tap("CloseBreak"));
    game.Step();
    EXPECT_FALSE(game.IsActive("UIRewardedBreak"));
    EXPECT_EQ(Coins(), before + 20) << "granted once per tap, and closing keeps it";
    EXPECT_EQ(log.Count("Ads: RewardedVideoOnAdRewardedEvent"), 1);
    EXPECT_EQ(log.Count("Ads: RewardedVideoOnAdClosedEvent"), 1);
    EXPECT_EQ(Stats(game).adsShown, 1);
    EXPECT_EQ(Stats(game).adsRewarded, 1);
    EXPECT_TRUE(AdService::Instance->IsVideoAvailable()) << "the next video loads after the close";

    // The back key is the other way out once the countdown is over, and then it is the game's again.
    ShowOffer(game);
    ASSERT_TRUE(game.Tap("watchVideo"));
    // This press comes during the countdown and has to be ignored, not remembered: the break is
    // still up afterwards and closes only on the second press, after the wait.
    game.Back();
    game.Step();
    EXPECT_TRUE(game.IsActive("UIRewardedBreak"));
    game.StepSeconds(LocalAdNetwork::BREAK_SECONDS);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.IsActive("UIRewardedBreak"));
    EXPECT_FALSE(PopUp::Instance->IsOpen()) << "the key that closed the break does nothing else";
    // Two taps at 20 coins each; neither way of closing the break adds or takes anything.
    EXPECT_EQ(Coins(), before + 40);
    // With the break gone, the same key reaches the home screen again and opens the exit question,
    // so the break has not kept hold of it.
    game.Back();
    game.Step(20);
    EXPECT_TRUE(PopUp::Instance->IsOpen());
}

TEST(AdServiceTest, WithoutAVideoOrWithAFailedShowTheTapStillCountsAndOnlyAReadyVideoPays) {
    // With no video the request is never made, so there are no coins and no failure line. With a
    // failing show the reward has been paid before the failure is known, so the 20 coins stay and
    // one failure line is logged.
    struct Case {
        LocalAdNetwork::Mode mode;
        int coins;
        int failLines;
        const char* name;
    };
    for (const Case& c : {Case{LocalAdNetwork::Mode::None, 0, 0, "no video"},
                          Case{LocalAdNetwork::Mode::FailShow, 20, 1, "failed show"}}) {
        SCOPED_TRACE(c.name);
        LogLines log;
        GameHarness game(WithAds(c.mode));
        game.Step(2);
        const int before = Coins();
        GameObject* offer = ShowOffer(game);
        ASSERT_TRUE(game.Tap("watchVideo"));
        game.Step(2);
        EXPECT_FALSE(offer->ActiveSelf());
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_FALSE(game.IsActive("UIRewardedBreak"));
        // The analytics event counts taps on the offer, not videos watched, so it is 1 in both
        // cases while adsShown stays 0.
        EXPECT_EQ(Stats(game).analytics["COIN_VIDEO_TAKEN"], 1);
        EXPECT_EQ(Stats(game).adsShown, 0);
        // The coins column doubles as the sign that a request reached the service: 20 expects one
        // ShowVideoAd line, 0 expects none.
        EXPECT_EQ(log.Count("Ads: ShowVideoAd"), c.coins ? 1 : 0);
        EXPECT_EQ(log.Count("Ads: RewardedVideoOnAdShowFailedEvent"), c.failLines);
    }
}

TEST(AdServiceTest, TheRewardRunsOnceInsideTheRequestBeforeTheVideoCoversTheScreen) {
    GameHarness game;
    game.Step(2);
    int calls = 0;
    // Starts as true, the wrong answer, so only a callback that really ran and found no break on
    // screen can turn it to false.
    bool wasBreakUp = true;
    AdService::Instance->ShowVideoAd([&](bool isRewarded) {
        calls++;
        EXPECT_TRUE(isRewarded);
        wasBreakUp = game.IsActive("UIRewardedBreak");
    });
    EXPECT_EQ(calls, 1) << "synchronously, during the call";
    EXPECT_FALSE(wasBreakUp);
    EXPECT_TRUE(game.IsActive("UIRewardedBreak"));
    // Runs on with the break still up, to catch a second call that comes from a later network
    // event rather than from the request itself.
    game.StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST(AdServiceTest, AskingForAVideoWithoutARewardIsRefusedAndShowsNothing) {
    LogLines log;
    GameHarness game;
    game.Step(2);
    AdService::Instance->ShowVideoAd(nullptr);
    game.Step();
    EXPECT_FALSE(game.IsActive("UIRewardedBreak"));
    EXPECT_EQ(log.Count("Ads: ShowVideoAd"), 0);
    // The refusal has to leave a trace in the log, since the caller gets no callback that could
    // tell it.
    EXPECT_EQ(log.Count("Ads: ShowVideoAd without a reward callback; refused"), 1);
}

TEST(AdServiceTest, PausingAndResumingTheApplicationTellsTheNetworkTrueThenFalse) {
    GameHarness game;
    game.Step(2);
    game.AppPause(true);
    game.Step();
    game.AppPause(false);
    game.Step();
    // Comparing the whole vector checks order and number together: a repeated or swapped
    // notification fails as well as a missing one.
    EXPECT_EQ(Stats(game).adPauses, (std::vector<bool>{true, false}));
}

TEST(AdServiceTest, TheHomeOfferComesBackAfterAGameOverOnlyWhenAVideoIsReady) {
    for (LocalAdNetwork::Mode mode : {LocalAdNetwork::Mode::Ready, LocalAdNetwork::Mode::None}) {
        const bool isReady = mode == LocalAdNetwork::Mode::Ready;
        SCOPED_TRACE(isReady ? "ready" : "none");
        GameHarness game(WithAds(mode));
        game.Step(2);
        ASSERT_TRUE(game.StartRun());
        // Ends the run directly, so the test does not depend on how a player would lose; the two
        // seconds after it let the home screen return.
        GameManager::Instance->DoGameOver();
        game.StepSeconds(2);
        ASSERT_TRUE(game.IsActive("UIHome"));
        EXPECT_EQ(game.IsActive("watchVideo"), isReady);
    }
}

TEST(AdServiceTest, TheNetworkStartsOnceAcrossReloadsAndWarnsOnceAboutThePlaceholderKey) {
    LogLines log;
    GameHarness game;
    game.Step(2);
    // The replay reloads the scene and with it the AdService, while the network belongs to the
    // engine's services and must not be started a second time.
    GameManager::Instance->DoReplay();
    // Replay starts a run at once in the reloaded scene.
    ASSERT_TRUE(game.StepUntil([]() -> bool { return GlobalData::isInGamePlay; }));
    game.StopSpawning();
    ASSERT_TRUE(AdService::Instance);
    int warnings = 0;
    // Only the start of the line is compared, so the rest of the warning may change; each match
    // adds 1 because the bool converts to an int.
    for (const std::string& line : log.lines)
        warnings += line.starts_with("Ads: started with the placeholder app key");
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(AdService::Instance->IsVideoAvailable());

    // After the run, the reloaded scene's service hears the network once.
    GameManager::Instance->DoGameOver();
    game.StepSeconds(2);
    ShowOffer(game);
    ASSERT_TRUE(game.Tap("watchVideo"));
    game.Step();
    // If the service from the scene before the reload were still subscribed, one opening would be
    // logged twice here.
    EXPECT_EQ(log.Count("Ads: RewardedVideoOnAdOpenedEvent"), 1);
}

TEST(AdServiceTest, TheGameOverPanelsVideoOfferPaysTheSameWayAndHidesItself) {
    GameHarness game;
    game.Step(2);
    // Opens the panel directly, without a run, so the offer's state depends only on whether a
    // video is ready.
    UI::Instance->ActivePanel(UI::Instance->gameOverTemplate);
    game.StepSeconds(1);
    ASSERT_TRUE(UIGameOver::Instance);
    GameObject* offer = UIGameOver::Instance->UIGetCoinWithVideo.Get();
    ASSERT_TRUE(offer && offer->ActiveSelf()) << "shown: a video is ready";
    const int before = Coins();
    ASSERT_TRUE(game.Tap("GetCoinWithVideoWatch"));
    EXPECT_FALSE(offer->ActiveSelf());
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_TRUE(game.IsActive("UIRewardedBreak"));
    EXPECT_EQ(Stats(game).analytics["COIN_VIDEO_TAKEN"], 1);
    game.StepSeconds(LocalAdNetwork::BREAK_SECONDS);
    ASSERT_TRUE(game.Tap("CloseBreak"));
    EXPECT_EQ(Coins(), before + 20);
    // The break lay over the panel without replacing it, so closing it leads back to the game over
    // and not to the home screen.
    EXPECT_TRUE(game.IsActive("UIGameOver"));
}
