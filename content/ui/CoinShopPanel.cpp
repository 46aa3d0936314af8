/*
 * Builds the coin shop: a balance card, a snapping carousel with one card per character look, a
 * single action pill and two information cards. BuildPurchase adds the UIPurchase component first
 * and fills its references as the parts appear. BuildCarousel turns the looks into templates, has
 * ScrollRectSnap make the items, then collects the price and coin of each into the shop's card
 * list. Price and action texts start empty, and the pill's alternative pictures are stored for the
 * component to use.
 */
#include "content/ui/Panels.h"

#include <string>
#include <vector>

#include "content/art/CharacterArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "engine/fx/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/StoreManager.h"
#include "game/screens/UIPurchase.h"
#include "game/toolkit/Actions.h"
#include "game/toolkit/ScrollRectSnap.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The coin shop's not-enough-coins shake: a few quick swings of the balance card about its place.
// Swings about the card's fixed place, not where it stands: a shake restarted mid-swing must still end there.
Task ShakeClip(Ref<GameObject> target) {
    if (!target) co_return;
    Ref<Transform> card = &target->transform;
    const Vector3 rest{BALANCE_POSITION.x, BALANCE_POSITION.y, 0};
    // Each swing is two moves, right and then left, and one more returns to rest: three swings
    // would make seven moves of SHAKE_STEP each.
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing) {
        Task right = Actions::Move(card, rest + Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await right;
        Task left = Actions::Move(card, rest - Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await left;
    }
    Task back = Actions::Move(card, rest, SHAKE_STEP);
    co_await back;
}
// One carousel item, named by its item id: a soft card with the character, its name and its price.
GameObject& BuildCard(Engine& engine, const CharacterArt::Look& look) {
    // Every call makes a fresh object and sets neither parent nor position, so the same recipe can
    // serve a carousel that does its own placing.
    GameObject& card = engine.CreateObject(std::string(look.id));
    card.AddComponent<RectTransform>().sizeDelta = SHOP_CARD_SIZE;
    Image& ground = card.AddComponent<Image>();
    ground.color = WHITE.WithAlpha(SHOP_CARD_ALPHA);
    ground.cornerRadius = SHOP_CARD_RADIUS;
    card.AddComponent<Button>();
    AddPicture(
        engine,
        Element(engine, "character", &card.transform, SHOP_CARD_PICTURE_OFFSET, {SHOP_CARD_PICTURE, SHOP_CARD_PICTURE}),
        CharacterArt::PictureName(look.id), false);
    Label(engine, "name", &card.transform, SHOP_CARD_NAME_OFFSET, {SHOP_CARD_SIZE.x, 28}, std::string(look.name),
          SHOP_CARD_FONT, WHITE);
    AddPicture(engine, Element(engine, "coin", &card.transform, SHOP_CARD_COIN_OFFSET, {22, 22}), UiArt::COIN_ICON,
               false);
    // The price text starts empty. BuildCarousel looks up this label and the coin by the names
    // "price" and "coin", so a rename here must be made there as well.
    Label(engine, "price", &card.transform, SHOP_CARD_PRICE_OFFSET, {SHOP_CARD_SIZE.x - 30, 26}, "", SHOP_CARD_FONT,
          GOLD);
    return card;
}

void BuildCarousel(Engine& engine, UIPurchase& shop, Transform& panel) {
    std::vector<Template> templates;
    // Each recipe captures its look by reference. That binds to the element in
    // CharacterArt::Looks() and not to the loop variable, so every recipe keeps its own look, but
    // the list has to outlive the recipes.
    for (const CharacterArt::Look& look : CharacterArt::Looks())
        templates.push_back(
            Recipe(std::string(look.id), [&look](Engine& e) -> GameObject& { return BuildCard(e, look); }));
    GameObject& area = Element(engine, "characters", &panel, SHOP_CAROUSEL_POSITION, SHOP_CAROUSEL_SIZE);
    // The items are read from the carousel further down, so all templates must be in the list
    // before this call.
    ScrollRectSnap& carousel = ScrollRectSnap::Create(templates, area.transform, {1, 1, 1});
    carousel.padding = {SHOP_ITEM_STEP, 0};
    carousel.selectedSize = SHOP_SELECTED_SIZE;
    // The drag handlers hold this Ref and test it on each call, so a drag reported after the
    // carousel is gone does nothing.
    Ref<ScrollRectSnap> snap = carousel;
    auto* scroll = carousel.GetGameObject().GetComponent<ScrollRect>();
    scroll->onBeginDrag.push_back([snap] {
        if (snap) snap->BeginDrag();
    });
    scroll->onEndDrag.push_back([snap] {
        if (snap) snap->EndDrag();
    });
    shop.carousel = carousel;
    // Cards are added in the order of the carousel's items, so an index into one list fits the
    // other. An item without a price text still gets an entry, with its price unset, which keeps
    // the two in step.
    for (const Ref<GameObject>& item : carousel.items) {
        UIPurchase::Card card;
        if (GameObject* price = item->FindInChildren("price")) card.price = price->GetComponent<Text>();
        card.coin = item->FindInChildren("coin");
        shop.cards.push_back(card);
    }
}
} // namespace

