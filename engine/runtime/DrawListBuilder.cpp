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
using WorldRoles = ComponentRoles<SpriteRenderer, ParticleSystem>;
constexpr std::uint8_t IS_SPRITE = 1, IS_WORLD_PARTICLES = 2;

Vector2 WorldToScreen(const Camera& camera, const Vector2& p) {
    Vector3 s = camera.WorldToScreenPoint(Vector3(p, 0));
    return {s.x, s.y};
}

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
void AddParticles(const ParticleSystem& system, float toPixels, const Camera* camera, DrawList& list) {
    for (int i = 0; i < system.LiveCount(); ++i) {
        const auto& p = system.Particles()[static_cast<std::size_t>(i)];
        float life = p.age / p.lifetime;
        float size = p.size * (1 + (system.endSizeFactor - 1) * life);
        Vector2 centre = camera ? WorldToScreen(*camera, p.position) : p.position * toPixels;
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

void DrawListBuilder::Build(const World& world, DrawList& list) {
    list.items.clear();
    const Camera* camera = Camera::main.Get();
    list.clearColor = camera ? camera->backgroundColor : Color::Black();

    // World: sprites and world particle bursts by sorting order, creation order within one.
    sorted.clear();
    std::size_t sequence = 0;
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (Component* component : object->Components()) {
            const std::uint8_t roles = WorldRoles::Mask(component);
            if (roles & IS_SPRITE) {
                const auto* sprite = static_cast<const SpriteRenderer*>(component);
                if (sprite->enabled)
                    sorted.push_back({sprite->RenderQueue(), sprite->sortingOrder, sequence++, sprite, nullptr});
            } else if (roles & IS_WORLD_PARTICLES) {
                const auto* particles = static_cast<const ParticleSystem*>(component);
                if (particles->LiveCount() > 0 && !UISystem::CanvasOf(*object))
                    sorted.push_back(
                        {Material::QUEUE_TRANSPARENT, particles->sortingOrder, sequence++, nullptr, particles});
            }
        }
    }
    if (camera) {
        std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
            if (a.queue != b.queue) return a.queue < b.queue;
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        float pixelsPerUnit = static_cast<float>(Screen::height) / (2 * camera->orthographicSize);
        for (const Sorted& entry : sorted) {
            if (entry.particles) {
                AddParticles(*entry.particles, pixelsPerUnit, camera, list);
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
