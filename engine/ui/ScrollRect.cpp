#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/base/ProcessWide.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace {
struct Press {
    Ref<ScrollRect> area;
    Vector2 start{0, 0};
    Vector2 last{0, 0};
};
// The press being followed; a fresh process starts with none.
ProcessWide<Press> press;

// The nearest scroll area at or above the topmost element under the point.
ScrollRect* AreaUnder(const World& world, UISystem& ui, const Vector2& screen) {
    for (const GameObject* o = ui.TopmostUnder(world, screen); o;
         o = o->transform.Parent() ? &o->transform.Parent()->GetGameObject() : nullptr)
        if (auto* area = o->GetComponent<ScrollRect>()) return area;
    return nullptr;
}
} // namespace

void ScrollRect::Raise(const std::vector<Listener>& listeners) {
    // A listener may add listeners; walk a copy's length.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count && i < listeners.size(); ++i)
        if (listeners[i]) listeners[i]();
}

void ScrollRect::MoveContent(const Vector2& screenDelta) {
    RectTransform* moving = content.Get();
    if (!moving) return;
    Transform& transform = moving->GetTransform();
    // The pointer's travel in the units of the content's parent, so the content follows the finger.
    Vector2 delta = UISystem::ScreenToCanvas(screenDelta);
    if (Transform* parent = transform.Parent()) {
        const glm::mat2 m = UISystem::ElementToCanvas(parent->GetGameObject()).m;
        if (std::abs(glm::determinant(m)) < 1e-9f) return;
        delta = glm::inverse(m) * delta;
    }
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x + delta.x, position.y + delta.y, position.z});
}

void ScrollRect::ProcessPointer(World& world, UISystem& ui) {
    const Vector2 pointer = Input::MousePosition();
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    const bool held = Input::GetMouseButton(0);

    ScrollRect* area = press.area.Get();
    // A live drag follows the pointer up to its release.
    if (area && !area->GetGameObject().ActiveInHierarchy()) {
        if (area->isDragging) {
            area->isDragging = false;
            Raise(area->onEndDrag);
        }
        press = Press{};
        area = nullptr;
    }
    if (area && (up || !held)) {
        if (area->isDragging) {
            area->MoveContent(pointer - press.last);
            area->isDragging = false;
            Raise(area->onEndDrag);
        }
        press = Press{};
        area = nullptr;
    }
    if (down && held) {
        press = Press{};
        if (ScrollRect* pressed = AreaUnder(world, ui, pointer)) press = Press{pressed, pointer, pointer};
        return;
    }
    if (!area || !held) return;
    if (!area->isDragging) {
        if (glm::length(pointer - press.start) < DRAG_THRESHOLD) return;
        area->isDragging = true;
        // From here on the press belongs to the drag: the button under it must not click.
        ui.CancelPress();
        Raise(area->onBeginDrag);
    }
    if (pointer != press.last) {
        area->MoveContent(pointer - press.last);
        press.last = pointer;
        Raise(area->onDrag);
    }
}