GameObject& BuildPurchase(Engine& engine) {
    GameObject& panel = PanelHeader(engine, "UIPurchase", "SHOP", nullptr);
    auto& shop = panel.AddComponent<UIPurchase>();
    Ref<UIPurchase> self = shop;
    // The back button answers for its own panel: the registered Instance may be another, older shop.
    panel.FindInChildren("Back")->GetComponent<Button>()->onClick = Call(self, &UIPurchase::Back);

    // The panel is made afresh each time it opens, so the balance read here is the one on screen.
    Text* currency = nullptr;
    // BalanceCard hands back the card and sets the currency pointer to its text. The pointer is
    // null until then, so it may be dereferenced only after this call.
    GameObject& balance =
        BalanceCard(engine, &panel.transform, "currency",
                    std::to_string(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY)), currency);
    shop.currency = *currency;
    // ShakeClip moves its target, so the Animator belongs on the whole balance card and not on the
    // number alone.
    auto& anim = balance.AddComponent<Animator>();
    anim.AddClip("triggerToNotEnoughCoin", ShakeClip);
    shop.notEnoughVCAnim = anim;

    BuildCarousel(engine, shop, panel.transform);

    GameObject& action =
        Element(engine, "SelectCharacter", &panel.transform, SHOP_ACTION_POSITION, Padded(SHOP_ACTION_SIZE));
    // The pill starts green, the same picture that is kept below as buyPicture, and its label is
    // empty until the component writes it.
    shop.actionLabel =
        PillButton(engine, action, UiArt::GREEN_PILL, "actionLabel", "", Call(self, &UIPurchase::SelectCharacter));
    shop.actionImage = action.GetComponent<Image>();
    shop.buyPicture = PictureOf(engine, UiArt::GREEN_PILL);
    shop.usePicture = PictureOf(engine, UiArt::GOLD_PILL);
    shop.inUsePicture = PictureOf(engine, UiArt::BLUE_PILL);
    // The coin is an object of its own on the pill, so it can be shown or hidden without touching
    // the label.
    GameObject& coin = Element(engine, "coin", &action.transform, SHOP_ACTION_COIN_OFFSET, {44, 44});
    AddPicture(engine, coin, UiArt::COIN_ICON, false);
    shop.actionCoin = coin;

    InfoCard(engine, &panel.transform, SHOP_INFO_FIRST_Y, UiArt::COIN_ICON, "COLLECT IN RUNS",
             "ONE COIN EVERY 25 BLOCKS");
    // Information cards go down the panel in steps of INFO_STEP; a third would take
    // SHOP_INFO_FIRST_Y - 2 * INFO_STEP.
    InfoCard(engine, &panel.transform, SHOP_INFO_FIRST_Y - INFO_STEP, UiArt::POWER_UP_BUTTON, "SPEND ON POWER-UPS",
             "LEVEL UP YOUR POWERS");
    return panel;
}
} // namespace Panels
