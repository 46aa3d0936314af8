/*
 * Builds the character gift panel, where a van carries a gift box and a character is revealed,
 * together with the two clips that animate it. BuildCharacterGift creates the panel and its
 * UICharacterGift component first, because the helpers for the box and the showcase store
 * references to what they build in that component. The clips are coroutines registered on
 * Animators; the opening clip finds its parts by object name, so those names must match the ones
 * the builders use. The box and the price pill both lead to OpenGiftBox.
 */
#include "content/ui/Panels.h"

#include <algorithm>
#include <string>

#include "content/PlayfieldContent.h"
#include "content/art/CharacterArt.h"
#include "content/art/GiftArt.h"
#include "content/art/PlayfieldArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "engine/fx/Animator.h"
#include "engine/tasks/Time.h"
#include "game/economy/PurchaseManager.h"
#include "game/screens/UICharacterGift.h"
#include "game/toolkit/Actions.h"
#include "game/toolkit/SimpleRotation.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The box's opening: a few wiggles, then the lid pops up and fades while the body bulges.
Task OpeningClip(Ref<GameObject> target) {
    if (!target) co_return;
    GameObject* holder = target->FindInChildren("UIGiftBoxHolder");
    // Both names must match the ones BuildGiftBox gives. If either part is missing the clip ends
    // at once, with nothing moved.
    GameObject* lid = target->FindInChildren("lid");
    if (!holder || !lid) co_return;
    // Turning the holder carries body and lid together, while the box above it, which has the
    // button, keeps still.
    Ref<Transform> wiggling = &holder->transform;
    for (int wiggle = 0; wiggle < GIFT_WIGGLES; ++wiggle) {
        // Even passes lean to the positive angle and odd ones to the negative: pass 0 is +, pass 1
        // is -, pass 2 is + again.
        const float side = wiggle % 2 == 0 ? GIFT_WIGGLE_DEGREES : -GIFT_WIGGLE_DEGREES;
        Task turn = Actions::RotateTo(wiggling, Vector3(0, 0, side), GIFT_WIGGLE_STEP);
        co_await turn;
    }
    // The lid rises in the holder's local space, so the holder must be upright again or the lid
    // would leave at a slant.
    Task straight = Actions::RotateTo(wiggling, Vector3(0, 0, 0), GIFT_WIGGLE_STEP);
    co_await straight;
    // The lid rises and fades together.
    Ref<GameObject> lifting = lid;
    // The start is read once and each frame offsets from it, so steps don't pile up on one
    // another.
    const Vector3 from = lid->transform.LocalPosition();
    // The lid is tested again on each pass, because it may be gone by the time the coroutine
    // resumes after a frame.
    for (float t = 0; t < 1 && lifting;) {
        // Clamping makes the last pass land exactly on the full rise with alpha 0. From t = 0.95,
        // a step of 0.1 gives 1 instead of 1.05, and the loop then ends.
        t = std::min(1.0f, t + Time::deltaTime / GIFT_LID_TIME);
        lifting->transform.SetLocalPosition(from + Vector3(0, GIFT_LID_RISE * t, 0));
        if (Image* image = lifting->GetComponent<Image>()) image->color.a = 1 - t;
        co_await NextFrame();
    }
}

// The box is a child of the van, so it travels wherever the van is moved.
void BuildGiftBox(Engine& engine, UICharacterGift& gift, Transform& car) {
    GameObject& box = Element(engine, "UIGiftBox", &car, GIFT_BOX_ON_VAN, Padded(GiftArt::BOX_BODY_SIZE));
    // The box's own image is fully clear. What the player sees are the body and lid pictures under
    // the holder.
    box.AddComponent<Image>().color = Color::Clear();
    box.AddComponent<Button>().onClick = Call(Ref<UICharacterGift>(gift), &UICharacterGift::OpenGiftBox);
    GameObject& holder = Element(engine, "UIGiftBoxHolder", &box.transform, {0, 0}, Padded(GiftArt::BOX_BODY_SIZE));
    AddPicture(engine, Element(engine, "body", &holder.transform, {0, 0}, Padded(GiftArt::BOX_BODY_SIZE)),
               GiftArt::BOX_BODY, false);
    AddPicture(engine, Element(engine, "lid", &holder.transform, GIFT_LID_OFFSET, Padded(GiftArt::BOX_LID_SIZE)),
               GiftArt::BOX_LID, false);
    // The Animator sits on the box because OpeningClip searches below its target for the holder
    // and the lid.
    auto& animator = box.AddComponent<Animator>();
    animator.AddClip("triggerToOpen", OpeningClip);
    gift.UIGiftBox = box;
    gift.UIGiftBoxHolder = holder;
    gift.UIGiftBoxAnimator = animator;
}

