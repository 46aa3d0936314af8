#include "game/screens/Tutorial.h"

#include "game/toolkit/Actions.h"

void Tutorial::OnEnable() {
    StartTask(ShowHints());
}

Task Tutorial::ShowHints() {
    if (!left || !right) co_return;
    Ref<Transform> leftHint = &left->transform;
    Ref<Transform> rightHint = &right->transform;
    leftHint->SetLocalPosition({-400, 0, 0});
    rightHint->SetLocalPosition({400, 0, 0});
    StartTask(Actions::Move(leftHint, {0, 0, 0}, 0.2f));
    StartTask(Actions::Move(rightHint, {0, 0, 0}, 0.2f));

    co_await Seconds(5.0f);

    StartTask(Actions::Move(leftHint, {-400, 0, 0}, 0.2f));
    Task rightOut = Actions::Move(rightHint, {400, 0, 0}, 0.2f);
    co_await rightOut;
    GetGameObject().SetActive(false);
}
