#pragma once
// The game service on the desktop: a local profile. Signing in answers once, a frame later, with the outcome
// the command line chose. Scores and achievement progress live in their own SQLite file in the data folder,
// one transaction per report, values bound as parameters. A damaged file is set aside and replaced; a file that
// cannot be opened leaves the service running in memory. Either way one log line says so.

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/services/GameService.h"

struct sqlite3;
class MessageDispatch;

class LocalGameService : public GameService {
public:
    static constexpr const char* FILE_NAME = "game-service.sqlite";

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Opens (or creates) the file; answers go through the dispatch, dates come from now.
    LocalGameService(const std::filesystem::path& file, bool signInSucceeds, MessageDispatch& dispatch, Clock now);
    ~LocalGameService() override;
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;

    bool IsSignedIn() const override { return isSignedIn; }
    void SignIn(std::function<void(bool)> answer) override;
    void ReportScore(std::string_view leaderboardId, long long value) override;
    void ReportProgress(std::string_view achievementId, double percent) override;
    std::vector<Score> TopScores(std::string_view leaderboardId, int count) const override;
    std::vector<Achievement> Achievements() const override;

    // How many sign-ins were asked for (tests, the report).
    int SignInAttempts() const { return signInAttempts; }

private:
    bool Open(const std::filesystem::path& path);
    // The local date and minute, "YYYY-MM-DD HH:MM", written into text (no heap: a report is made in play).
    void Today(char (&text)[32]) const;
    // Runs one statement with bound texts and numbers inside its own transaction.
    bool Write(const char* sql, std::string_view id, double number, bool isInteger);

    sqlite3* database = nullptr;
    bool signInSucceeds;
    bool isSignedIn = false;
    int signInAttempts = 0;
    MessageDispatch& dispatch;
    Clock now;
};
