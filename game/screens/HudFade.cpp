/*
 * Remembers the alpha of each graphic under its panel once, then scales those values down after
 * game over and restores them on enabling.
 */
#include "game/screens/HudFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Graphic.h"
#include "game/flow/GlobalData.h"

void HudFade::Awake() {
    std::vector<Graphic*> found;
    GetGameObject().GetComponentsInChildren<Graphic>(found, true);
    graphics.reserve(found.size());
    for (Graphic* graphic : found)
        graphics.push_back({*graphic, graphic->color.a});
}

void HudFade::OnEnable() {
    elapsed = 0;
    for (const Faded& faded : graphics)
        if (Graphic* graphic = faded.graphic.Get()) graphic->color.a = faded.alpha;
}

void HudFade::Update() {
    if (!GlobalData::isGameOver) return;
    if (elapsed >= FADE_SECONDS) return;
    elapsed = std::min(FADE_SECONDS, elapsed + Time::deltaTime);
    // Scaling the remembered alpha, not the current one, keeps the fade linear: halfway, at 0.15
    // s, 0.8 has become 0.4.
    const float left = 1 - elapsed / FADE_SECONDS;
    for (const Faded& faded : graphics)
        if (Graphic* graphic = faded.graphic.Get()) graphic->color.a = faded.alpha * left;
}
