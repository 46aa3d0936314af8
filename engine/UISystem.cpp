/*
 * Computes where interface elements lie and uses that for hit tests, button clicks and the draw
 * list. An element's frame is built from its parent's: FrameOf climbs to the nearest canvas for a
 * single element, while Walk carries frames down a whole tree for Raycast and BuildDrawList.
 * ProcessPointer raycasts on press and on release and keeps the button between the two in
 * pressedButton, whose isPressed flag feeds back into layout as a smaller scale. Layout is in
 * canvas units and becomes pixels by CanvasScale only at the end; world sprites go through the
 * camera instead.
 */
#include "engine/UISystem.h"

#include <algorithm>

#include "engine/Effects.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "engine/UIFocus.h"

namespace {
constexpr float PRESSED_SCALE = 0.94f;

// Set by a press and emptied by the release or by CancelPress. Get() can give null, so each use
// tests it.
Ref<Button> pressedButton;

// An element's place on the canvas: affine maps points measured from its pivot to canvas units,
// and size is the extent before that map scales it.
struct Frame {
    UISystem::Affine affine;
    Vector2 size;
    Vector2 pivot;
};

const GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.transform.Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

Frame CanvasFrame() {
    Frame frame;
    frame.size = {Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT};
    frame.pivot = {0.5f, 0.5f};
    // The origin of the frame is the canvas centre, (360, 640), so that the corner at -pivot *
    // size lands on (0, 0).
    frame.affine.t = frame.size * 0.5f;
    return frame;
}

// The element's frame from its parent's.
Frame ChildFrame(const GameObject& object, const Frame& parent) {
    // A canvas ignores its parent and its own transform, also when nested in another canvas.
    if (object.GetComponent<Canvas>()) return CanvasFrame();
    const auto* rect = object.GetComponent<RectTransform>();
    Vector2 anchorMin = rect ? rect->anchorMin : Vector2(0.5f);
    Vector2 anchorMax = rect ? rect->anchorMax : Vector2(0.5f);
    Vector2 pivot = rect ? rect->pivot : Vector2(0.5f);
    Vector2 sizeDelta = rect ? rect->sizeDelta : Vector2(0.0f);
    Frame frame;
    frame.pivot = pivot;
    // Anchors that are apart stretch the element with its parent: anchors 0 and 1 with a sizeDelta
    // of -40 in a parent 720 wide give 680.
    frame.size = sizeDelta + (anchorMax - anchorMin) * parent.size;
    Vector2 parentMin = -parent.pivot * parent.size;
    // Measured from the parent's pivot, which is the origin of the parent's affine. With the
    // parent's pivot at 0.5 and width 720, parentMin.x is -360, and an anchor of 1 gives -360 +
    // 720 = 360, the right edge.
    Vector2 anchorPoint = parentMin + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size;
    const Transform& transform = object.transform;
    Vector3 scale = transform.LocalScale();
    // Scaling the frame rather than the drawing shrinks the children along with the button, and
    // its hit area too.
    if (const auto* button = object.GetComponent<Button>(); button && button->isPressed) scale *= PRESSED_SCALE;
    Vector3 right = transform.LocalRotation() * Vector3(1, 0, 0);
    Vector3 up = transform.LocalRotation() * Vector3(0, 1, 0);
    glm::mat2 local(Vector2(right.x, right.y) * scale.x, Vector2(up.x, up.y) * scale.y);
    Vector2 offset = anchorPoint + Vector2(transform.LocalPosition().x, transform.LocalPosition().y);
    frame.affine.m = parent.affine.m * local;
    frame.affine.t = parent.affine.Apply(offset);
    return frame;
}

Frame FrameOf(const GameObject& object) {
    if (object.GetComponent<Canvas>()) return CanvasFrame();
    const GameObject* parent = ParentOf(object);
    // An element under no canvas is laid out as if its topmost ancestor stood directly on one.
    return ChildFrame(object, parent ? FrameOf(*parent) : CanvasFrame());
}

void Corners(const Frame& frame, float scale, Vector2 out[4]) {
    Vector2 min = -frame.pivot * frame.size;
    Vector2 max = min + frame.size;
    out[0] = frame.affine.Apply(min) * scale;
    out[1] = frame.affine.Apply({max.x, min.y}) * scale;
    out[2] = frame.affine.Apply(max) * scale;
    out[3] = frame.affine.Apply({min.x, max.y}) * scale;
}

bool Contains(const Frame& frame, const Vector2& canvasPoint) {
    float det = glm::determinant(frame.affine.m);
    if (std::abs(det) < 1e-9f) return false;
    // The point is brought back into the element's own axes, where a rotated element is a plain
    // box; points on the edge count as inside.
    Vector2 local = glm::inverse(frame.affine.m) * (canvasPoint - frame.affine.t);
    Vector2 min = -frame.pivot * frame.size;
    Vector2 max = min + frame.size;
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

// Visits a parent before its children and siblings in order, which is also the back-to-front order
// of drawing. An inactive object cuts off its whole subtree.
template <typename Visit> void Walk(const GameObject& object, const Frame& parent, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    Frame frame = ChildFrame(object, parent);
    visit(object, frame);
    for (Transform* child : object.transform.Children())
        Walk(child->GetGameObject(), frame, visit);
}

// The keyboard focus (strong) or the pointer's hover (soft): a rounded plate behind the button, a
// little larger, so it shows as a rim around it whatever the button's shape.
void AddHalo(const Frame& frame, float scale, bool isFocus, DrawList& list) {
    constexpr float FOCUS_MARGIN = 10;
    constexpr float HOVER_MARGIN = 6;
    const Color FOCUS_COLOR = Color::FromHex(0xFFD23F, 0.95f);
    const Color HOVER_COLOR = Color::FromHex(0xFFFFFF, 0.45f);
    const float margin = isFocus ? FOCUS_MARGIN : HOVER_MARGIN;
    const Vector2 min = -frame.pivot * frame.size - Vector2(margin);
    const Vector2 max = min + frame.size + Vector2(2 * margin);
    DrawItem item;
    item.corners[0] = frame.affine.Apply(min) * scale;
    item.corners[1] = frame.affine.Apply({max.x, min.y}) * scale;
    item.corners[2] = frame.affine.Apply(max) * scale;
    item.corners[3] = frame.affine.Apply({min.x, max.y}) * scale;
    item.color = isFocus ? FOCUS_COLOR : HOVER_COLOR;
    item.cornerRadius = std::min(max.x - min.x, max.y - min.y) * 0.5f * scale;
    list.items.push_back(item);
}

void AddParticles(const ParticleSystem& system, float toPixels, Vector2 (*toScreen)(const Vector2&, float),
                  DrawList& list) {
    for (int i = 0; i < system.LiveCount(); ++i) {
        const auto& p = system.Particles()[static_cast<std::size_t>(i)];
        float life = p.age / p.lifetime;
        // Size runs linearly from p.size at birth to p.size * endSizeFactor at the end; with a
        // factor of 0.5 it is 0.75 of p.size at half life.
        float size = p.size * (1 + (system.endSizeFactor - 1) * life);
        Vector2 centre = toScreen(p.position, toPixels);
        float half = size * 0.5f * toPixels;
        Vector2 axisX = Math::Rotate({half, 0}, p.angle);
        Vector2 axisY = Math::Rotate({0, half}, p.angle);
        DrawItem item;
        item.corners[0] = centre - axisX - axisY;
        item.corners[1] = centre + axisX - axisY;
        item.corners[2] = centre + axisX + axisY;
        item.corners[3] = centre - axisX + axisY;
        item.picture = system.picture;
        item.color = p.color;
        if (system.fade) item.color.a *= 1 - life;
        list.items.push_back(item);
    }
}
} // namespace

Canvas* UISystem::CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = ParentOf(*o))
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

