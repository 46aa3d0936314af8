// Sign-in, the leaderboard and the achievements on the local game service: the remembered sign-in
// failure, the sign-in report of the stored best, truncated scores, achievements crossing their keys,
// and the two views with their way back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CONSTANT.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "game/screens/UIAchievements.h"
#include "game/screens/UILeaderboard.h"
#include "game/services/SocialService.h"
#include "platform/DesktopServices.h"
#include "platform/LocalGameService.h"
#include "tests/support/GameHarness.h"

namespace {
class SocialServiceTest : public ::testing::Test {
protected:
    // A launch on the test's data folder (a new process after the first) whose sign-in answers as asked;
    // two frames let the silent sign-in ask and hear its answer.
    void Launch(bool signInSucceeds) {
        if (hasLaunched) game.NewProcess();
        hasLaunched = true;
        DesktopServiceOptions options;
        options.signInSucceeds = signInSucceeds;
        // Consent answered already, so no form stands over the menus.
        options.consent = LocalConsent::Mode::Accepted;
        options.dataDir = game.dir.Path();
        InstallDesktopServices(*game.engine, options);
        game.Step(2);
    }
    LocalGameService& Service() const { return static_cast<LocalGameService&>(*game.engine->Services().game); }
    std::vector<long long> Leaderboard() const {
        std::vector<long long> values;
        for (const auto& score : Service().TopScores(SocialService::LEADERBOARD_ID, 10))
            values.push_back(score.value);
        return values;
    }
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> ids;
        for (const auto& achievement : Service().Achievements())
            if (achievement.progress >= 100) ids.push_back(achievement.id);
        return ids;
    }
    const std::string& AchievementId(int index) const { return SocialService::Instance->ACHIEVEMENT_IDS[index].second; }
    bool NetworkProblemShown() const {
        return PopUp::Instance->canvas->ActiveSelf() &&
               PopUp::Instance->details->text == Messages::there_was_a_problem_connecting_to_network;
    }

    GameHarness game;
    bool hasLaunched = false;
};
} // namespace

TEST_F(SocialServiceTest, AFreshInstallSignsInSilentlyAndRecordsTheSuccess) {
    EXPECT_FALSE(Prefs::HasKey(SocialService::IS_LOGGED_IN));
    Launch(true);
    EXPECT_EQ(Service().SignInAttempts(), 1);
    EXPECT_TRUE(Service().IsSignedIn());
    EXPECT_EQ(Prefs::GetInt(SocialService::IS_LOGGED_IN, -1), 0);
}

TEST_F(SocialServiceTest, AFailedSilentSignInIsRememberedAndTheNextLaunchDoesNotTry) {
    Launch(false);
    EXPECT_EQ(Service().SignInAttempts(), 1);
    EXPECT_EQ(Prefs::GetInt(SocialService::IS_LOGGED_IN), 1);

    Launch(true);
    game.Step(5);
    EXPECT_EQ(Service().SignInAttempts(), 0);
    EXPECT_FALSE(Service().IsSignedIn());
}

// After a failed launch, each button signs in and opens its own view; a failing sign-in shows the
// network problem and nothing else.
TEST_F(SocialServiceTest, TheViewButtonsSignInFirstAndOpenTheirViewOrTheNetworkProblem) {
    struct Case {
        const char* button;
        const char* view;
    };
    for (const Case& tried : {Case{"Leaderboard", "UILeaderboard"}, Case{"Achievement", "UIAchievements"}}) {
        SCOPED_TRACE(tried.button);
        Launch(false);
        Launch(true);
        ASSERT_TRUE(game.Tap(tried.button));
        game.Step();
        EXPECT_EQ(Service().SignInAttempts(), 1);
        EXPECT_EQ(Prefs::GetInt(SocialService::IS_LOGGED_IN), 0);
        EXPECT_TRUE(game.IsActive(tried.view));
        EXPECT_FALSE(game.IsActive("UIHome"));

        // The last sign-in succeeded, so this launch tries silently, fails, and the button tries again.
        Launch(false);
        ASSERT_TRUE(game.Tap(tried.button));
        game.StepSeconds(0.5f);
        EXPECT_EQ(Service().SignInAttempts(), 2);
        EXPECT_FALSE(game.IsActive(tried.view));
        EXPECT_TRUE(NetworkProblemShown());
        EXPECT_EQ(PopUp::Instance->cancelTextValue->text, Messages::ok);
        EXPECT_FALSE(PopUp::Instance->submit->ActiveSelf());
    }
}

TEST_F(SocialServiceTest, ASignInReportsTheStoredBestOnceTruncated) {
    Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 63.7f);
    Launch(true);
    EXPECT_EQ(Leaderboard(), std::vector<long long>{63});

    // Signed in already: the service's answer is reused and nothing is reported or stored again.
    int calls = 0;
    SocialService::Login([&calls](bool isSignedIn) { calls += isSignedIn ? 1 : 100; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Service().SignInAttempts(), 1);
}

