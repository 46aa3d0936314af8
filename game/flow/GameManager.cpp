/*
 * Carries out the steps between the states of a run, which are kept in the GlobalData flags. Start
 * leads to DoReset, which shows the current panel or, after a replay request, goes straight to
 * DoPlay; DoPlay raises isInGamePlay only from the callback of the hidden home menu. DoGameOver
 * leaves isGameOver set, and that flag makes the next DoPlay reset first. Screens, sound, scores
 * and powers are reached through their shared instances, each tested before use, so a scene
 * lacking one skips that step.
 */
#include "game/flow/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Counters.h"
#include "engine/tasks/Time.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/flow/RunLog.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/SlowMotion.h"
#include "game/powerups/UIPowerUp.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/services/IncentiveService.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float RETURN_TO_PLAY_TIME = 0.3f;
constexpr float MUSIC_STOP_TIME = 0.4f;

// The member pointer chooses which home-screen object to switch; with no home screen, or with that
// reference empty, nothing happens.
void SetHomeMember(Ref<GameObject> UIHome::*member, bool active) {
    if (!UIHome::Instance) return;
    if (GameObject* object = ((*UIHome::Instance).*member).Get()) object->SetActive(active);
}
} // namespace

RunControl* RunControl::Current() {
    return GameManager::Instance.Get();
}

void GameManager::Awake() {
    // The first controller keeps the slot; Start lets only that one reset the run, so a second
    // controller in the scene leaves the state alone.
    if (!Instance) Instance = this;
}

void GameManager::Start() {
    if (Instance.Get() == this) DoReset();
}

void GameManager::DoReset() {
    SetHomeMember(&UIHome::cropSharing, false);
    SetHomeMember(&UIHome::offerStrip, false);
    if (UIHome::Instance && UIHome::Instance->uiPowerUp) UIHome::Instance->uiPowerUp->CheckCurrentPowers();
    if (PowerUpManager* powers = PowerUpManager::Instance.Get()) {
        powers->SetPowerToFalse();
        powers->EndPowers();
        powers->ClearTint();
    }
    // Pickups are spaced within a run: the finished run's score must not hold back the next one's.
    EnemyManager::lastPowerGot = 0;
    GlobalData::isInGamePlay = false;
    // Must be cleared before the DoPlay call below: DoPlay calls back into this reset while
    // isGameOver is set, so the cleared flag is what ends the recursion.
    GlobalData::isGameOver = false;
    if (ScoreManager::Instance) ScoreManager::Instance->ResetScore();
    ScoreManager::isCelebrationShown = false;
    GameObject* panel = UI::Instance ? UI::Instance->currentActivePanel.Get() : nullptr;
    if (isToStartGame) {
        if (panel) panel->SetActive(false);
        // The request is used up here, so a later reset shows the panel again instead of starting
        // another run.
        isToStartGame = false;
        DoPlay();
    } else if (panel) {
        panel->SetActive(true);
    }
    if (ScoreManager::Instance) ScoreManager::Instance->SetScoreToGameOverUI();
}

void GameManager::DoPlay() {
    // True when a new run starts in the same scene as the finished one. After a replay the new
    // scene's reset has already cleared the flag, so this block is skipped.
    if (GlobalData::isGameOver) {
        DoReset();
        if (Player* player = Player::Instance.Get()) {
            if (player->sprite) player->sprite->GetGameObject().SetActive(true);
            Vector3 place{player->gamePlayPosition.x, player->gamePlayPosition.y, 0};
            StartTask(Actions::Move(&player->GetTransform(), place, RETURN_TO_PLAY_TIME));
        }
    }
    if (SoundManager* sound = SoundManager::Instance.Get()) {
        // DoGameOver slides the pitch down to 0, so it has to be put back before the music plays
        // again.
        if (sound->bgSound) sound->bgSound->SetPitch(1);
        sound->PlayMusic(sound->bgSound);
    }
    // Until this runs isInGamePlay stays false, so DoPause does nothing while the home menu is
    // still leaving. The run's record also begins here, not at the button press.
    Callback isHidden = [](bool) {
        if (UI::Instance) UI::Instance->ShowGamePlayMenu();
        GlobalData::isInGamePlay = true;
        CountEvent("runs");
        RunLog::BeginRun();
    };
    // Without a panel controller there is no menu to wait for, so the callback is invoked directly
    // and play still begins.
    if (UI::Instance)
        UI::Instance->HideHomeMenu(std::move(isHidden));
    else
        Invoke(isHidden, true);
}

void GameManager::DoGameOver() {
    if (SoundManager* sound = SoundManager::Instance.Get()) {
        if (!SoundManager::isMusic) sound->PlaySound(sound->gameOver);
        // The pitch falls to 0 over 0.4 seconds and the music is stopped only then. The callback
        // looks the sound manager up again because it may be gone by that time.
        sound->ChangeMusicPitch(sound->bgSound, 0, MUSIC_STOP_TIME, [](bool) {
            if (SoundManager::Instance) SoundManager::Instance->StopMusic(SoundManager::Instance->bgSound);
        });
    }
    Callback isShown = [](bool) {
        SetHomeMember(&UIHome::cropSharing, true);
        if (IncentiveService::Instance) IncentiveService::Instance->CheckOffer();
        if (UIHome::Instance) UIHome::Instance->CheckOfferStrip();
        if (Player* player = Player::Instance.Get())
            player->GetTransform().SetPosition({player->gameOverPosition.x, player->gameOverPosition.y, 0});
    };
    if (UI::Instance) UI::Instance->ShowGameOverMenu(std::move(isShown));
    GlobalData::isGameOver = true;
    GlobalData::isInGamePlay = false;
    // Hidden before the scores are settled, since the callback given to SetBestScore is what shows
    // it again; hiding it afterwards could undo that.
    SetHomeMember(&UIHome::newRecord, false);
    if (ScoreManager* scores = ScoreManager::Instance.Get()) {
        scores->SetBestScore([](bool) { SetHomeMember(&UIHome::newRecord, true); });
        scores->SetLastScore();
        scores->SetScoreToGameOverUI();
    }
    // Every power ends with the run, so nothing of it is left for the next one.
    SlowMotion::isInSlowMotion = false;
    if (PowerUpManager::Instance) PowerUpManager::Instance->EndPowers();
    if (Platform::Instance) Platform::Instance->touchStarted = false;
}

void GameManager::DoPause() {
    // A run that is already paused passes this test, and pausing it again just sets the same
    // values.
    if (!GlobalData::isInGamePlay || GlobalData::isGameOver) return;
    GlobalData::isInPause = true;
    if (UI::Instance && UI::Instance->UIPause) UI::Instance->UIPause->SetActive(true);
    Time::timeScale = 0;
}

void GameManager::DoResume() {
    Time::timeScale = 1;
    if (UI::Instance && UI::Instance->UIPause) UI::Instance->UIPause->SetActive(false);
    GlobalData::isInPause = false;
}

void GameManager::DoReplay() {
    // Set before the load because this object goes with its scene, while the process-wide flag is
    // still there for the next controller's Start to read.
    isToStartGame = true;
    if (Navigation::Instance)
        Navigation::Instance->LoadScene(0, false);
    else
        SceneManager::LoadScene(0);
}
