#pragma once
// The handlers that buttons on several screens share. Each plays the button click (heard only with
// sound on) and then starts one action elsewhere; the screens forward their own button methods here.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Buttons : public Behaviour {
public:
    static inline ProcessWide<Ref<Buttons>> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Starts a run.
    void Play();
    // Resumes a paused run.
    void Resume();
    // Reloads the scene and starts a run at once.
    void Replay();
    // Reloads the scene behind the loading overlay.
    void Home();
    // Leaves a paused run for the menu: the run ends where it stands (nothing can end it a second time while the
    // overlay fades) and the clock runs again so that the reload's overlay can play.
    void HomeFromPause();
    // Opens the home screen's power-up page.
    void PowerUp();
    // Opens the home screen's settings panel.
    void Setting();
    // Opens the coin shop in place of the current panel.
    void Purchase();
    // Opens the free-gift panel in place of the current panel.
    void OpenFreeGiftPanel();
    // Opens the character-gift panel in place of the current panel.
    void OpenCharacterGiftPanel();
    // Shows the game service's leaderboard.
    void Leaderboard();
    // Shows the game service's achievements.
    void Achievements();
    // Shares a screenshot of the share card, asking for the storage permission.
    void Share();
    // Opens the game's store page.
    void Rate();
    // Opens the maker's social page.
    void Like();
    // Opens the maker's follow page.
    void Follow();
    // Switches sound effects; the click comes after the switch, so it is heard only when switching on.
    void ToggleSound();
    // Switches music, without a click.
    void ToggleMusic();

    // The button click, through the sound manager.
    static void Click();
};
