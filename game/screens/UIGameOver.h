#pragma once
// The game-over panel, made from its template when a gift panel closes. It slides its score area
// in, darkens its backdrop, raises its bottom row of buttons, shows the run's score and best, and
// carries the end-of-run actions and the four reward offers (free gift, character gift, coins for
// a video, coins for visiting the social page). Its Back is what the back key reaches.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"

class GameObject;
class Image;
class ParticleSystem;
class Text;

class UIGameOver : public Behaviour, public BackHandler {
public:
    static constexpr int VIDEO_REWARD = 20;
    static constexpr int LIKE_REWARD = 20;

    // Set when the panel is created, cleared when it is destroyed.
    static inline ProcessWide<Ref<UIGameOver>> Instance;

    Ref<GameObject> UIGameOverBottomButtons;
    Ref<GameObject> UIScoreParent;
    Ref<Image> goPanel;
    Ref<GameObject> UICoinBox;
    Ref<GameObject> UICharacterGiftBox;
    Ref<GameObject> UIGetCoinWithVideo;
    Ref<GameObject> UIFBLike;
    Ref<ParticleSystem> coinParticle;
    Ref<Text> UIGameOverScore;
    Ref<Text> UIGameOverBestScore;
    // The offer boxes shown stack around their shared place, this far apart.
    float offerRowStep = 134;

    void Awake() override;
    // Shows the offers that are due and runs the showing sequence.
    void Start() override;
    void OnDestroy() override;

    // Button handlers; the shared ones play the click first.
    void Replay();
    void Home();
    // Reloads the scene behind the loading overlay, without a click; also what the back key reaches.
    void Back() override;
    void Share();
    void Rate();
    void Achievement();
    void Leaderboard();
    void Purchase();
    // Reports the offer taken, then the free-gift panel replaces this one.
    void OpenFreeGiftPanel();
    // Reports the offer taken, then the character-gift panel replaces this one.
    void OpenCharacterGiftPanel();
    // Hides its box and asks for a rewarded video worth 20 coins.
    void GetCoinWithVideoWatch();
    // Grants 20 coins with a burst and the celebration, remembers the offer as taken and opens the social page.
    void FBLike();

    // Shows exactly the offer boxes that are due now, stacked without gaps around their place.
    void ShowOfferBoxes();

private:
    Task Showing();
};
