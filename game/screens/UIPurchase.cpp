/*
 * Runs the character shop: a carousel picks a character, and one action button buys it or puts it
 * on. The carousel's OnSelect event sets selectedId, which SelectCharacter acts on and Refresh
 * draws from. Refresh rewrites the balance, the cards and the action button from the stored state,
 * and is called after a selection, a balance change or a change of character. Taps and arrow keys
 * meet in ShowItem, which glides the strip and leaves the selection to the carousel.
 */
#include "game/screens/UIPurchase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "game/audio/SoundManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/services/AnalyticsService.h"
#include "game/toolkit/Actions.h"
#include "game/toolkit/ScrollRectSnap.h"

namespace {
// The catalogue price of an item, or -1 when the wallet does not sell it.
int PriceOf(std::string_view id) {
    // Only products priced in the virtual currency count. The negative result lets callers tell
    // "not for sale" from a price of 0.
    if (!StoreManager::instance) return -1;
    for (const auto& product : StoreManager::instance->nonConsumableProducts)
        if (product.id == id && product.currencyType == CurrencyType::VIRTUAL) return product.price;
    return -1;
}

std::string CurrentCharacter() {
    if (PurchaseManager* catalogue = PurchaseManager::Instance.Get())
        return catalogue->GetCurrentItemId(PurchaseManager::CHARACTER_KEY, PurchaseManager::DEFAULT_ITEM);
    return PurchaseManager::CurrentCharacter();
}
} // namespace

void UIPurchase::Awake() {
    if (!Instance) Instance = this;
}

void UIPurchase::Start() {
    // The shake shows only when NotEnoughVC asks for it.
    if (notEnoughVCAnim) notEnoughVCAnim->SetEnabled(false);
    if (ScrollRectSnap* snap = carousel.Get()) {
        Ref<UIPurchase> self = this;
        // The subscriber holds a Ref and tests it, because the carousel may raise the event after
        // the shop is gone.
        snap->OnSelect.Subscribe([self](GameObject* item) {
            if (self) self->OnItemSelected(item);
        });
        for (std::size_t i = 0; i < snap->items.size(); ++i) {
            GameObject* item = snap->items[i].Get();
            Button* button = item ? item->GetComponent<Button>() : nullptr;
            if (button)
                button->onClick = [self, i] {
                    if (self) self->ShowItem(static_cast<int>(i));
                };
        }
    }
    // Must come before the Refresh below: it sets selectedId, from which the action button gets
    // its label and picture.
    PlaceCurrentInTheMiddle();
    subscription = PurchaseManager::OnCurrencyBalanceChanged.Subscribe([self = Ref<UIPurchase>(this)] {
        if (self) self->Refresh();
    });
    Refresh();
}

void UIPurchase::OnEnable() {
    AnalyticsService::Report("SKELMO - Purchase Scene");
    UpdateCurrencyInfo();
}

void UIPurchase::OnDestroy() {
    // Zero stands for no subscription, so a shop destroyed before its Start has nothing to remove.
    if (subscription != 0) PurchaseManager::OnCurrencyBalanceChanged.Unsubscribe(subscription);
    subscription = 0;
    if (Instance == this) Instance = nullptr;
}

void UIPurchase::Update() {
    ScrollRectSnap* snap = carousel.Get();
    if (!snap) return;
    // Stepping past either end is harmless, because ShowItem clamps the index.
    if (Input::GetKeyDown(Key::Left)) ShowItem(snap->minItemNum - 1);
    if (Input::GetKeyDown(Key::Right)) ShowItem(snap->minItemNum + 1);
}

void UIPurchase::Back() {
    Buttons::Click();
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->homeMenuTemplate);
}

int UIPurchase::IndexOf(std::string_view id) const {
    // Item names double as product ids. A missing carousel and an unknown id both give -1, which
    // callers must test before indexing.
    const ScrollRectSnap* snap = carousel.Get();
    if (!snap) return -1;
    for (std::size_t i = 0; i < snap->items.size(); ++i)
        if (snap->items[i] && snap->items[i]->name == id) return static_cast<int>(i);
    return -1;
}

void UIPurchase::PlaceCurrentInTheMiddle() {
    ScrollRectSnap* snap = carousel.Get();
    const int index = IndexOf(CurrentCharacter());
    if (!snap || index < 0 || !snap->scrollPanel) return;
    // The shop opens on the character worn, already in the middle.
    Transform& strip = snap->scrollPanel->GetTransform();
    const Vector3 at = strip.LocalPosition();
    // The strip moves left by one padding per item: with a padding of 300, item 2 comes to the
    // middle at x = -600. Its y and z are kept.
    strip.SetLocalPosition({-snap->padding.x * static_cast<float>(index), at.y, at.z});
    // The strip is placed directly here, so the selection is set by hand and does not wait for
    // OnSelect.
    selectedId = snap->items[static_cast<std::size_t>(index)]->name;
}

