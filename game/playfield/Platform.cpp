#include "game/playfield/Platform.h"

#include <cstdint>

#include "engine/base/BitCast.h"
#include "engine/base/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Time.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Player.h"

bool Platform::Blend::IsFor(const Quaternion& a, const Quaternion& b, float t) const {
    return &b == to && Math::SameBits(a, from) && Math::SameBits(t, factor);
}

void Platform::Awake() {
    if (!Instance) Instance = this;
}

void Platform::Update() {
    float targetAngle = 0;
    playerMoveDirection = 0;
    // A finger lifted while paused or on a menu still counts, so after a resume the platform
    // tilts only for a finger that is really down.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) touchStarted = false;
    if (GlobalData::IsPlaying()) {
        if (Input::GetMouseButtonDown(0) && Camera::main) {
            const Vector2 pointer = Input::MousePosition();
            touchStarted = true;
            touchPosition = Camera::main->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        }
        // A release wins over a press in the same frame.
        if (Input::GetMouseButtonUp(0)) {
            touchStarted = false;
        } else if (touchStarted) {
            // The side is where the finger went down; the centre line counts as left.
            const bool isRight = touchPosition.x > 0;
            playerMoveDirection = isRight ? 1 : -1;
            targetAngle = isRight ? -TILT_ANGLE : TILT_ANGLE;
        } else if (const int axis = Input::HorizontalAxis(); axis != 0) {
            // Left/Right, A/D and a pad's stick or d-pad tilt like a finger on that side, in play only.
            playerMoveDirection = axis;
            targetAngle = axis > 0 ? -TILT_ANGLE : TILT_ANGLE;
        }
    }

    rotationAngle.z = targetAngle;
    Transform& own = GetTransform();
    const Quaternion& target = targetAngle > 0 ? tiltLeft : targetAngle < 0 ? tiltRight : level;
    // A level platform at rest blends to where it is, frame after frame: the same inputs give the
    // same tilt without blending again.
    const Quaternion from = own.Rotation();
    const float blend = Time::deltaTime / rotateDuration;
    if (!tilt.IsFor(from, target, blend)) tilt = {from, &target, blend, Math::Slerp(from, target, blend)};
    own.SetRotation(tilt.result);

    Transform* slider = player.Get();
    if (!slider) return;
    // Along the box's own axes, so the slide follows the tilt. A turned step of +0 is +0, which
    // leaves a plain position as it is: a box standing still keeps its place without the product.
    const Vector3 step{static_cast<float>(playerMoveDirection) * moveSpeed * Time::deltaTime, 0, 0};
    const Vector3 standing = slider->LocalPosition();
    const Quaternion along = slider->LocalRotation();
    if (BitCast<std::uint32_t>(step.x) != 0 || !Math::IsPlain(standing) || !Math::IsPlain(along))
        slider->SetLocalPosition(standing + along * step);

    const float x = slider->Position().x;
    Player* box = Player::Instance.Get();
    if (!box) return;
    if (!GlobalData::isGameOver && x > CameraService::screenWidth) {
        box->DestroyPlayer(RunRecord::Death::Edge);
        return;
    }
    if (x < -CameraService::screenWidth) box->DestroyPlayer(RunRecord::Death::Edge);
}
