#include "engine/runtime/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UISystem.h"

namespace {
// What the canvas pass draws, and what the world pass collects, by component kind.
using DrawnRoles = ComponentRoles<Image, Text, ParticleSystem>;
constexpr std::uint8_t IS_IMAGE = 1, IS_TEXT = 2, IS_PARTICLES = 4;

// The keyboard focus (strong) or the pointer's hover (soft): a rounded plate behind the button, a
// little larger, so it shows as a rim around it whatever the button's shape.
void AddHalo(const UISystem::Frame& frame, float scale, bool isFocus, DrawList& list) {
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

// Canvas bursts scale to pixels; world bursts go through the camera.
void AddParticles(const ParticleSystem& system, float toPixels, const Camera::ScreenMap* toScreen, DrawList& list) {
    for (int i = 0; i < system.LiveCount(); ++i) {
        const auto& p = system.Particles()[static_cast<std::size_t>(i)];
        float life = p.age / p.lifetime;
        float size = p.size * (1 + (system.endSizeFactor - 1) * life);
        Vector2 centre = toScreen ? toScreen->Apply(p.position) : p.position * toPixels;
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

// The component's place among its object's components.
std::size_t SlotOf(const Component& component) {
    const auto& components = component.GetGameObject().Components();
    return static_cast<std::size_t>(std::find(components.begin(), components.end(), &component) - components.begin());
}

bool IsUnturned(const Transform& transform) {
    const Quaternion rotation = transform.LocalRotation();
    return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1;
}

// Each corner as TransformPoint and the camera place it, by the same arithmetic with less of it.
// An unturned transform maps x and y apart (x' = p.x + s.x * x): turning by the identity adds only
// zeros, which can change no more than the sign of a zero result, and the camera adds its offset to
// every coordinate. So up the chain's unturned part the quad needs two x values and two y values,
// not four points; from the first turned transform up, its four points go through TransformPoint.
void SpriteCorners(const SpriteRenderer& sprite, const Camera::ScreenMap& toScreen, Vector2 out[4]) {
    const Transform* transform = &sprite.GetTransform();
    const Vector2 half = sprite.size * 0.5f;
    float x0 = -half.x, x1 = half.x, y0 = -half.y, y1 = half.y, z = 0;
    for (; transform && IsUnturned(*transform); transform = transform->Parent()) {
        const Vector3& position = transform->LocalPosition();
        const Vector3& scale = transform->LocalScale();
        x0 = position.x + scale.x * x0;
        x1 = position.x + scale.x * x1;
        y0 = position.y + scale.y * y0;
        y1 = position.y + scale.y * y1;
        z = position.z + scale.z * z;
    }
    // An unturned chain that makes an infinity goes the long way, whose zeros times it are NaNs.
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1) && std::isfinite(z)) {
        if (!transform) {
            const Vector2 low = toScreen.Apply({x0, y0});
            const Vector2 high = toScreen.Apply({x1, y1});
            out[0] = {low.x, low.y};
            out[1] = {high.x, low.y};
            out[2] = {high.x, high.y};
            out[3] = {low.x, high.y};
            return;
        }
        const Vector3 corners[4] = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
        for (int i = 0; i < 4; ++i) {
            const Vector3 world = transform->TransformPoint(corners[i]);
            out[i] = toScreen.Apply({world.x, world.y});
        }
        return;
    }
    const Vector3 local[4] = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 world = sprite.GetTransform().TransformPoint(local[i]);
        out[i] = toScreen.Apply({world.x, world.y});
    }
}
} // namespace

