/*
 * Create assembles the object tree, Start spaces the items and measures their step, and Update
 * does the rest each frame. Update settles focus first, then measures distances, then rescales the
 * items and notes the nearest index in minItemNum, and only then moves the strip, which reads that
 * index. Without focus no item counts as selected, so all shrink and the strip keeps gliding to
 * the last chosen index.
 */
#include "game/toolkit/ScrollRectSnap.h"

#include "engine/base/Color.h"

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tasks/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

ScrollRectSnap& ScrollRectSnap::Create(const std::vector<Template>& templates, Transform& canvas,
                                       Vector3 itemHolderSize) {
    World& world = canvas.GetGameObject().GetWorld();
    world.BeginConstruction();
    GameObject& holder = world.CreateObject("ItemHolder", &canvas);
    holder.transform.SetLocalPosition({0, 0, 0});
    holder.transform.SetLocalScale(itemHolderSize);
    GameObject& panel = world.CreateObject("ScrollPanel", &holder.transform);
    panel.transform.SetLocalScale({1, 1, 1});
    panel.transform.SetLocalPosition({0, 0, 0});
    std::vector<Ref<GameObject>> instances;
    for (const Template& recipe : templates) {
        GameObject& item = world.Instantiate(recipe, &panel.transform);
        item.transform.SetLocalScale({1, 1, 1});
        item.transform.SetLocalPosition({0, 0, 0});
        instances.emplace_back(item);
    }

    auto& holderRect = holder.AddComponent<RectTransform>();
    holderRect.anchorMin = {0, 0};
    holderRect.anchorMax = {1, 1};
    holderRect.sizeDelta = {0, 0};
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.anchorMin = panelRect.anchorMax = {0.5f, 0.5f};
    auto& scroll = holder.AddComponent<ScrollRect>();
    scroll.content = panelRect;
    // Leaves the strip's resting place to the glide in Update instead of to limits set by the
    // scroll area.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    scroll.vertical = false;
    // The image is invisible but gives the holder something for the raycast in CheckFocus to hit.
    holder.AddComponent<Image>().color = Color::Clear();
    auto& snap = holder.AddComponent<ScrollRectSnap>();
    snap.scrollPanel = panelRect;
    // Start lays out whatever items holds, so the list is handed over before construction ends.
    snap.items = std::move(instances);
    snap.itemHolderRectTransform = holderRect;
    world.EndConstruction();
    return snap;
}

void ScrollRectSnap::Start() {
    // The first item keeps its place as the start of the row. The x position is replaced while y
    // is added to the item's own: with padding (200, 0), item 3 goes to x = 600 at its old height.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (GameObject* item = items[i].Get()) {
            Transform& transform = item->transform;
            const float index = static_cast<float>(i);
            transform.SetLocalPosition({index * padding.x, index * padding.y + transform.LocalPosition().y, 0});
        }
    }
    // Raised before the step is measured, so positions that a subscriber changes still count in
    // itemDistance. With fewer than two items the step is left as it was, 0 by default.
    OnInitialized.Raise();
    distance.assign(items.size(), 0.0f);
    if (items.size() >= 2 && items[0] && items[1])
        itemDistance =
            static_cast<int>(std::abs(items[1]->transform.LocalPosition().x - items[0]->transform.LocalPosition().x));
}

void ScrollRectSnap::CheckFocus() {
    const bool pressed = Input::GetMouseButtonDown(0);
    static std::vector<GameObject*> hits;
    hits.clear();
    if (pressed) {
        World& world = GetGameObject().GetWorld();
        world.Get<UISystem>().Raycast(world, Input::MousePosition(), hits);
        if (std::find(hits.begin(), hits.end(), &GetGameObject()) != hits.end()) {
            if (OnPanelSelect.HasSubscribers()) {
                // Forgetting the last selection lets OnSelect be raised again for the item that is
                // already in the middle.
                lastSelectedItem = nullptr;
                OnPanelSelect.Raise();
            }
            // A press on the carousel itself leaves isFocus unchanged.
            return;
        }
    }
    if (alwaysInFocus) return;
    isFocus = pressed && !hits.empty();
}

void ScrollRectSnap::Update() {
    CheckFocus();
    // The list may have changed size since Start, and the loops below index both vectors together.
    distance.resize(items.size(), 0.0f);
    // An item that no longer exists gets an infinite distance, so it cannot be the nearest while
    // another remains.
    const float middle = UISystem::PivotInCanvas(GetGameObject()).x;
    for (std::size_t i = 0; i < items.size(); ++i)
        distance[i] =
            items[i] ? std::abs(middle - UISystem::PivotInCanvas(*items[i]).x) : std::numeric_limits<float>::infinity();
    const float nearest = distance.empty() ? 0.0f : *std::min_element(distance.begin(), distance.end());

    // The clamp stops a long frame from overshooting the target scale. At 0.02 s the factor is
    // 0.4, so an item at scale 1 heading for 2 reaches 1.4; at 0.1 s the product 2 is cut to 1 and
    // the item lands exactly.
    const float factor = Math::Clamp01(SCALE_SPEED * Time::deltaTime);
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject* item = items[i].Get();
        if (!item) continue;
        Transform& transform = item->transform;
        // Exact comparison works because nearest is a copy of one of these values. Of two items
        // equally far away both grow, and the later index stays in minItemNum.
        if (distance[i] == nearest && isFocus) {
            minItemNum = static_cast<int>(i);
            transform.SetLocalScale(Math::Lerp(transform.LocalScale(), Vector3(selectedSize), factor));
            if (OnSelect.HasSubscribers() && lastSelectedItem != item) {
                lastSelectedItem = item;
                OnSelect.Raise(item);
            }
        } else {
            transform.SetLocalScale(Math::Lerp(transform.LocalScale(), Vector3(1), factor));
            OnDeselect.Raise(item);
        }
    }

    if (!isDragging) {
        if (RectTransform* strip = scrollPanel.Get()) {
            Transform& transform = strip->GetTransform();
            const Vector3 position = transform.LocalPosition();
            // The strip moves against the row: with a step of 200, bringing item 2 to the middle
            // means x = -400. From x = 0 a 0.02 s frame covers a fifth of the way, to -80.
            const float target = -static_cast<float>(itemDistance * minItemNum);
            transform.SetLocalPosition(
                {Math::Lerp(position.x, target, SNAP_SPEED * Time::deltaTime), position.y, position.z});
        }
    }
}
