#include "game/services/SocialService.h"

#include <limits>

#include "engine/base/Debug.h"
#include "engine/core/World.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RgbPicture.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "game/screens/UIAchievements.h"
#include "game/screens/UILeaderboard.h"
#include "game/services/CropSharing.h"
#include "game/services/NativeActivity.h"
#include "game/services/ScreenBounds.h"
#include "game/services/ShareAPI.h"

namespace {
constexpr float CAPTURE_DELAY = 0.1f;
constexpr double FULL_PROGRESS = 100;

GameService* Service() {
    return World::HasCurrent() ? World::Current().Get<OutsideServices>().game.get() : nullptr;
}
} // namespace

SocialService::SocialService()
    : ACHIEVEMENT_IDS{{5.0f, "skelmo.achievement.survive5"},      {50.0f, "skelmo.achievement.survive50"},
                      {75.0f, "skelmo.achievement.survive75"},    {100.0f, "skelmo.achievement.survive100"},
                      {200.0f, "skelmo.achievement.survive200"},  {500.0f, "skelmo.achievement.survive500"},
                      {1000.0f, "skelmo.achievement.survive1000"}} {
}

void SocialService::Awake() {
    if (!Instance) Instance = this;
    // A reloaded scene must not count a score the run already passed as a new crossing.
    previousScore = ScoreManager::score;
    nextKey = LowestKeyAbove(previousScore);
}

void SocialService::Start() {
    if (IsAlreadyLoggedIn()) Login([](bool) {});
    Ref<SocialService> self = this;
    grantedToken = NativeActivity::OnPermissionGranted.Subscribe([self](const std::string&) {
        if (self) self->Share(false);
    });
    deniedForeverToken = NativeActivity::OnPermissionDeniedForever.Subscribe([self](const std::string&) {
        if (self) self->Share(false);
    });
    deniedOnceToken = NativeActivity::OnPermissionDeniedOnce.Subscribe([self](const std::string&) {
        if (!self || !PopUp::Instance) return;
        PopUp::Instance->Open(
            Messages::need_write_permission, PopUp::Instance->warningImage, Messages::accept, Messages::share_anyway,
            false,
            [self](bool) {
                if (self) self->Share(true);
            },
            [self](bool) {
                if (self) self->Share(false);
            });
    });
}

void SocialService::OnDestroy() {
    // The notifications outlive the scene; this service does not.
    NativeActivity::OnPermissionGranted.Unsubscribe(grantedToken);
    NativeActivity::OnPermissionDeniedOnce.Unsubscribe(deniedOnceToken);
    NativeActivity::OnPermissionDeniedForever.Unsubscribe(deniedForeverToken);
    if (Instance == this) Instance = nullptr;
}

void SocialService::Update() {
    // The score grows by frame time and almost never equals a key: an achievement unlocks in the frame
    // the score reaches or passes its key. A new run starts below every key, so each fires once a run.
    const float current = ScoreManager::score;
    // Most frames the score rises and stays below the lowest key above the last frame's: none is reached.
    if (current >= previousScore && current < nextKey) {
        previousScore = current;
        return;
    }
    for (const auto& [key, id] : ACHIEVEMENT_IDS)
        if (previousScore < key && key <= current) UnlockAchievement(id);
    previousScore = current;
    nextKey = LowestKeyAbove(current);
}

float SocialService::LowestKeyAbove(float score) const {
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& [key, id] : ACHIEVEMENT_IDS)
        if (score < key && key < lowest) lowest = key;
    return lowest;
}

void SocialService::Login(std::function<void(bool)> success) {
    GameService* service = Service();
    if (service && service->IsSignedIn()) {
        if (success) success(true);
        return;
    }
    auto answer = [success = std::move(success)](bool isSignedIn) {
        SetLoginStatus(isSignedIn);
        if (success) success(isSignedIn);
        if (isSignedIn) SetScore(ScoreManager::GetBestScore());
    };
    if (!service) {
        Debug::Log("Social: no game service; sign-in failed");
        answer(false);
        return;
    }
    service->SignIn(std::move(answer));
}

