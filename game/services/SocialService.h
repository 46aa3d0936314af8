#pragma once
// The game service (leaderboard, achievements) and screenshot sharing. Without a game service
// attached, asking for a view fails the way a failed sign-in does: the network-problem dialog.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class SocialService : public Behaviour {
public:
    // The first created service; a later one does not replace it.
    static inline ProcessWide<Ref<SocialService>> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Opens the leaderboard view.
    void ShowLeaderBoard();
    // Opens the achievements view.
    void ShowAchievement();
    // Shares the share card as a picture, asking for the storage permission first when requestPermission.
    void Share(bool requestPermission);

private:
    void ReportNoService(const char* what);
};
