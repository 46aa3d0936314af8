/*
 * Turns nested interface elements into frames in canvas units, and turns pointer presses into
 * button clicks. A frame holds a size, a pivot and an affine map from the element's own space,
 * whose origin is its pivot; each is built from its parent's, starting at a canvas. Hit tests walk
 * the canvases from the lowest sorting order up, then reverse what they gathered, so the topmost
 * element comes first. The button pressed last is remembered between frames, and a click needs the
 * release to land on that same button. Scroll areas see the pointer before buttons do, since a
 * drag that starts takes the press away.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
constexpr float PRESSED_SCALE = 0.94f;
using Frame = UISystem::Frame;

const GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.transform.Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

using Roles = ComponentRoles<Canvas, RectTransform, Button>;
// PartsOf casts on the strength of these bits, so they must agree with what Roles::Mask reports
// for Canvas, RectTransform and Button.
constexpr std::uint8_t IS_CANVAS = 1, IS_RECT = 2, IS_BUTTON = 4;

// Recurses up to the nearest canvas and composes frames on the way back down. An element with no
// canvas above it is laid out as if its root sat in one.
Frame FrameOf(const GameObject& object) {
    const UISystem::Parts parts = UISystem::PartsOf(object);
    if (parts.canvas) return UISystem::CanvasFrame();
    const GameObject* parent = ParentOf(object);
    return UISystem::ChildFrame(object, parts, parent ? FrameOf(*parent) : UISystem::CanvasFrame());
}

bool Contains(const Frame& frame, const Vector2& canvasPoint) {
    float det = glm::determinant(frame.affine.m);
    // An element scaled to zero on an axis has no inverse map, so no point can hit it.
    if (std::abs(det) < 1e-9f) return false;
    Vector2 local = glm::inverse(frame.affine.m) * (canvasPoint - frame.affine.t);
    Vector2 min = -frame.pivot * frame.size;
    Vector2 max = min + frame.size;
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}
} // namespace

// Compares the pivot in canvas units before and after the move, then corrects the local position
// by the difference.
void UISystem::SetParentKeepingPlace(GameObject& element, Transform& parent) {
    const Vector2 before = PivotInCanvas(element);
    element.transform.SetParent(&parent, true);
    const Vector2 after = PivotInCanvas(element);
    const glm::mat2 m = ElementToCanvas(parent.GetGameObject()).m;
    if (std::abs(glm::determinant(m)) < 1e-9f) return;
    // The shift is in canvas units but local positions are in the parent's: under a parent scaled
    // by 2, a shift of 10 becomes 5.
    const Vector2 shift = glm::inverse(m) * (before - after);
    const Vector3 local = element.transform.LocalPosition();
    element.transform.SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
}

UISystem::Frame UISystem::CanvasFrame() {
    Frame frame;
    frame.size = {Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT};
    frame.pivot = {0.5f, 0.5f};
    // Puts the pivot at (360, 640), so canvas coordinates run from (0, 0) in one corner to (720,
    // 1280) in the opposite one.
    frame.affine.t = frame.size * 0.5f;
    return frame;
}

void Canvas::OnAttach(World& world) {
    // Without an interface system the canvas goes unregistered; CollectCanvases then scans the
    // world's objects instead.
    if (UISystem* ui = world.Find<UISystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDetach(World& world) {
    if (UISystem* ui = world.Find<UISystem>()) ui->RemoveCanvas(*this);
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvasList, &canvas);
}

// Finds all three parts in one pass over the components; the first of each kind wins.
UISystem::Parts UISystem::PartsOf(const GameObject& object) {
    Parts parts;
    for (Component* component : object.Components()) {
        const std::uint8_t roles = Roles::Mask(component);
        if (!roles) continue;
        if ((roles & IS_CANVAS) && !parts.canvas) parts.canvas = static_cast<const Canvas*>(component);
        if ((roles & IS_RECT) && !parts.rect) parts.rect = static_cast<const RectTransform*>(component);
        if ((roles & IS_BUTTON) && !parts.button) parts.button = static_cast<const Button*>(component);
    }
    return parts;
}

UISystem::Frame UISystem::ChildFrame(const GameObject& object, const Parts& parts, const Frame& parent) {
    if (parts.canvas) return CanvasFrame();
    const RectTransform* rect = parts.rect;
    Vector2 anchorMin = rect ? rect->anchorMin : Vector2(0.5f);
    Vector2 anchorMax = rect ? rect->anchorMax : Vector2(0.5f);
    Vector2 pivot = rect ? rect->pivot : Vector2(0.5f);
    Vector2 sizeDelta = rect ? rect->sizeDelta : Vector2(0.0f);
    Frame frame;
    frame.pivot = pivot;
    // Anchors that are apart stretch the element: from 0 to 1 across a parent 720 wide, a
    // sizeDelta of -40 gives 680.
    frame.size = sizeDelta + (anchorMax - anchorMin) * parent.size;
    Vector2 parentMin = -parent.pivot * parent.size;
    // Measured from the parent's pivot. With that parent's pivot at 0.5, anchors 0 and 1 and an
    // own pivot of 0.5, it is -360 + 0.5 * 720 = 0, the parent's middle.
    Vector2 anchorPoint = parentMin + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size;
    const Transform& transform = object.transform;
    Vector3 scale = transform.LocalScale();
    // Shrinks about the pivot, and children shrink too because their frames build on this one.
    if (parts.button && parts.button->isPressed) scale *= PRESSED_SCALE;
    // Most elements are not turned; turning the axes by a rotation without axis gives them back as
    // they are, so that case skips the quaternion products.
    const Quaternion& rotation = transform.LocalRotation();
    const bool isTurned = rotation.x != 0 || rotation.y != 0 || rotation.z != 0;
    const Vector3 right = isTurned ? rotation * Vector3(1, 0, 0) : Vector3(1, 0, 0);
    const Vector3 up = isTurned ? rotation * Vector3(0, 1, 0) : Vector3(0, 1, 0);
    // The columns are the images of the x and y axes. Their z is dropped, so a turn out of the
    // plane shortens the element instead.
    glm::mat2 local(Vector2(right.x, right.y) * scale.x, Vector2(up.x, up.y) * scale.y);
    Vector2 offset = anchorPoint + Vector2(transform.LocalPosition().x, transform.LocalPosition().y);
    frame.affine.m = parent.affine.m * local;
    frame.affine.t = parent.affine.Apply(offset);
    return frame;
}

// Goes round the rectangle from its minimum corner, x first; scale applies after the affine map,
// to the canvas coordinates.
void UISystem::Corners(const Frame& frame, float scale, Vector2 out[4]) {
    Vector2 min = -frame.pivot * frame.size;
    Vector2 max = min + frame.size;
    out[0] = frame.affine.Apply(min) * scale;
    out[1] = frame.affine.Apply({max.x, min.y}) * scale;
    out[2] = frame.affine.Apply(max) * scale;
    out[3] = frame.affine.Apply({min.x, max.y}) * scale;
}

Canvas* UISystem::CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = ParentOf(*o))
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

UISystem::Affine UISystem::ElementToCanvas(const GameObject& object) {
    return FrameOf(object).affine;
}

Vector2 UISystem::PivotInCanvas(const GameObject& object) {
    // The element's own origin is its pivot, so the translation alone is the answer.
    return FrameOf(object).affine.t;
}

Vector2 UISystem::SizeOf(const GameObject& object) {
    return FrameOf(object).size;
}

float UISystem::CanvasScale() {
    // The smaller ratio lets the whole reference area fit: 1080 by 2400 gives min(1.5, 1.875) =
    // 1.5.
    return std::min(static_cast<float>(Screen::width) / Canvas::REFERENCE_WIDTH,
                    static_cast<float>(Screen::height) / Canvas::REFERENCE_HEIGHT);
}

Vector2 UISystem::ScreenCentreOf(const GameObject& object) {
    Frame frame = FrameOf(object);
    // The pivot need not be the middle: with pivot (0, 0) and size 100 by 100, the centre is (50,
    // 50) from it.
    Vector2 centre = -frame.pivot * frame.size + frame.size * 0.5f;
    return CanvasToScreen(frame.affine.Apply(centre));
}

void UISystem::CollectCanvases(const World& world, std::vector<GameObject*>& out) {
    out.clear();
    auto consider = [&out](GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        const GameObject* parent = ParentOf(object);
        // Only outermost canvases are listed; one nested in another is left to its root.
        if (parent && CanvasOf(*parent)) return;
        out.push_back(&object);
    };
    if (const UISystem* ui = world.Find<UISystem>()) {
        for (Canvas* canvas : ui->canvasList)
            // An object with two canvases counts once.
            if (GameObject& object = canvas->GetGameObject(); object.GetComponent<Canvas>() == canvas) consider(object);
    } else {
        for (const auto& object : world.Objects())
            if (object->GetComponent<Canvas>()) consider(*object);
    }
    // By sorting order, then creation order. An insertion sort: there are a handful of canvases, and
    // std::sort could take more work on such short, nearly sorted lists.
    auto before = [](const GameObject* a, const GameObject* b) {
        const int orderA = a->GetComponent<Canvas>()->sortingOrder, orderB = b->GetComponent<Canvas>()->sortingOrder;
        // The creation rank settles ties, so equal sorting orders give the same result whichever
        // branch above filled the list.
        return orderA != orderB ? orderA < orderB : a->CreationRank() < b->CreationRank();
    };
    for (std::size_t i = 1; i < out.size(); ++i) {
        GameObject* moving = out[i];
        std::size_t j = i;
        for (; j > 0 && before(moving, out[j - 1]); --j)
            out[j] = out[j - 1];
        out[j] = moving;
    }
}

void UISystem::Raycast(const World& world, const Vector2& screen, std::vector<GameObject*>& hits) {
    CollectCanvases(world, canvases);
    hits.clear();
    Vector2 point = ScreenToCanvas(screen);
    auto visit = [&](const GameObject& object, const Parts&, const Frame& frame) {
        const auto* graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->enabled && graphic->raycastTarget && Contains(frame, point))
            hits.push_back(const_cast<GameObject*>(&object));
    };
    for (GameObject* canvas : canvases)
        Walk(*canvas, CanvasFrame(), visit);
    std::reverse(hits.begin(), hits.end());
}

GameObject* UISystem::TopmostUnder(const World& world, const Vector2& screen) {
    Raycast(world, screen, pointerHits);
    return pointerHits.empty() ? nullptr : pointerHits.front();
}

// Forgetting the button is what stops the click: the later release finds nothing pressed.
void UISystem::CancelPress() {
    if (Button* pressed = pressedButton.Get()) pressed->isPressed = false;
    pressedButton = nullptr;
}

void UISystem::ProcessPointer(World& world) {
    ScrollRect::ProcessPointer(world, *this);
    auto buttonUnder = [&](const Vector2& screen) -> Button* {
        Raycast(world, screen, pointerHits);
        // An element that takes the event but has no button at or above it blocks the buttons
        // underneath.
        if (pointerHits.empty()) return nullptr;
        // The topmost element takes the event; it goes to the nearest button at or above it.
        for (const GameObject* o = pointerHits.front(); o; o = ParentOf(*o))
            if (auto* button = o->GetComponent<Button>()) return button;
        return nullptr;
    };
    auto press = [&] {
        if (Button* old = pressedButton.Get()) old->isPressed = false;
        Button* button = buttonUnder(Input::MousePosition());
        // A button that is not interactable still absorbs the press; nothing behind it is tried.
        pressedButton = button && button->interactable ? button : nullptr;
        if (Button* pressed = pressedButton.Get()) pressed->isPressed = true;
    };
    auto release = [&] {
        Button* pressed = pressedButton.Get();
        pressedButton = nullptr;
        if (!pressed) return;
        // Cleared before the hit test, so the button is measured at full size: one 100 wide, 94
        // while pressed, still accepts a release 48 from its centre.
        pressed->isPressed = false;
        if (buttonUnder(Input::MousePosition()) != pressed || !pressed->interactable ||
            !pressed->GetGameObject().ActiveInHierarchy())
            return;
        // Comes last because the handler may destroy the button; pressedButton is already empty by
        // then.
        pressed->Click();
    };
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    // Both in one frame with the pointer still held: the release came first.
    if (down && up && Input::GetMouseButton(0)) {
        release();
        press();
        return;
    }
    // Press goes before release, so a tap that begins and ends within one frame still clicks.
    if (down) press();
    if (up) release();
}
