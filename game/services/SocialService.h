#pragma once
// The platform's game service and screenshot sharing. Sign-in is silent at start unless the last one
// failed, and asked for again when the player opens the leaderboard or the achievements. A new best goes
// to one leaderboard; the seven achievements unlock in the frame the score reaches their keys. Sharing
// asks for the storage permission through NativeActivity, then captures the share card's part of the
// drawn frame and hands it to the share sheet.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Function.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

class SocialService : public Behaviour {
public:
    // The first created service; a later one does not replace it.
    static inline ProcessWide<Ref<SocialService>> Instance;
    // 1 when the last sign-in failed or the player logged out; 0 (or absent) otherwise.
    static constexpr const char* IS_LOGGED_IN = "CS_IS_LOGGED_IN";
    static constexpr const char* LEADERBOARD_ID = "skelmo.leaderboard.survival";

    // Score (seconds) to achievement id, in key order.
    std::vector<std::pair<float, std::string>> ACHIEVEMENT_IDS;

    SocialService();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Signs in unless the game service already has the player; success gets the outcome once.
    static void Login(std::function<void(bool)> success);
    // Records a log-out: the next launch skips the silent sign-in.
    static void LogOut();
    // Whether the record says the last sign-in did not fail.
    static bool IsAlreadyLoggedIn();
    static void SetLoginStatus(bool loggedIn);
    // Reports the score, truncated toward zero, when signed in.
    static void SetScore(float score);
    // Reports the achievement as fully achieved when signed in.
    static void UnlockAchievement(std::string_view id);
    // Opens the leaderboard view, signing in first when needed.
    static void ShowLeaderBoard();
    // Opens the achievements view, signing in first when needed.
    static void ShowAchievement();

    // Shares the share card, asking for the storage permission first when requestPermission.
    void Share(bool requestPermission);
    // Captures the share card and shares it with the title and message.
    void Share(std::string title, std::string message);
    // Captures the object's area of the frame drawn 0.1 s of game time from now and shares it.
    void Share(std::string title, std::string message, Ref<GameObject> renderer);

private:
    static bool IsSignedIn();
    // Signs in if needed, then opens the view; the network-problem dialog when sign-in fails.
    static void ShowView(void (*open)());
    static void ShowNetworkProblem();
    Task Sharing(std::string title, std::string message, Ref<GameObject> renderer);

    // The lowest key above this score (infinity when none is).
    float LowestKeyAbove(float score) const;

    // The score seen in the last frame, for the achievement check, and the lowest key above it.
    float previousScore = 0;
    float nextKey = 0;
    int grantedToken = 0;
    int deniedOnceToken = 0;
    int deniedForeverToken = 0;
};