TEST_F(SocialServiceTest, ScoresAreTruncatedTowardZeroAndDroppedWhileSignedOut) {
    Launch(true);
    SocialService::SetScore(-0.5f);
    SocialService::SetScore(7.9f);
    EXPECT_EQ(Leaderboard(), (std::vector<long long>{7, 0}));

    Launch(false);
    SocialService::SetScore(99.0f);
    SocialService::UnlockAchievement(AchievementId(0));
    EXPECT_EQ(Leaderboard(), (std::vector<long long>{7, 0}));
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(SocialServiceTest, ANewBestAtGameOverGoesToTheLeaderboardAndAnEqualScoreDoesNot) {
    Launch(true);
    ScoreManager::score = 12.6f;
    ScoreManager::Instance->SetBestScore(nullptr);
    EXPECT_EQ(Leaderboard(), (std::vector<long long>{12, 0}));
    ScoreManager::score = 12.6f;
    ScoreManager::Instance->SetBestScore(nullptr);
    ScoreManager::score = 12.2f;
    ScoreManager::Instance->SetBestScore(nullptr);
    EXPECT_EQ(Leaderboard(), (std::vector<long long>{12, 0}));
}

// The score grows by frame time and never sits exactly on a key: an achievement unlocks in the frame the
// score reaches or passes it, is reported once, and only while signed in.
TEST_F(SocialServiceTest, AnAchievementUnlocksInTheFrameTheScoreReachesOrPassesItsKey) {
    Launch(true);
    std::vector<std::string> lines;
    Debug::SetSink([&lines](std::string_view line) {
        if (line.find("achievement") != std::string_view::npos) lines.emplace_back(line);
    });
    struct Case {
        float before, after;
        bool unlocks;
    };
    for (const Case& step : {Case{49.99f, 49.999f, false}, Case{49.999f, 50.0f, true}, Case{49.99f, 50.01f, true},
                             Case{50.0f, 50.0f, false}, Case{50.01f, 74.0f, false}}) {
        SCOPED_TRACE(std::to_string(step.before) + " -> " + std::to_string(step.after));
        lines.clear();
        ScoreManager::score = step.before;
        game.Step();
        lines.clear();
        ScoreManager::score = step.after;
        game.Step(3);
        EXPECT_EQ(lines.size(), step.unlocks ? 1u : 0u);
    }
    Debug::SetSink(nullptr);
    // The first step, from 0 to 49.99, passed the 5 s key too.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{AchievementId(0), AchievementId(1)}));

    // A jump across several keys unlocks each of them.
    ScoreManager::score = 0;
    game.Step();
    ScoreManager::score = 120;
    game.Step();
    EXPECT_EQ(Unlocked().size(), 4u) << "5, 50, 75 and 100";
}

TEST_F(SocialServiceTest, AnAchievementReachedWhileSignedOutIsNotReported) {
    Launch(false);
    ScoreManager::score = 4.99f;
    game.Step();
    ScoreManager::score = 5.01f;
    game.Step();
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(SocialServiceTest, TheLeaderboardShowsTheBestTenWithDatesAndHighlightsThePlayersBest) {
    Launch(true);
    for (int value : {3, 65, 12, 1, 2, 4, 5, 6, 7, 8, 9, 10})
        SocialService::SetScore(static_cast<float>(value));
    Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 65.4f);
    ASSERT_TRUE(game.Tap("Leaderboard"));
    ASSERT_TRUE(UILeaderboard::Instance);
    const auto& rows = UILeaderboard::Instance->rows;
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].score->text, "01:05");
    EXPECT_EQ(rows[1].score->text, "00:12");
    EXPECT_EQ(rows[9].score->text, "00:03");
    EXPECT_EQ(rows[0].date->text.size(), std::string("2026-12-23 14:26").size());
    EXPECT_TRUE(rows[0].highlight->enabled);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i].highlight->enabled) << i;
    EXPECT_FALSE(game.IsActive("empty"));

    // Both ways back return to the home screen.
    game.Back();
    game.Step(2);
    EXPECT_TRUE(game.IsActive("UIHome"));
    ASSERT_TRUE(game.Tap("Leaderboard"));
    ASSERT_TRUE(game.Tap("Back"));
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_FALSE(game.IsActive("UILeaderboard"));
}

TEST_F(SocialServiceTest, TheAchievementsViewShowsEachLockedOrUnlockedWithItsDate) {
    Launch(true);
    SocialService::UnlockAchievement(AchievementId(2));
    ASSERT_TRUE(game.Tap("Achievement"));
    ASSERT_TRUE(UIAchievements::Instance);
    const auto& rows = UIAchievements::Instance->rows;
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 2)
            EXPECT_TRUE(rows[i].status->text.starts_with("UNLOCKED 20")) << rows[i].status->text;
        else
            EXPECT_EQ(rows[i].status->text, "LOCKED") << i;
    }
    game.Back();
    game.Step(2);
    EXPECT_TRUE(game.IsActive("UIHome"));
}