void BuildShowCase(Engine& engine, UICharacterGift& gift, Transform& panel) {
    GameObject& showCase = Element(engine, "UICharacterShowCase", &panel, {0, 0}, {10, 10});
    Image& glow = AddPicture(engine, Element(engine, "glow", &showCase.transform, {0, 0}, {GIFT_GLOW, GIFT_GLOW}),
                             UiArt::HALO, false);
    glow.color = WHITE.WithAlpha(0.8f);
    // Only the glow spins. The character hangs under a sibling of the glow, so it stays upright.
    glow.GetGameObject().AddComponent<SimpleRotation>().rotationSpeed = GIFT_GLOW_SPIN;
    GameObject& meshParent = Element(engine, "UICharacterMeshParent", &showCase.transform, {0, 0}, {10, 10});
    // The picture's side is derived from the playfield box size, so a change there resizes the
    // character here too.
    const float side = PlayfieldArt::BOX_BODY * CharacterArt::Scale() * GIFT_SHOWCASE_SCALE;
    gift.UICharacterImage =
        AddPicture(engine, Element(engine, "character", &meshParent.transform, {0, 0}, {side, side}),
                   CharacterArt::PictureName(PurchaseManager::DEFAULT_ITEM), false);
    gift.UICharacterName =
        Label(engine, "name", &showCase.transform, GIFT_NAME_OFFSET, {640, 70}, "", HEADING_FONT, WHITE);
    // Picture, name and glow share this parent, so one switch hides or shows them all.
    showCase.SetActive(false);
    gift.UICharacterShowCase = showCase;
    gift.UICharacterMeshParent = meshParent;
}

// The use-coins button's shake when the coins fall short, about its fixed place.
Task ButtonShakeClip(Ref<GameObject> target) {
    if (!target) co_return;
    Ref<Transform> button = &target->transform;
    // The targets are fixed points around zero, not steps from where the button stands, so a shake
    // started again mid-swing can't drift. The closing move always ends on zero.
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing) {
        Task right = Actions::Move(button, Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await right;
        Task left = Actions::Move(button, Vector3(-SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await left;
    }
    Task back = Actions::Move(button, Vector3(0, 0, 0), SHAKE_STEP);
    co_await back;
}
} // namespace

GameObject& BuildCharacterGift(Engine& engine) {
    GameObject& panel = PanelHeader(engine, "UICharacterGift", "GIFT", nullptr);
    auto& gift = panel.AddComponent<UICharacterGift>();
    Ref<UICharacterGift> self = gift;
    gift.characterPath = PlayfieldContent::CHARACTER_PATH;
    gift.giftPrice = CHARACTER_GIFT_PRICE;
    // The looks' ids and names are copied into strings, so the map owns its text.
    for (const CharacterArt::Look& look : CharacterArt::Looks())
        gift.characterNames.emplace(std::string(look.id), std::string(look.name));
    // Relies on PanelHeader having made a child called "Back". The lookup has to come before the
    // rename below, after which that name no longer finds it.
    GameObject& back = *panel.FindInChildren("Back");
    back.name = "UIBackButton";
    back.GetComponent<Button>()->onClick = Call(self, &UICharacterGift::Back);
    gift.UIBackButton = back;
    Label(engine, "subtitle", &panel.transform, GIFT_SUBTITLE_POSITION, {640, 60}, "A SURPRISE CHARACTER!", BODY_FONT,
          WHITE);

    GameObject& car = Resting(engine, "UICar", &panel.transform, GIFT_VAN_PLACE, Padded(GiftArt::VAN_SIZE));
    AddPicture(engine, car, GiftArt::VAN, false);
    // The van is put at its start place here, and the box, added to it next, starts there with it.
    car.transform.SetLocalPosition(UICharacterGift::CAR_START);
    gift.UICar = car;
    BuildGiftBox(engine, gift, car.transform);
    BuildShowCase(engine, gift, panel.transform);
    gift.particle = Burst(engine, "particle", &panel.transform, {0, 0}, GOLD, 60);

    GameObject& use = Resting(engine, "UIUseCoinButton", &panel.transform, GIFT_USE_PLACE, Padded(GIFT_USE_SIZE));
    gift.UIUseCoinLabel =
        PillButton(engine, use, UiArt::GOLD_PILL, "price", "", Call(self, &UICharacterGift::OpenGiftBox));
    // The price is shifted from the pill's middle to leave room for the coin icon beside it.
    gift.UIUseCoinLabel->GetTransform().SetLocalPosition({GIFT_USE_PRICE_X, 3, 0});
    AddPicture(engine, Element(engine, "coin", &use.transform, {GIFT_USE_COIN_X, 2}, {52, 52}), UiArt::COIN_ICON,
               false);
    Label(engine, "caption", &use.transform, {0, GIFT_USE_CAPTION_Y}, {400, 50}, "OPEN IT FOR", LABEL_FONT, WHITE);
    // ButtonShakeClip moves its target itself, so the Animator goes on the button, and the coin,
    // price and caption shake along.
    auto& shake = use.AddComponent<Animator>();
    shake.AddClip("triggerToNotEnoughCoin", ButtonShakeClip);
    gift.UIUseCoinButton = use;
    gift.notEnoughVCAnim = shake;
    return panel;
}
} // namespace Panels
