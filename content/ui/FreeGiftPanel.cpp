/*
 * Builds the free gift panel and the clip that opens its box. BuildFreeGift lays down the
 * background, glow, title and back button, then calls BuildGiftBox for the tappable box and
 * BuildReward for the hidden coin amount and its particles, and each helper stores its parts in
 * the UIFreeGift component. A tap on the box goes to OpenGiftBox, while OpenClip is registered on
 * the box's Animator and moves the lid and body it finds there by name.
 */
#include "content/ui/Panels.h"

#include <cmath>
#include <numbers>

#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "engine/fx/Animator.h"
#include "engine/tasks/Time.h"
#include "game/screens/UIFreeGift.h"
#include "game/toolkit/Actions.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The box stands on this point (the holder's pivot is its bottom, so the squash keeps it standing).
constexpr Vector2 BOX_FOOT{0, -120};
// How far the lid reaches down over the body; the box's total height is shortened by this much.
constexpr float LID_OVERLAP = 22;
constexpr Vector2 GLOW_POSITION{0, 40};
constexpr Vector2 HINT_POSITION{0, -300};
constexpr Vector2 VALUE_POSITION{-60, 60};
constexpr float VALUE_COIN_X = 160;
constexpr int VALUE_FONT = 150;
// The opening, over the panel's one-second wait: the box shakes harder and harder, then the lid flies off.
constexpr float SHAKE_TIME = 0.6f;
// Over SHAKE_TIME this makes 0.6 * 9 = 5.4 swings.
constexpr float SHAKE_SWINGS_PER_SECOND = 9;
constexpr float SHAKE_MAX_DEGREES = 11;
constexpr float SHAKE_GROWTH = 0.12f;
constexpr float BURST_TIME = 0.3f;
// The lid's whole path from its rest: a little to the right and far up.
constexpr Vector3 LID_FLIGHT{60, 330, 0};
constexpr float LID_SPIN_DEGREES = -35;
constexpr float BODY_BULGE = 0.1f;
constexpr int COIN_BURST_COUNT = 34;

// The opening clip of the box: shake with growing swings and a little swelling, then the lid pops off spinning
// and fading while the body bulges under it.
Task OpenClip(Ref<GameObject> box) {
    if (!box) co_return;
    Ref<Transform> whole = &box->transform;
    // Lid and body must carry the names given in BuildGiftBox; without both, the clip ends before
    // anything moves.
    GameObject* lidObject = box->FindInChildren("lid");
    GameObject* bodyObject = box->FindInChildren("body");
    if (!lidObject || !bodyObject) co_return;
    Ref<Transform> lid = &lidObject->transform;
    Ref<Transform> body = &bodyObject->transform;
    Ref<Image> lidImage = lidObject->GetComponent<Image>();
    const Vector3 lidRest = lid->LocalPosition();

    // Swing and swelling both grow with the share of time passed. At t = 0.25 the share is about
    // 0.42 and the sine, after 2.25 turns, is 1, so the box leans about 4.6 degrees at a scale of
    // 1.05.
    for (float t = 0; t < SHAKE_TIME; t += Time::deltaTime) {
        const float share = t / SHAKE_TIME;
        const float swing = std::sin(t * SHAKE_SWINGS_PER_SECOND * 2 * std::numbers::pi_v<float>);
        whole->SetLocalEulerAngles({0, 0, SHAKE_MAX_DEGREES * share * swing});
        const float swell = 1 + SHAKE_GROWTH * share;
        whole->SetLocalScale({swell, swell, 1});
        co_await NextFrame();
        // The parts may be destroyed while the clip waits for a frame, so they are tested before
        // the next write. The lid's image is tested apart, as only the fade needs it.
        if (!whole || !lid || !body) co_return;
    }
    // Only the lean is undone. The scale keeps its last value, close to 1.12, so the burst plays
    // on the swollen box.
    whole->SetLocalEulerAngles({0, 0, 0});
    for (float t = 0; t < BURST_TIME; t += Time::deltaTime) {
        const float share = t / BURST_TIME;
        // Fast off the box, slowing as it goes.
        const float eased = 1 - (1 - share) * (1 - share);
        // Halfway through, share 0.5 gives eased 0.75: the lid is already 45 right and 247.5 up,
        // turned -26.25 degrees, while its alpha, which follows the plain share, is 0.5.
        lid->SetLocalPosition(lidRest + LID_FLIGHT * eased);
        lid->SetLocalEulerAngles({0, 0, LID_SPIN_DEGREES * eased});
        if (lidImage) lidImage->color.a = 1 - share;
        // Half a sine wave rises from zero and falls back to it. At its peak the body is 1.1 wide
        // and 0.9 high, and towards the end it nears its own shape again.
        const float bulge = std::sin(share * std::numbers::pi_v<float>) * BODY_BULGE;
        body->SetLocalScale({1 + bulge, 1 - bulge, 1});
        co_await NextFrame();
        if (!whole || !lid || !body) co_return;
    }
}

