#pragma once
// The coin shop: a carousel of the characters the box can wear, with the selected one big in the
// middle, and one action button under it that buys the selected character (its price), puts on
// an owned one ("USE") or shows that it is worn ("IN USE"). Tapping an item or the Left/Right keys
// bring an item to the middle. Its other duties: the back button that returns to the home menu,
// the balance refresh hook that coin pickups call, and the not-enough-coins shake.

#include <string>
#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"

class Animator;
class GameObject;
class Image;
class ScrollRectSnap;
class Text;

class UIPurchase : public Behaviour, public BackHandler {
public:
    static inline ProcessWide<Ref<UIPurchase>> Instance;
    // Seconds an item takes to glide to the middle after a tap or a key.
    static constexpr float SHOW_ITEM_DURATION = 0.2f;
    // How far right of a card's middle its price stands, making room for the coin.
    static constexpr float PRICE_BESIDE_COIN = 10;

    // What the shop shows of one carousel item (named by its item id).
    struct Card {
        Ref<Text> price;
        Ref<GameObject> coin;
    };

    Ref<Animator> notEnoughVCAnim;
    Ref<Text> currency;
    Ref<ScrollRectSnap> carousel;
    // One per carousel item, in the same order.
    std::vector<Card> cards;
    // The action button's label and its coin (shown with a price).
    Ref<Text> actionLabel;
    Ref<GameObject> actionCoin;
    // The action button's face, and its picture for each state: a price, "USE", "IN USE".
    Ref<Image> actionImage;
    int buyPicture = -1, usePicture = -1, inUsePicture = -1;
    // The id of the item in the middle.
    std::string selectedId;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Click, then the home menu replaces this panel; also what the back key reaches.
    void Back() override;
    // The action button: buys the selected character and puts it on, puts on an owned one, or
    // does nothing for the one worn. Short of coins: the not-enough-coins feedback, nothing changes.
    void SelectCharacter();
    // Glides the item at this index to the middle (out-of-range indexes are clamped).
    void ShowItem(int index);
    // Writes the balance, each card's price or state and the action button's label.
    void Refresh();
    // Called after every collected coin and when the panel shows; refreshes an open shop.
    static void UpdateCurrencyInfo();
    // Restarts the panel's shake and plays the not-enough-coins sound; nothing without a panel.
    static void NotEnoughVC();

private:
    void OnItemSelected(GameObject* item);
    void PlaceCurrentInTheMiddle();
    int IndexOf(std::string_view id) const;
    Task Glide(int index);
    TaskHandle gliding;
    int subscription = 0;
};