void UIPurchase::ShowItem(int index) {
    ScrollRectSnap* snap = carousel.Get();
    // The empty test also protects the clamp, whose upper bound would be -1, below the lower one.
    // With five items, an index of -1 becomes 0 and 5 becomes 4.
    if (!snap || snap->items.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(snap->items.size()) - 1);
    Buttons::Click();
    // Stops the glide in progress so that two moves do not pull the strip to different places. The
    // stopped one may not reach its EndDrag; the new glide calls it when it finishes.
    gliding.Stop();
    gliding = StartTask(Glide(index));
}

Task UIPurchase::Glide(int index) {
    Ref<ScrollRectSnap> snap = carousel;
    if (!snap || !snap->scrollPanel) co_return;
    // The carousel holds its own glide while this one runs, as it does for a drag.
    snap->BeginDrag();
    // The strip's start is read once, and only x changes in the target. With an itemDistance of
    // 300, index 2 gives x = -600.
    Ref<Transform> strip = &snap->scrollPanel->GetTransform();
    const Vector3 at = strip->LocalPosition();
    const Vector3 target{-static_cast<float>(snap->itemDistance * index), at.y, at.z};
    Task move = Actions::Move(strip, target, SHOW_ITEM_DURATION);
    co_await move;
    // The carousel may have been destroyed during the move, so it is tested again before the hold
    // is released.
    if (snap) snap->EndDrag();
}

void UIPurchase::OnItemSelected(GameObject* item) {
    if (!item) return;
    selectedId = item->name;
    Refresh();
}

void UIPurchase::SelectCharacter() {
    if (selectedId.empty()) return;
    // A copy, so the purchase, the ownership check and the final switch all use the same id even
    // if the selection changes in between.
    const std::string id = selectedId;
    if (id == CurrentCharacter()) {
        Buttons::Click();
        return;
    }
    if (!StoreManager::IsPurchased(id)) {
        const int price = PriceOf(id);
        // Must come before the balance test: a price of -1 would pass it and go on to Buy.
        if (price < 0) return;
        if (StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY) < price) {
            NotEnoughVC();
            return;
        }
        StoreManager::Buy(id);
        // Ownership is read back because no result of Buy is used here. If the purchase did not go
        // through, there is no celebration and the character worn stays as it was.
        if (!StoreManager::IsPurchased(id)) return;
        if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->celebrate);
    } else {
        Buttons::Click();
    }
    // Reached both by a fresh purchase and by a character already owned, so buying also puts the
    // character on.
    PurchaseManager::SetCurrentItemId(PurchaseManager::CHARACTER_KEY, id);
    Refresh();
}

void UIPurchase::Refresh() {
    if (Text* balance = currency.Get())
        balance->text = std::to_string(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY));
    const ScrollRectSnap* snap = carousel.Get();
    if (!snap) return;
    const std::string current = PurchaseManager::CurrentCharacter();
    // Stops at the shorter list, so an item without a card, or a card without an item, is left
    // alone.
    for (std::size_t i = 0; i < snap->items.size() && i < cards.size(); ++i) {
        const GameObject* item = snap->items[i].Get();
        if (!item) continue;
        const bool isOwned = StoreManager::IsPurchased(item->name);
        // The character in use is tested first, since it may also be owned. The price appears only
        // when neither state applies.
        if (Text* label = cards[i].price.Get())
            label->text = item->name == current ? "IN USE" : isOwned ? "OWNED" : std::to_string(PriceOf(item->name));
        if (GameObject* coin = cards[i].coin.Get()) coin->SetActive(!isOwned);
        // A price stands beside its coin; a state word stands alone in the middle.
        if (Text* label = cards[i].price.Get()) {
            Transform& place = label->GetTransform();
            place.SetLocalPosition({isOwned ? 0 : PRICE_BESIDE_COIN, place.LocalPosition().y, 0});
        }
    }
    const bool isOwned = StoreManager::IsPurchased(selectedId);
    if (Text* label = actionLabel.Get())
        label->text = selectedId == current ? "IN USE" : isOwned ? "USE" : std::to_string(PriceOf(selectedId));
    // With nothing selected the coin stays hidden, although an empty id need not count as owned.
    if (GameObject* coin = actionCoin.Get()) coin->SetActive(!isOwned && !selectedId.empty());
    if (Image* face = actionImage.Get()) {
        const int picture = selectedId == current ? inUsePicture : isOwned ? usePicture : buyPicture;
        // A negative picture number leaves the button's present picture in place.
        if (picture >= 0) face->picture = picture;
    }
}

void UIPurchase::UpdateCurrencyInfo() {
    // Static, so callers need no shop at hand. When none is registered, nothing is redrawn.
    if (UIPurchase* shop = Instance.Get()) shop->Refresh();
}

void UIPurchase::NotEnoughVC() {
    if (!Instance) return;
    if (Ref<Animator> anim = Instance->notEnoughVCAnim) {
        // Start leaves the animator disabled, so it has to be enabled before the trigger is set.
        // Switching it off first makes this the same step whether or not an earlier shake left it
        // on.
        anim->SetEnabled(false);
        anim->SetEnabled(true);
        anim->SetTrigger("triggerToNotEnoughCoin");
    }
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->notEnoughVC);
}
