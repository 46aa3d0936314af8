/*
 * Runs the panel's opening and closing tweens as tasks. The page's zoom and the backdrop's fade
 * share one duration, so both take the same 0.2 seconds.
 */
#include "game/screens/UISettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float BACKDROP_ALPHA = 0.8f;
constexpr float DURATION = 0.2f;
} // namespace

void UISettings::OnEnable() {
    if (!settingPage) return;
    Ref<Transform> page = &settingPage->transform;
    page->SetLocalScale({0, 0, 0});
    StartTask(Actions::ZoomTo(page, {1, 1, 1}, DURATION));
    StartTask(Actions::FadeTo(settingBG, BACKDROP_ALPHA, DURATION));
}

void UISettings::Close() {
    StartTask(Closing());
}

Task UISettings::Closing() {
    if (settingPage) StartTask(Actions::ZoomTo(Ref<Transform>(&settingPage->transform), {0, 0, 0}, DURATION));
    Task fade = Actions::FadeTo(settingBG, 0, DURATION);
    // The zoom started above lasts as long as the fade, so waiting for the fade alone covers both
    // before the panel is deactivated.
    co_await fade;
    GetGameObject().SetActive(false);
}
