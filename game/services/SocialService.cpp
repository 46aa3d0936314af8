#include "game/services/SocialService.h"

#include <string>

#include "engine/base/Debug.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"

void SocialService::Awake() {
    if (!Instance) Instance = this;
}

void SocialService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SocialService::ShowLeaderBoard() {
    ReportNoService("leaderboard");
}

void SocialService::ShowAchievement() {
    ReportNoService("achievements");
}

void SocialService::Share(bool requestPermission) {
    (void)requestPermission;
    Debug::Log("Social: sharing is not available");
}

void SocialService::ReportNoService(const char* what) {
    // Without a game service the view cannot open; say so the way a failed sign-in does.
    Debug::Log(std::string("Social: no game service for the ") + what);
    if (PopUp::Instance)
        PopUp::Instance->Open(Messages::there_was_a_problem_connecting_to_network, PopUp::Instance->warningImage, "",
                              Messages::ok, false, nullptr, [](bool) {});
}