UISystem::Affine UISystem::ElementToCanvas(const GameObject& object) {
    return FrameOf(object).affine;
}

Vector2 UISystem::PivotInCanvas(const GameObject& object) {
    return FrameOf(object).affine.t;
}

Vector2 UISystem::SizeOf(const GameObject& object) {
    return FrameOf(object).size;
}

float UISystem::CanvasScale() {
    // The smaller ratio keeps the whole reference area in view: 1080 x 2400 gives min(1.5, 1.875)
    // = 1.5.
    return std::min(Screen::width / Canvas::REFERENCE_WIDTH, Screen::height / Canvas::REFERENCE_HEIGHT);
}

Vector2 UISystem::ScreenCentreOf(const GameObject& object) {
    Frame frame = FrameOf(object);
    Vector2 centre = -frame.pivot * frame.size + frame.size * 0.5f;
    return CanvasToScreen(frame.affine.Apply(centre));
}

// Reparents first, then measures how far the pivot moved on the canvas and takes that back in the
// local position.
void UISystem::SetParentKeepingPlace(GameObject& element, Transform& parent) {
    const Vector2 before = PivotInCanvas(element);
    element.transform.SetParent(&parent, true);
    const Vector2 after = PivotInCanvas(element);
    const glm::mat2 m = ElementToCanvas(parent.GetGameObject()).m;
    // A parent scaled to nothing cannot be inverted; the element stays where SetParent put it.
    if (std::abs(glm::determinant(m)) < 1e-9f) return;
    // A local position is in the parent's units: under a parent scaled by 2, a canvas gap of 30 is
    // 15 here. Only m is needed, as a difference has no origin.
    const Vector2 shift = glm::inverse(m) * (before - after);
    const Vector3 local = element.transform.LocalPosition();
    element.transform.SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
}

