#include "game/screens/Entrance.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {
// Ease-out with a slight overshoot, so the card lands rather than stops.
float EaseOutBack(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    const float u = t - 1;
    return 1 + (OVERSHOOT + 1) * u * u * u + OVERSHOOT * u * u;
}
} // namespace

void Entrance::OnEnable() {
    // The backdrop's resting alpha is what the scene gave it, read once before the first fade changes it.
    if (Image* image = backdrop.Get(); image && backdropAlpha < 0) backdropAlpha = image->color.a;
    StartTask(PopIn());
}

Task Entrance::PopIn() {
    float elapsed = 0;
    while (true) {
        const float t = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
        const float scale = fromScale + (1 - fromScale) * EaseOutBack(t);
        if (GameObject* object = card.Get()) object->transform.SetLocalScale({scale, scale, 1});
        if (Image* image = backdrop.Get()) image->color.a = backdropAlpha * t;
        if (t >= 1) co_return;
        co_await NextFrame();
        elapsed += Time::unscaledDeltaTime;
    }
}
