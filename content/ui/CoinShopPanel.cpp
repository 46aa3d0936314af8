#include "content/ui/Panels.h"

#include <string>

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/economy/StoreManager.h"
#include "game/screens/UIPurchase.h"
#include "game/toolkit/Actions.h"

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
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing) {
        Task right = Actions::Move(card, rest + Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await right;
        Task left = Actions::Move(card, rest - Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await left;
    }
    Task back = Actions::Move(card, rest, SHAKE_STEP);
    co_await back;
}
} // namespace

GameObject& BuildPurchase(Engine& engine) {
    GameObject& panel = PanelHeader(engine, "UIPurchase", "COIN SHOP", nullptr);
    auto& shop = panel.AddComponent<UIPurchase>();
    // The back button answers for its own panel: the registered Instance may be another, older shop.
    panel.FindInChildren("Back")->GetComponent<Button>()->onClick = Call(Ref<UIPurchase>(shop), &UIPurchase::Back);

    // The panel is made afresh each time it opens, so the balance read here is the one on screen.
    Text* currency = nullptr;
    GameObject& balance = BalanceCard(engine, &panel.transform, "currency",
                                      std::to_string(StoreManager::GetBalance("VIRTUAL_CURRENCY")), currency);
    shop.currency = *currency;
    auto& anim = balance.AddComponent<Animator>();
    anim.AddClip("triggerToNotEnoughCoin", ShakeClip);
    shop.notEnoughVCAnim = anim;

    InfoCard(engine, &panel.transform, INFO_FIRST_Y, UiArt::COIN_ICON, "COLLECT IN RUNS", "ONE COIN EVERY 25 BLOCKS");
    InfoCard(engine, &panel.transform, INFO_FIRST_Y - INFO_STEP, UiArt::POWER_UP_BUTTON, "SPEND ON POWER-UPS",
             "LEVEL UP YOUR POWERS");
    InfoCard(engine, &panel.transform, INFO_FIRST_Y - 2 * INFO_STEP, UiArt::SHOP_BUTTON, "COIN PACKS",
             "NOT IN THIS VERSION");
    return panel;
}
} // namespace Panels