void UISystem::CollectCanvases(const Engine& engine, std::vector<GameObject*>& out) {
    out.clear();
    for (const auto& object : engine.Objects()) {
        if (!object->ActiveInHierarchy() || !object->GetComponent<Canvas>()) continue;
        const GameObject* parent = ParentOf(*object);
        // A nested canvas is reached by the walk from its outermost one; listing it too would draw
        // and hit it twice.
        if (parent && CanvasOf(*parent)) continue;
        out.push_back(object.get());
    }
    // A stable insertion sort: there are a handful of canvases, and std::stable_sort would take a
    // heap buffer on every call (every press and every drawn frame).
    for (std::size_t i = 1; i < out.size(); ++i) {
        GameObject* moving = out[i];
        const int order = moving->GetComponent<Canvas>()->sortingOrder;
        std::size_t j = i;
        // Strictly greater, so canvases of equal order keep the engine's object order.
        for (; j > 0 && out[j - 1]->GetComponent<Canvas>()->sortingOrder > order; --j)
            out[j] = out[j - 1];
        out[j] = moving;
    }
}

void UISystem::Raycast(const Engine& engine, const Vector2& screen, std::vector<GameObject*>& hits) {
    static std::vector<GameObject*> canvases;
    CollectCanvases(engine, canvases);
    hits.clear();
    Vector2 point = ScreenToCanvas(screen);
    auto visit = [&](const GameObject& object, const Frame& frame) {
        const auto* graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->enabled && graphic->raycastTarget && Contains(frame, point))
            hits.push_back(const_cast<GameObject*>(&object));
    };
    for (GameObject* canvas : canvases)
        Walk(*canvas, CanvasFrame(), visit);
    // Hits were gathered in drawing order, so reversed the topmost comes first.
    std::reverse(hits.begin(), hits.end());
}

void UISystem::CancelPress() {
    if (Button* pressed = pressedButton.Get()) pressed->isPressed = false;
    pressedButton = nullptr;
}

void UISystem::ProcessPointer(Engine& engine) {
    // Goes first so that a drag that calls CancelPress does so before the release below could
    // click.
    ScrollRect::ProcessPointer(engine);
    static std::vector<GameObject*> hits;
    auto buttonUnder = [&](const Vector2& screen) -> Button* {
        Raycast(engine, screen, hits);
        if (hits.empty()) return nullptr;
        // The topmost element takes the event; it goes to the nearest button at or above it.
        for (const GameObject* o = hits.front(); o; o = ParentOf(*o))
            if (auto* button = o->GetComponent<Button>()) return button;
        return nullptr;
    };
    auto press = [&] {
        if (Button* old = pressedButton.Get()) old->isPressed = false;
        Button* button = buttonUnder(Input::MousePosition());
        // A button that is not interactable still takes the press, which then goes to nobody
        // rather than to something behind it.
        pressedButton = button && button->interactable ? button : nullptr;
        if (Button* pressed = pressedButton.Get()) pressed->isPressed = true;
    };
    auto release = [&] {
        Button* pressed = pressedButton.Get();
        pressedButton = nullptr;
        if (!pressed) return;
        // Cleared before the raycast below, so the button is tested at full size. A button 100
        // wide is 94 while pressed, and a release 48 units from its centre would miss at that
        // size.
        pressed->isPressed = false;
        if (buttonUnder(Input::MousePosition()) != pressed || !pressed->interactable ||
            !pressed->GetGameObject().ActiveInHierarchy())
            return;
        // The handler may destroy the button; it runs from a copy.
        auto onClick = pressed->onClick;
        if (onClick) onClick();
    };
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    // Both in one frame with the pointer still held: the release came first.
    if (down && up && Input::GetMouseButton(0)) {
        release();
        press();
        return;
    }
    // A press and release inside one frame run in this order and still make a click.
    if (down) press();
    if (up) release();
}

