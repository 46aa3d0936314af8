/*
 * Builds the home screen's share card and the two animations that open and close it. The root
 * carries both CropSharing, which receives the clicks, and the Animator that holds the clips; the
 * card and its share button are children of the root. The clips find those children by name, so
 * the names given in BuildShareCard and those looked up in the clips must stay the same.
 */
#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "engine/fx/Animator.h"
#include "game/screens/Messages.h"
#include "game/screens/UIHome.h"
#include "game/services/CropSharing.h"
#include "game/toolkit/Actions.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// Open: the card pops and its share button grows in beside it.
Task PrepareToShareClip(Ref<GameObject> target) {
    // A missing target or child ends the clip quietly, with nothing changed.
    if (!target) co_return;
    GameObject* frame = target->FindInChildren("ReadyToShare", true);
    GameObject* share = target->FindInChildren("Share", true);
    if (!frame || !share) co_return;
    Ref<Transform> card = &frame->transform;
    Ref<Transform> button = &share->transform;
    // Scaled to zero before it is activated, so the button never appears at full size ahead of its
    // own step.
    share->transform.SetLocalScale({0, 0, 1});
    share->SetActive(true);
    // Each step is awaited before the next starts: the card swells to 1.08, returns to 1, and then
    // the button grows. At 0.12 a step that makes 0.36 seconds in all.
    Task grow = Actions::ZoomTo(card, {SHARE_OPEN_ZOOM, SHARE_OPEN_ZOOM, 1}, SHARE_STEP_TIME);
    co_await grow;
    Task settle = Actions::ZoomTo(card, {1, 1, 1}, SHARE_STEP_TIME);
    co_await settle;
    Task show = Actions::ZoomTo(button, {1, 1, 1}, SHARE_STEP_TIME);
    co_await show;
}

// Close: the share button shrinks away and the card settles at its size.
Task CloseShareClip(Ref<GameObject> target) {
    if (!target) co_return;
    GameObject* frame = target->FindInChildren("ReadyToShare", true);
    GameObject* share = target->FindInChildren("Share", true);
    if (!frame || !share) co_return;
    Ref<GameObject> button = share;
    Ref<Transform> shrinking = &share->transform;
    Task hide = Actions::ZoomTo(shrinking, {0, 0, 1}, SHARE_STEP_TIME);
    co_await hide;
    // Switched off after the shrink has finished, as doing it earlier would cut the animation
    // short. The Ref is tested because the button may have been destroyed while the clip was
    // waiting.
    if (button) button->SetActive(false);
    frame->transform.SetLocalScale({1, 1, 1});
}
} // namespace

void BuildShareCard(Engine& engine, UIHome& home, Transform* panel) {
    GameObject& root = Element(engine, "cropSharing", panel, SHARE_POSITION, Padded(SHARE_CARD_SIZE));
    auto& card = root.AddComponent<CropSharing>();
    Ref<CropSharing> self = card;

    // The framed best score: what the player taps, and what the shared picture shows.
    GameObject& frame = Element(engine, "ReadyToShare", &root.transform, {0, 0}, Padded(SHARE_CARD_SIZE));
    AddPicture(engine, frame, UiArt::SHARE_CARD);
    frame.AddComponent<Button>().onClick = Call(self, &CropSharing::ReadyToShare);
    AddPicture(engine, Element(engine, "icon", &frame.transform, {-84, 0}, {48, 48}), UiArt::SHARE_ICON, false).color =
        BLUE_DEEP;
    Label(engine, "caption", &frame.transform, {26, 24}, {180, 32}, "MY BEST", SMALL_FONT, INK_SOFT);
    Text& score = Label(engine, "shareScore", &frame.transform, {26, -12}, {180, 52}, "00:00", SHARE_SCORE_FONT, INK);
    card.bounds = frame;
    card.shareScore = score;

    // Measured from the root's centre, the card ends at x = 125 and the button, 230 wide at 280,
    // starts at 165, which leaves 40 between them.
    GameObject& share = Element(engine, "Share", &root.transform, SHARE_BUTTON_OFFSET, Padded(SHARE_BUTTON_SIZE));
    PillButton(engine, share, UiArt::BLUE_PILL, "text", Messages::share, Call(self, &CropSharing::Share));
    share.SetActive(false);

    auto& anim = root.AddComponent<Animator>();
    anim.AddClip("prepareToShare", PrepareToShareClip);
    anim.AddClip("closeShare", CloseShareClip);
    card.anim = anim;

    // The whole card starts hidden; UIHome keeps the root, so it can activate card and button
    // together.
    root.SetActive(false);
    home.cropSharing = root;
}
} // namespace Panels
