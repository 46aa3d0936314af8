/*
 * Slides two hints in and out with coroutines. OnEnable starts ShowHints, which normally ends by
 * running HideHints; Update cuts it short when the run is over. Both paths set isLeaving first, so
 * only one of them starts the exit.
 */
#include "game/screens/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/GlobalData.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float OFF_SCREEN_X = 400;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float SHOWN_SECONDS = 5.0f;
} // namespace

void Tutorial::OnEnable() {
    isLeaving = false;
    showing = StartTask(ShowHints());
}

void Tutorial::Update() {
    // The hints must not stay over the end of a run; the panel they live in lingers for the game-over wait.
    if (!GlobalData::isGameOver || isLeaving) return;
    isLeaving = true;
    // Stopped first, or ShowHints would wake from its wait and start a second exit.
    showing.Stop();
    StartTask(HideHints());
}

Task Tutorial::ShowHints() {
    if (!left || !right) co_return;
    Ref<Transform> leftHint = &left->transform;
    Ref<Transform> rightHint = &right->transform;
    leftHint->SetLocalPosition({-OFF_SCREEN_X, 0, 0});
    rightHint->SetLocalPosition({OFF_SCREEN_X, 0, 0});
    StartTask(Actions::Move(leftHint, {0, 0, 0}, SLIDE_SECONDS));
    StartTask(Actions::Move(rightHint, {0, 0, 0}, SLIDE_SECONDS));

    // The slides above are not awaited, so the five seconds include their 0.2 s and the hints rest
    // for about 4.8 s.
    co_await Seconds(SHOWN_SECONDS);

    isLeaving = true;
    Task hide = HideHints();
    co_await hide;
}

Task Tutorial::HideHints() {
    if (!left || !right) co_return;
    StartTask(Actions::Move(Ref<Transform>(&left->transform), {-OFF_SCREEN_X, 0, 0}, SLIDE_SECONDS));
    Task rightOut = Actions::Move(Ref<Transform>(&right->transform), {OFF_SCREEN_X, 0, 0}, SLIDE_SECONDS);
    // Both slides take the same time, so waiting for the right one covers the left before the
    // panel is switched off.
    co_await rightOut;
    GetGameObject().SetActive(false);
}
