#include "game/toolkit/Actions.h"

#include <limits>

#include "engine/services/Random.h"
#include "engine/tasks/Time.h"
#include "game/toolkit/Noise.h"

float Actions::Advance(float delta, float duration) {
    // 0 / 0 would be NaN while paused; a zero duration is done at the first step either way.
    if (duration == 0) return std::numeric_limits<float>::infinity();
    return delta / duration;
}

Task Actions::Move(Ref<Transform> target, Vector3 position, float duration) {
    if (!target) co_return;
    Vector3 start = target->LocalPosition();
    float t = 0;
    while (true) {
        t += Advance(Time::deltaTime, duration);
        target->SetLocalPosition(Math::Lerp(start, position, t));
        co_await NextFrame();
        if (t >= 1 || !target) co_return;
    }
}

Task Actions::MoveWithFixedTime(Ref<Transform> target, Vector3 position, float duration) {
    if (!target) co_return;
    Vector3 start = target->LocalPosition();
    float t = 0;
    while (true) {
        t += Advance(Time::fixedDeltaTime, duration);
        target->SetLocalPosition(Math::Lerp(start, position, t));
        co_await NextFrame();
        if (t >= 1 || !target) co_return;
    }
}

Task Actions::Move2(Ref<Transform> target, Vector3 position, float duration) {
    float t = 0;
    while (target) {
        t += Advance(Time::deltaTime, duration);
        target->SetLocalPosition(Math::Lerp(target->LocalPosition(), position, t));
        co_await NextFrame();
        if (t >= 1) co_return;
    }
}

Task Actions::MoveRigidBody(Ref<Rigidbody> body, Vector3 position, float duration) {
    if (!body) co_return;
    Vector3 start = body->GetTransform().LocalPosition();
    float t = 0;
    while (true) {
        t += Advance(Time::deltaTime, duration);
        body->MovePosition(Math::Lerp(start, position, t));
        co_await NextFrame();
        if (t >= 1 || !body) co_return;
    }
}

Task Actions::ZoomTo(Ref<Transform> target, Vector3 scale, float duration) {
    if (!target) co_return;
    Vector3 start = target->LocalScale();
    float t = 0;
    while (true) {
        t += Advance(Time::deltaTime, duration);
        target->SetLocalScale(Math::Lerp(start, scale, t));
        co_await NextFrame();
        if (t >= 1 || !target) co_return;
    }
}

Task Actions::FadeTo(Ref<GameObject> object, float alpha, float duration) {
    if (!object) co_return;
    auto* first = object->GetComponent<SpriteRenderer>();
    if (!first) co_return;
    Color start = first->color;
    float t = 0;
    while (true) {
        t += Advance(Time::deltaTime, duration);
        auto* sprite = object->GetComponent<SpriteRenderer>();
        if (!sprite) co_return;
        sprite->color = start.WithAlpha(Math::Lerp(start.a, alpha, t));
        co_await NextFrame();
        if (t >= 1 || !object) co_return;
    }
}

Task Actions::FadeTo(Ref<ParticleSystem> particles, float alpha, float duration) {
    if (!particles) co_return;
    float start = particles->startColor.a;
    float t = 0;
    particles->startColor = Color(1, 1, 1, start);
    co_await NextFrame();
    while (particles) {
        t += Advance(Time::deltaTime, duration);
        if (t >= 1) co_return;
        particles->startColor = Color(1, 1, 1, Math::Lerp(start, alpha, t));
        co_await NextFrame();
    }
}

Task Actions::FadeTo(Ref<Text> text, float alpha, float duration) {
    if (!text) co_return;
    float start = text->color.a;
    float t = 0;
    text->color.a = start;
    co_await NextFrame();
    while (text) {
        t += Advance(Time::deltaTime, duration);
        if (t >= 1) co_return;
        text->color = text->color.WithAlpha(Math::Lerp(start, alpha, t));
        co_await NextFrame();
    }
}

Task Actions::FadeTo(Ref<SpriteRenderer> sprite, float alpha, float duration) {
    if (!sprite) co_return;
    Color start = sprite->color;
    Color end = start.WithAlpha(alpha);
    float t = 0;
    sprite->color = start;
    co_await NextFrame();
    while (sprite) {
        t += Advance(Time::deltaTime, duration);
        if (t >= 1) co_return;
        sprite->color = Color::Lerp(start, end, Math::Clamp01(t));
        co_await NextFrame();
    }
}

Task Actions::FadeTo(Ref<Image> image, float alpha, float duration) {
    if (!image) co_return;
    Color start = image->color;
    Color end = start.WithAlpha(alpha);
    float t = 0;
    image->color = start;
    co_await NextFrame();
    while (image) {
        t += Advance(Time::deltaTime, duration);
        if (t > 1) co_return;
        image->color = Color::Lerp(start, end, Math::Clamp01(t));
        co_await NextFrame();
    }
}

Task Actions::ChangeColor(Ref<Image> image, Color color, float duration) {
    float t = 0;
    while (image) {
        t += Advance(Time::deltaTime, duration);
        image->color = Color::Lerp(image->color, color, Math::Clamp01(t));
        co_await NextFrame();
        if (t >= 1) co_return;
    }
}

Task Actions::ChangeColor(Ref<GameObject> object, Color color, float duration) {
    float t = 0;
    co_await NextFrame();
    while (object) {
        t += Advance(Time::deltaTime, duration);
        if (t >= 1) co_return;
        auto* sprite = object->GetComponent<SpriteRenderer>();
        if (!sprite) co_return;
        sprite->color = Color::Lerp(sprite->color, color, Math::Clamp01(t));
        co_await NextFrame();
    }
}

Task Actions::RotateTo(Ref<Transform> target, Vector3 eulerAngles, float duration) {
    Quaternion end = Math::Euler(eulerAngles);
    float t = 0;
    while (target) {
        t += Advance(Time::deltaTime, duration);
        target->SetLocalRotation(Math::Slerp(target->LocalRotation(), end, t));
        co_await NextFrame();
        if (t >= 1) co_return;
    }
}

Task Actions::RotateTo(Ref<Transform> target, Quaternion rotation, float duration) {
    if (!target) co_return;
    Quaternion start = target->Rotation();
    float t = 0;
    while (true) {
        t += Advance(Time::deltaTime, duration);
        target->SetRotation(Math::Slerp(start, rotation, t));
        co_await NextFrame();
        if (t >= 1 || !target) co_return;
    }
}

Task Actions::RotateBy(Ref<Transform> target, Vector3 amount, float duration) {
    if (!target) co_return;
    Quaternion start = target->Rotation();
    // The quaternion's own x, y and z read as Euler angles: identity turns by exactly the amount.
    Quaternion end = Math::Euler(Vector3(start.x, start.y, start.z) + amount);
    float t = 0;
    while (true) {
        t += Advance(Time::deltaTime, duration);
        target->SetRotation(Math::Slerp(start, end, t));
        co_await NextFrame();
        if (t >= 1 || !target) co_return;
    }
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
