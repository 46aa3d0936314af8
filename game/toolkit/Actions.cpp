#include "game/toolkit/Actions.h"

#include <limits>
#include <utility>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/Noise.h"

float Actions::Advance(float delta, float duration) {
    // 0 / 0 would be NaN while paused; a zero duration is done at the first step either way.
    if (duration == 0) return std::numeric_limits<float>::infinity();
    return delta / duration;
}

namespace {
// Progress as it is; an eased tween passes another curve.
struct Linear {
    float operator()(float t) const { return t; }
};

// How a tween steps (see the header for the two forms); fixed at compile time, so a tween pays for
// no choice it does not make.
struct Steps {
    enum class Order { AdvanceThenApply, ApplyThenAdvance };
    Order order = Order::AdvanceThenApply;
    // Advances by the fixed step length instead of the frame's scaled time, so it runs while paused.
    bool isFixed = false;
    // Apply-then-advance only: whether the first step writes the start and needs a live target
    // (otherwise it only waits), and whether t landing exactly on 1 is still written.
    bool writesStart = true;
    bool isEndStrict = false;
};
constexpr Steps ADVANCE_THEN_APPLY{};
constexpr Steps FIXED_STEP{.isFixed = true};
constexpr Steps APPLY_THEN_ADVANCE{.order = Steps::Order::ApplyThenAdvance};
constexpr Steps APPLY_THEN_ADVANCE_TO_PAST_END{.order = Steps::Order::ApplyThenAdvance, .isEndStrict = true};
constexpr Steps WAIT_THEN_ADVANCE{.order = Steps::Order::ApplyThenAdvance, .writesStart = false};

// A live target.
struct IsLive {
    template <typename T> bool operator()(const Ref<T>& target) const { return static_cast<bool>(target); }
};
// A live object that still carries its sprite.
struct HasSprite {
    bool operator()(const Ref<GameObject>& object) const { return object && object->GetComponent<SpriteRenderer>(); }
};
// For changes that start from wherever the target is at each step.
struct Current {};
constexpr auto FROM_CURRENT = [](auto&) { return Current{}; };

// The one timed loop under every action. `begin(target)` runs once, when the tween starts on a live
// target, and returns what every step starts from; `apply(target, from, t)` writes the value for
// the eased t. The tween ends at the step after `isAlive(target)` turns false.
template <Steps STEPS = ADVANCE_THEN_APPLY, typename Ease = Linear, typename T, typename Begin, typename Apply,
          typename Alive = IsLive>
Task Tween(Ref<T> target, float duration, Begin begin, Apply apply, Alive isAlive = {}) {
    const float& clock = STEPS.isFixed ? Time::fixedDeltaTime : Time::deltaTime;
    float t = 0;
    if constexpr (STEPS.order == Steps::Order::AdvanceThenApply) {
        if (!isAlive(target)) co_return;
        const auto from = begin(*target);
        while (true) {
            t += Actions::Advance(clock, duration);
            apply(*target, from, Ease{}(t));
            co_await NextFrame();
            if (t >= 1 || !isAlive(target)) co_return;
        }
    } else {
        decltype(begin(*target)) from{};
        if constexpr (STEPS.writesStart) {
            if (!isAlive(target)) co_return;
            from = begin(*target);
            apply(*target, from, Ease{}(0));
        }
        co_await NextFrame();
        while (isAlive(target)) {
            t += Actions::Advance(clock, duration);
            if (STEPS.isEndStrict ? t > 1 : t >= 1) co_return;
            apply(*target, from, Ease{}(t));
            co_await NextFrame();
        }
    }
}
} // namespace

Task Actions::Move(Ref<Transform> target, Vector3 position, float duration) {
    return Tween(
        target, duration, [](Transform& move) { return move.LocalPosition(); },
        [position](Transform& move, Vector3 from, float t) { move.SetLocalPosition(Math::Lerp(from, position, t)); });
}

Task Actions::MoveWithFixedTime(Ref<Transform> target, Vector3 position, float duration) {
    return Tween<FIXED_STEP>(
        target, duration, [](Transform& move) { return move.LocalPosition(); },
        [position](Transform& move, Vector3 from, float t) { move.SetLocalPosition(Math::Lerp(from, position, t)); });
}

Task Actions::Move2(Ref<Transform> target, Vector3 position, float duration) {
    return Tween(target, duration, FROM_CURRENT, [position](Transform& move, Current, float t) {
        move.SetLocalPosition(Math::Lerp(move.LocalPosition(), position, t));
    });
}

Task Actions::MoveRigidBody(Ref<Rigidbody> body, Vector3 position, float duration) {
    return Tween(
        body, duration, [](Rigidbody& move) { return move.GetTransform().LocalPosition(); },
        [position](Rigidbody& move, Vector3 from, float t) { move.MovePosition(Math::Lerp(from, position, t)); });
}

Task Actions::ZoomTo(Ref<Transform> target, Vector3 scale, float duration) {
    return Tween(
        target, duration, [](Transform& zoom) { return zoom.LocalScale(); },
        [scale](Transform& zoom, Vector3 from, float t) { zoom.SetLocalScale(Math::Lerp(from, scale, t)); });
}

Task Actions::FadeTo(Ref<GameObject> object, float alpha, float duration) {
    // The sprite is looked up again at every step: the object may have been given another.
    return Tween(
        object, duration, [](GameObject& fade) { return fade.GetComponent<SpriteRenderer>()->color; },
        [alpha](GameObject& fade, Color from, float t) {
            fade.GetComponent<SpriteRenderer>()->color = from.WithAlpha(Math::Lerp(from.a, alpha, t));
        },
        HasSprite{});
}