void DrawListBuilder::AddWorld(const World& world, const Camera& camera, DrawList& list) {
    // Sprites and world bursts come from the lists they register with, and only the drawn ones are
    // sorted: by queue and sorting order, then in creation order (their object's, then their place
    // on it), as a walk over the world's objects would meet them.
    sorted.clear();
    const auto* sprites = world.Find<SpriteRenderers>();
    const auto* bursts = world.Find<ParticleSystems>();
    // Room for all of them, made as they are attached, so a frame with more on show than ever
    // before allocates nothing.
    sorted.reserve((sprites ? sprites->AttachedCount() : 0) + (bursts ? bursts->All().size() : 0));
    if (sprites)
        for (const SpriteRenderer* sprite : sprites->Active())
            if (sprite->enabled)
                sorted.push_back({sprite->RenderQueue(), sprite->sortingOrder, sprite->GetGameObject().CreationRank(),
                                  SlotOf(*sprite), sprite, nullptr});
    if (bursts)
        for (const ParticleSystem* particles : bursts->Playing())
            if (particles->LiveCount() > 0 && particles->GetGameObject().ActiveInHierarchy() &&
                !particles->IsOnCanvas())
                sorted.push_back({Material::QUEUE_TRANSPARENT, particles->sortingOrder,
                                  particles->GetGameObject().CreationRank(), SlotOf(*particles), nullptr, particles});
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.rank != b.rank ? a.rank < b.rank : a.slot < b.slot;
    });
    float pixelsPerUnit = static_cast<float>(Screen::height) / (2 * camera.orthographicSize);
    const Camera::ScreenMap toScreen = camera.ScreenMapping();
    for (const Sorted& entry : sorted) {
        if (entry.particles) {
            AddParticles(*entry.particles, pixelsPerUnit, &toScreen, list);
            continue;
        }
        const SpriteRenderer& sprite = *entry.sprite;
        DrawItem item;
        SpriteCorners(sprite, toScreen, item.corners);
        item.picture = sprite.picture;
        item.color = sprite.color;
        item.isOpaque = !sprite.IsBlended();
        list.items.push_back(item);
    }
}

void DrawListBuilder::Build(const World& world, DrawList& list) {
    list.items.clear();
    const Camera* camera = Camera::main.Get();
    list.clearColor = camera ? camera->backgroundColor : Color::Black();
    if (camera) AddWorld(world, *camera, list);

    // Canvases over the world, each in hierarchy order.
    UISystem::CollectCanvases(world, canvases);
    float scale = UISystem::CanvasScale();
    const Button* focused = UIFocus::Focused();
    const Button* hovered = UIFocus::Hovered();
    auto visit = [&](const GameObject& object, const UISystem::Parts& parts, const UISystem::Frame& frame) {
        if (const Button* button = parts.button; button && (button == focused || button == hovered))
            AddHalo(frame, scale, button == focused, list);
        for (Component* component : object.Components()) {
            // The first role wins, as a kind is drawn one way.
            const std::uint8_t roles = DrawnRoles::Mask(component);
            if (roles & IS_IMAGE) {
                const auto* image = static_cast<const Image*>(component);
                if (!image->enabled) continue;
                DrawItem item;
                UISystem::Corners(frame, scale, item.corners);
                item.picture = image->picture;
                item.color = image->color;
                item.cornerRadius = image->cornerRadius * scale;
                list.items.push_back(item);
            } else if (roles & IS_TEXT) {
                const auto* text = static_cast<const Text*>(component);
                if (!text->enabled || text->text.empty()) continue;
                DrawItem item;
                item.kind = DrawItem::Kind::Text;
                UISystem::Corners(frame, scale, item.corners);
                item.text = text;
                item.textKey = DrawItem::KeyOf(*text);
                item.color = text->color;
                item.scale = scale * std::sqrt(std::abs(glm::determinant(frame.affine.m)));
                list.items.push_back(item);
            } else if (roles & IS_PARTICLES) {
                const auto* particles = static_cast<const ParticleSystem*>(component);
                if (particles->LiveCount() > 0) AddParticles(*particles, scale, nullptr, list);
            }
        }
    };
    for (GameObject* canvas : canvases)
        UISystem::Walk(*canvas, UISystem::CanvasFrame(), visit);
}