namespace {
Vector2 CanvasPointToScreen(const Vector2& p, float scale) {
    return p * scale;
}
Vector2 (*worldToScreenFn)(const Vector2&, float) = nullptr;
const Camera* drawCamera = nullptr;
// Reads drawCamera, which BuildDrawList sets beforehand; a plain function pointer cannot carry the
// camera with it.
Vector2 WorldPointToScreen(const Vector2& p, float) {
    Vector3 s = drawCamera->WorldToScreenPoint(Vector3(p, 0));
    return {s.x, s.y};
}
} // namespace

void UISystem::BuildDrawList(const Engine& engine, DrawList& list) {
    list.items.clear();
    const Camera* camera = Camera::main.Get();
    list.clearColor = camera ? camera->backgroundColor : Color::Black();

    // World: sprites and world particle bursts by sorting order, creation order within one.
    struct Sorted {
        int queue;
        int order;
        std::size_t sequence;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
    };
    static std::vector<Sorted> world;
    world.clear();
    std::size_t sequence = 0;
    for (const auto& object : engine.Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                if (sprite->enabled)
                    world.push_back({sprite->RenderQueue(), sprite->sortingOrder, sequence++, sprite, nullptr});
            } else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
                // Bursts under a canvas are left to the canvas walk below.
                if (particles->LiveCount() > 0 && !CanvasOf(*object))
                    world.push_back(
                        {Material::QUEUE_TRANSPARENT, particles->sortingOrder, sequence++, nullptr, particles});
            }
        }
    }
    if (camera) {
        drawCamera = camera;
        worldToScreenFn = WorldPointToScreen;
        std::sort(world.begin(), world.end(), [](const Sorted& a, const Sorted& b) {
            // The queue outranks sortingOrder, which counts only within one queue. The unique
            // sequence settles ties, because std::sort may reorder equals.
            if (a.queue != b.queue) return a.queue < b.queue;
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        // The full height shows 2 * orthographicSize units: 1280 pixels at size 5 give 128 per
        // unit.
        float pixelsPerUnit = Screen::height / (2 * camera->orthographicSize);
        for (const Sorted& entry : world) {
            if (entry.particles) {
                AddParticles(*entry.particles, pixelsPerUnit, worldToScreenFn, list);
                continue;
            }
            const SpriteRenderer& sprite = *entry.sprite;
            const Transform& transform = sprite.GetTransform();
            Vector2 half = sprite.size * 0.5f;
            const Vector3 local[4] = {
                {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
            DrawItem item;
            for (int i = 0; i < 4; ++i) {
                Vector3 screen = camera->WorldToScreenPoint(transform.TransformPoint(local[i]));
                item.corners[i] = {screen.x, screen.y};
            }
            item.picture = sprite.picture;
            item.color = sprite.color;
            item.isOpaque = !sprite.IsBlended();
            list.items.push_back(item);
        }
    }

    // Canvases over the world, each in hierarchy order.
    static std::vector<GameObject*> canvases;
    CollectCanvases(engine, canvases);
    float scale = CanvasScale();
    const Button* focused = UIFocus::Focused();
    const Button* hovered = UIFocus::Hovered();
    auto visit = [&](const GameObject& object, const Frame& frame) {
        // The halo is added before the element's own items and so lies behind them. A button both
        // focused and hovered gets only the focus halo.
        if (focused || hovered) {
            const auto* button = object.GetComponent<Button>();
            if (button && (button == focused || button == hovered)) AddHalo(frame, scale, button == focused, list);
        }
        for (const auto& component : object.Components()) {
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                if (!image->enabled) continue;
                DrawItem item;
                Corners(frame, scale, item.corners);
                item.picture = image->picture;
                item.color = image->color;
                item.cornerRadius = image->cornerRadius * scale;
                list.items.push_back(item);
            } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
                if (!text->enabled || text->text.empty()) continue;
                DrawItem item;
                item.kind = DrawItem::Kind::Text;
                Corners(frame, scale, item.corners);
                item.text = text;
                item.color = text->color;
                // The square root of the determinant is the geometric mean of the two axis scales:
                // scaled by 2 at 1.5 pixels per unit, text is drawn at 3; scaled by 2 and 0.5, at
                // 1.5.
                item.scale = scale * std::sqrt(std::abs(glm::determinant(frame.affine.m)));
                list.items.push_back(item);
            } else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
                // Particle positions are taken as canvas units from its corner; the element's
                // frame plays no part.
                if (particles->LiveCount() > 0) AddParticles(*particles, scale, CanvasPointToScreen, list);
            }
        }
    };
    for (GameObject* canvas : canvases)
        Walk(*canvas, CanvasFrame(), visit);
}