GameObject& BuildGiftBox(Engine& engine, UIFreeGift& gift, Transform* root) {
    Ref<UIFreeGift> self = gift;
    const Vector2 bodySize = Padded(RewardArt::GIFT_BODY_SIZE);
    const Vector2 lidSize = Padded(RewardArt::GIFT_LID_SIZE);
    // With a body 200 high and a lid 80 high this gives 258. The body's centre then goes to -29
    // and the lid's to 89, so the body's top at 71 lies 22 above the lid's bottom at 49.
    const float height = bodySize.y + lidSize.y - LID_OVERLAP;

    GameObject& holder = Resting(engine, "UIGiftBoxHolder", root, BOX_FOOT, {lidSize.x, height});
    holder.GetComponent<RectTransform>()->pivot = {0.5f, 0};
    // The box is a separate object inside the holder, so the clip can lean and swell it while the
    // holder's own transform stays free for other movement.
    GameObject& box = Element(engine, "UIGiftBox", &holder.transform, {0, 0}, {lidSize.x, height});
    box.AddComponent<Button>().onClick = Call(self, &UIFreeGift::OpenGiftBox);
    // Body flush with the bottom of the box, lid flush with the top.
    AddPicture(engine, Element(engine, "body", &box.transform, {0, -height * 0.5f + bodySize.y * 0.5f}, bodySize),
               RewardArt::GIFT_BODY);
    AddPicture(engine, Element(engine, "lid", &box.transform, {0, height * 0.5f - lidSize.y * 0.5f}, lidSize),
               RewardArt::GIFT_LID);
    auto& animator = box.AddComponent<Animator>();
    animator.AddClip("triggerToOpen", OpenClip);

    gift.UIGiftBoxHolder = holder;
    gift.UIGiftBox = box;
    gift.UIGiftBoxAnimator = animator;
    return holder;
}

void BuildReward(Engine& engine, UIFreeGift& gift, Transform* root) {
    Text& value = Label(engine, "UIGiftValue", root, VALUE_POSITION, {220, 180}, "20", VALUE_FONT, WHITE);
    AddPicture(engine, Element(engine, "coin", &value.GetTransform(), {VALUE_COIN_X, 0}, {120, 120}), UiArt::COIN_ICON,
               false);
    // The caption is placed relative to the value, which stands 60 left of the middle; the
    // opposite offset of +60 brings it back to the panel's centre line.
    Label(engine, "caption", &value.GetTransform(), {-VALUE_POSITION.x, -120}, {400, 60}, "COINS!", HEADING_FONT, GOLD);
    // Coin and caption are children of the value, so they are hidden and shown with it.
    value.GetGameObject().SetActive(false);
    gift.UIGiftValue = value;

    // The burst hangs on the panel and not on the value, so hiding the value leaves it alone. The
    // settings that follow replace those made by Burst, which therefore has to come first.
    ParticleSystem& burst = Burst(engine, "coinParticleSystem", root, GLOW_POSITION, WHITE, COIN_BURST_COUNT);
    burst.picture = PictureOf(engine, UiArt::COIN_ICON);
    burst.sizeMin = 34;
    burst.sizeMax = 56;
    burst.speedMin = 420;
    burst.speedMax = 860;
    burst.lifetimeMax = 1.2f;
    gift.coinParticleSystem = burst;
}
} // namespace

GameObject& BuildFreeGift(Engine& engine) {
    GameObject& root = FullScreen(engine, "UIFreeGift", nullptr);
    auto& gift = root.AddComponent<UIFreeGift>();
    Ref<UIFreeGift> self = gift;
    AddPicture(engine, FullScreen(engine, "background", &root.transform), RewardArt::GIFT_GROUND, false);
    AddPicture(engine,
               Element(engine, "glow", &root.transform, GLOW_POSITION,
                       {RewardArt::GIFT_GLOW_DIAMETER, RewardArt::GIFT_GLOW_DIAMETER}),
               RewardArt::GIFT_GLOW, false);
    Heading(engine, &root.transform, PANEL_TITLE_POSITION, {440, 90}, "FREE GIFT", HEADING_FONT, WHITE,
            INK.WithAlpha(0.35f));
    gift.backButton = PictureButton(engine, "backButton", &root.transform, PANEL_BACK_POSITION, CORNER_BUTTON_SIZE.x,
                                    UiArt::BACK_BUTTON, Call(self, &UIFreeGift::Back));

    // The component must exist by now, since the helpers write their references into it.
    BuildGiftBox(engine, gift, &root.transform);
    GameObject& hint = Element(engine, "tutorial", &root.transform, HINT_POSITION, Padded(HINT_CARD_SIZE * 0.8f));
    AddPicture(engine, Element(engine, "touch", &hint.transform, {0, 40}, {96, 96}), UiArt::HAND_ICON, false);
    Label(engine, "text", &hint.transform, {0, -50}, {400, 60}, "TAP TO OPEN", HEADING_FONT, WHITE);
    gift.tutorial = hint;
    BuildReward(engine, gift, &root.transform);
    return root;
}
} // namespace Panels
