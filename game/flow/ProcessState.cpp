/*
 * Puts the listed statics back by plain assignment or by a class's own clearing call: shared
 * instances to null, flags to false, counters to zero, event subscribers removed. The assignments
 * do not read one another, so their order carries no meaning. It matters because much of the game
 * branches on these values before any scene object has had a chance to set them.
 */
#include "game/flow/ProcessState.h"

#include "game/audio/SoundManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/Resources.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/ObjectPool.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/SlowMotion.h"
#include "game/powerups/UIPowerUp.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/PopUp.h"
#include "game/screens/UI.h"
#include "game/screens/UIAchievements.h"
#include "game/screens/UIHome.h"
#include "game/screens/UILeaderboard.h"
#include "game/screens/UIPurchase.h"
#include "game/services/AdService.h"
#include "game/services/CropSharing.h"
#include "game/services/IncentiveService.h"
#include "game/services/NativeActivity.h"
#include "game/services/SocialService.h"
#include "game/toolkit/DontDestroy.h"

// Every class with process-wide state adds its reset here.
void ResetProcessState() {
    SoundManager::Instance = nullptr;
    SoundManager::isSound = false;
    SoundManager::isMusic = false;
    // Left true, this would make Navigation::Back return at its first test, and no later back
    // action would be reached.
    CropSharing::isShareOpened = false;
    CropSharing::Instance = nullptr;
    UI::Instance = nullptr;
    UIHome::Instance = nullptr;
    UIPurchase::Instance = nullptr;
    PopUp::Instance = nullptr;
    Buttons::Instance = nullptr;
    Navigation::Instance = nullptr;
    AdService::Instance = nullptr;
    SocialService::Instance = nullptr;
    NativeActivity::Instance = nullptr;
    // Handlers subscribed earlier would otherwise still be called when the event is next raised.
    NativeActivity::OnPermissionGranted.Clear();
    NativeActivity::OnPermissionDeniedOnce.Clear();
    NativeActivity::OnPermissionDeniedForever.Clear();
    UILeaderboard::Instance = nullptr;
    UIAchievements::Instance = nullptr;
    IncentiveService::Instance = nullptr;
    GlobalData::isInGamePlay = false;
    GlobalData::isGameOver = false;
    // GameManager::DoReset does not touch this flag, so a run left paused would still count as
    // paused in the next one, and GlobalData::IsPlaying would stay false.
    GlobalData::isInPause = false;
    // Awake takes this slot only when it is empty, as Navigation's does, so the next controller
    // can claim it.
    GameManager::Instance = nullptr;
    // A leftover replay request would make the first DoReset start a run instead of showing the
    // panel.
    GameManager::isToStartGame = false;
    CameraService::Instance = nullptr;
    CameraService::mainCamera = nullptr;
    CameraService::screenWidth = 0;
    CameraService::screenHeight = 0;
    Platform::Instance = nullptr;
    Player::Instance = nullptr;
    ObjectPool::Get = nullptr;
    EnemyManager::Instance = nullptr;
    EnemyManager::lastPowerGot = 0;
    PowerUpManager::Instance = nullptr;
    PowerUpManager::isInPower = false;
    SlowMotion::isInSlowMotion = false;
    Shield::isInShieldMode = false;
    Shield::currentHit = 0;
    BulletManager::Instance = nullptr;
    UIPowerUp::Instance = nullptr;
    UIPowerUp::isPageOpen = false;
    ScoreManager::Instance = nullptr;
    // DoReset resets the score only through an existing ScoreManager, so the static is zeroed here
    // directly.
    ScoreManager::score = 0;
    ScoreManager::isCelebrationShown = false;
    StoreManager::instance = nullptr;
    StoreManager::OnPurchaseComplete.Clear();
    PurchaseManager::Instance = nullptr;
    PurchaseManager::ResetProcessState();
    Resources::Clear();
    DontDestroy::Instance = nullptr;
}
