#pragma once
// The phone platform's game service as the game sees it: sign-in, one score table per leaderboard id and
// achievement progress. On the phone the platform's own service sits behind this; on the desktop a local
// profile does (platform/). Reports made while signed out are the caller's to drop.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Function.h"

class GameService {
public:
    struct Score {
        long long value = 0;
        // Local date and time of the report, "YYYY-MM-DD HH:MM".
        std::string date;
    };
    struct Achievement {
        std::string id;
        // Percent, 0 to 100.
        double progress = 0;
        // When it reached 100, "YYYY-MM-DD HH:MM"; empty while locked.
        std::string unlockedDate;
    };

    virtual ~GameService() = default;

    // Whether the local player is signed in now.
    virtual bool IsSignedIn() const = 0;
    // Signs the local player in; the answer comes once, later, between frames.
    virtual void SignIn(std::function<void(bool)> answer) = 0;
    // Records a score (whole units) on the leaderboard.
    virtual void ReportScore(std::string_view leaderboardId, long long value) = 0;
    // Records the progress of an achievement; progress never goes back.
    virtual void ReportProgress(std::string_view achievementId, double percent) = 0;
    // The best scores of the leaderboard, highest first, at most count.
    virtual std::vector<Score> TopScores(std::string_view leaderboardId, int count) const = 0;
    // The recorded progress of every achievement reported so far.
    virtual std::vector<Achievement> Achievements() const = 0;
};