Task Actions::FadeTo(Ref<ParticleSystem> particles, float alpha, float duration) {
    return Tween<APPLY_THEN_ADVANCE>(
        particles, duration, [](ParticleSystem& fade) { return fade.startColor.a; },
        [alpha](ParticleSystem& fade, float from, float t) {
            fade.startColor = Color(1, 1, 1, Math::Lerp(from, alpha, t));
        });
}

Task Actions::FadeTo(Ref<Text> text, float alpha, float duration) {
    return Tween<APPLY_THEN_ADVANCE>(
        text, duration, [](Text& fade) { return fade.color.a; },
        [alpha](Text& fade, float from, float t) { fade.color = fade.color.WithAlpha(Math::Lerp(from, alpha, t)); });
}

Task Actions::FadeTo(Ref<SpriteRenderer> sprite, float alpha, float duration) {
    return Tween<APPLY_THEN_ADVANCE>(
        sprite, duration, [](SpriteRenderer& fade) { return fade.color; },
        [alpha](SpriteRenderer& fade, Color from, float t) {
            fade.color = Color::Lerp(from, from.WithAlpha(alpha), Math::Clamp01(t));
        });
}

Task Actions::FadeTo(Ref<Image> image, float alpha, float duration) {
    return Tween<APPLY_THEN_ADVANCE_TO_PAST_END>(
        image, duration, [](Image& fade) { return fade.color; },
        [alpha](Image& fade, Color from, float t) {
            fade.color = Color::Lerp(from, from.WithAlpha(alpha), Math::Clamp01(t));
        });
}

Task Actions::ChangeColor(Ref<Image> image, Color color, float duration) {
    return Tween(image, duration, FROM_CURRENT, [color](Image& tint, Current, float t) {
        tint.color = Color::Lerp(tint.color, color, Math::Clamp01(t));
    });
}

Task Actions::ChangeColor(Ref<GameObject> object, Color color, float duration) {
    return Tween<WAIT_THEN_ADVANCE>(
        object, duration, FROM_CURRENT,
        [color](GameObject& tint, Current, float t) {
            auto* sprite = tint.GetComponent<SpriteRenderer>();
            sprite->color = Color::Lerp(sprite->color, color, Math::Clamp01(t));
        },
        HasSprite{});
}

Task Actions::RotateTo(Ref<Transform> target, Vector3 eulerAngles, float duration) {
    const Quaternion end = Math::Euler(eulerAngles);
    return Tween(target, duration, FROM_CURRENT, [end](Transform& turn, Current, float t) {
        turn.SetLocalRotation(Math::Slerp(turn.LocalRotation(), end, t));
    });
}

Task Actions::RotateTo(Ref<Transform> target, Quaternion rotation, float duration) {
    return Tween(
        target, duration, [](Transform& turn) { return turn.Rotation(); },
        [rotation](Transform& turn, Quaternion from, float t) { turn.SetRotation(Math::Slerp(from, rotation, t)); });
}

Task Actions::RotateBy(Ref<Transform> target, Vector3 amount, float duration) {
    // The quaternion's own x, y and z read as Euler angles: identity turns by exactly the amount.
    auto begin = [amount](Transform& turn) {
        const Quaternion start = turn.Rotation();
        return std::pair{start, Math::Euler(Vector3(start.x, start.y, start.z) + amount)};
    };
    return Tween(target, duration, begin, [](Transform& turn, std::pair<Quaternion, Quaternion> ends, float t) {
        turn.SetRotation(Math::Slerp(ends.first, ends.second, t));
    });
}

Task Actions::RotateAlways(Ref<Transform> target, Vector3 axis, float speed) {
    while (target) {
        target->Rotate(axis, speed * Time::deltaTime);
        co_await NextFrame();
    }
}

Task Actions::DoShake(Ref<Transform> target, float duration, float magnitude, float shakingSpeed) {
    if (!target) co_return;
    float elapsed = 0;
    Vector3 rest = target->LocalPosition();
    float randomStart = Random::Range(-1000.0f, 1000.0f);
    while (elapsed < duration) {
        elapsed += Time::deltaTime;
        float p = elapsed / duration;
        // Full strength for the first half, falling to nothing over the second.
        float damper = 1 - Math::Clamp01(2 * p - 1);
        double a = randomStart + shakingSpeed * p;
        float x = (2 * Noise::Get(a, 0, 0) - 1) * magnitude * damper;
        float y = (2 * Noise::Get(0, a, 0) - 1) * magnitude * damper;
        target->SetLocalPosition({x, y, rest.z});
        co_await NextFrame();
        if (!target) co_return;
    }
    target->SetLocalPosition(Math::Lerp(target->LocalPosition(), rest, Math::Clamp01(duration)));
    co_await NextFrame();
}

void Actions::RotateAgainstTarget(Transform& object, const Transform& target) {
    Quaternion look = Math::LookRotation(object.Position() + target.Position(), Vector3(0, 0, 1));
    Quaternion flat(look.w, 0, 0, look.z);
    float length = glm::length(flat);
    flat = length > 0 ? flat / length : Math::Identity();
    object.SetRotation(Math::Slerp(object.Rotation(), flat, 8 * Time::deltaTime));
}