void SocialService::LogOut() {
    Prefs::SetInt(IS_LOGGED_IN, 1);
}

bool SocialService::IsAlreadyLoggedIn() {
    return Prefs::GetInt(IS_LOGGED_IN) == 0;
}

void SocialService::SetLoginStatus(bool loggedIn) {
    Prefs::SetInt(IS_LOGGED_IN, loggedIn ? 0 : 1);
}

bool SocialService::IsSignedIn() {
    GameService* service = Service();
    return service && service->IsSignedIn();
}

void SocialService::SetScore(float score) {
    if (!IsSignedIn()) return;
    // The conversion truncates toward zero: 7.9 goes as 7 and -0.5 as 0.
    Service()->ReportScore(LEADERBOARD_ID, static_cast<long long>(score));
}

void SocialService::UnlockAchievement(std::string_view id) {
    if (!IsSignedIn()) return;
    Service()->ReportProgress(id, FULL_PROGRESS);
}

void SocialService::ShowLeaderBoard() {
    ShowView(&UILeaderboard::Open);
}

void SocialService::ShowAchievement() {
    ShowView(&UIAchievements::Open);
}

void SocialService::ShowView(void (*open)()) {
    if (IsSignedIn()) {
        open();
        return;
    }
    Login([open](bool isSignedIn) {
        if (isSignedIn)
            open();
        else
            ShowNetworkProblem();
    });
}

void SocialService::ShowNetworkProblem() {
    if (!PopUp::Instance) return;
    PopUp::Instance->Open(
        Messages::there_was_a_problem_connecting_to_network, PopUp::Instance->warningImage, "", Messages::ok, false,
        [](bool) {}, [](bool) {});
}

void SocialService::Share(bool requestPermission) {
    if (!requestPermission || NativeActivity::IsPermitted(AndroidPermission::WRITE_EXTERNAL_STORAGE)) {
        Share(Messages::game_hash_tag, Messages::share_message);
        return;
    }
    NativeActivity::RequestPremission(AndroidPermission::WRITE_EXTERNAL_STORAGE);
}

void SocialService::Share(std::string title, std::string message) {
    // The card is made at every game over, before sharing is offered; without one there is nothing to show.
    if (!CropSharing::Instance) {
        Debug::Log("Share: no share card to capture");
        return;
    }
    Share(std::move(title), std::move(message), CropSharing::Instance->bounds);
}

void SocialService::Share(std::string title, std::string message, Ref<GameObject> renderer) {
    StartTask(Sharing(std::move(title), std::move(message), renderer));
}

Task SocialService::Sharing(std::string title, std::string message, Ref<GameObject> renderer) {
    Seconds delay{CAPTURE_DELAY};
    co_await delay;
    // Drawing is on request in headless runs; this frame must be drawn to be read at its end.
    World::Current().Get<FrameCapture>().RequestDraw();
    EndOfFrame endOfFrame;
    co_await endOfFrame;
    if (!renderer) co_return;
    const ScreenBounds::Projection area = ScreenBounds::Project(*renderer);
    const int width = static_cast<int>(area.upper.x - area.lower.x);
    const int height = static_cast<int>(area.upper.y - area.lower.y);
    RgbPicture picture(width, height);
    // Halves in whole pixels: the frame is read on the pixel grid.
    const int halfWidth = width / 2, halfHeight = height / 2;
    const int left = static_cast<int>(area.position.x - static_cast<float>(halfWidth));
    const int bottom = static_cast<int>(area.position.y - static_cast<float>(halfHeight));
    if (!World::Current().Get<FrameCapture>().ReadPixels(left, bottom, width, height, picture)) {
        Debug::Log("Share: the frame could not be read; nothing shared");
        co_return;
    }
    Services::API::ShareAPI::ShareImage(title, message, picture);
}
