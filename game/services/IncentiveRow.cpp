/*
 * Puts the row's content at START_X on each activation and glides it to the local origin in 0.3
 * seconds.
 */
#include "game/services/IncentiveRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/Actions.h"

void IncentiveRow::OnEnable() {
    if (!childParent) return;
    Transform& content = childParent->transform;
    Vector3 start = content.LocalPosition();
    start.x = START_X;
    content.SetLocalPosition(start);
    StartTask(Actions::Move(&content, {0, 0, 0}, SLIDE_TIME));
}
