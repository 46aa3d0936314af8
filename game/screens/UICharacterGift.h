#pragma once
// The character-gift panel: a vehicle drives in carrying a gift box. Opening it (the use-coins
// button or the box itself) pays the gift's price and unlocks a random character the player does
// not own; the vehicle winds up and drives off, the box takes the middle, grows, opens with a
// celebration and shows the character won. Back hands the won character to the catalogue's
// selection (so the box wears it) and returns to a fresh game-over panel; not while it opens.

#include <map>
#include <string>

#include "engine/base/ProcessWide.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"

class Animator;
class GameObject;
class Image;
class ItemInfo;
class ParticleSystem;
class Text;

class UICharacterGift : public Behaviour, public BackHandler {
public:
    // Where the vehicle waits off screen before it drives in, and where it drives off to.
    static constexpr Vector3 CAR_START{850, 0, 0};
    static constexpr Vector3 CAR_GONE{-850, 0, 0};

    // Set while the panel is active.
    static inline ProcessWide<Ref<UICharacterGift>> Instance;

    Ref<GameObject> UIBackButton;
    Ref<GameObject> UIUseCoinButton;
    Ref<GameObject> UICar;
    Ref<GameObject> UIGiftBox;
    Ref<GameObject> UIGiftBoxHolder;
    // Plays the opening on the trigger "triggerToOpen".
    Ref<Animator> UIGiftBoxAnimator;
    Ref<ParticleSystem> particle;
    // Shown once the box has opened: the won character under UICharacterMeshParent, and its name.
    Ref<GameObject> UICharacterShowCase;
    Ref<GameObject> UICharacterMeshParent;
    Ref<Image> UICharacterImage;
    Ref<Text> UICharacterName;
    // The price label on UIUseCoinButton, and the shake it plays when the coins are short.
    Ref<Text> UIUseCoinLabel;
    Ref<Animator> notEnoughVCAnim;
    // What opening the gift costs, and the resource path of the character templates and textures.
    int giftPrice = 50;
    std::string characterPath;
    // The names the characters go by, by item id, for the showcase.
    std::map<std::string, std::string, std::less<>> characterNames;

    // The panel may be closed and the box opened; false while opening.
    bool isToClose = true;
    bool isFinished = false;
    // The character won, handed to the catalogue's selection by Back.
    Ref<ItemInfo> wonItem;

    void OnEnable() override;
    void OnDisable() override;

    // Pays and unlocks, then starts the opening; once only, and not while one runs. Short of
    // coins it shakes the button and changes nothing.
    void OpenGiftBox();
    // Click, the won character put on, then a fresh game-over panel; nothing while the box opens.
    void Back() override;

private:
    Task Arrival();
    Task Opening();
};
