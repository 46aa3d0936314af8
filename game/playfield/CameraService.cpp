/*
 * Measures the screen's right and top edges in world units: Awake registers a single service and
 * picks a camera, its own object's first and the main one otherwise, and Start lets only that
 * registered service measure.
 */
#include "game/playfield/CameraService.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"

void CameraService::Awake() {
    if (Instance) return;
    Instance = this;
    mainCamera = GetGameObject().GetComponent<Camera>();
    if (!mainCamera) mainCamera = Camera::main;
}

void CameraService::Start() {
    if (Instance.Get() != this || !mainCamera) return;
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    screenWidth = mainCamera->ScreenToWorldPoint({width, 0, 0}).x;
    screenHeight = mainCamera->ScreenToWorldPoint({width, height, 0}).y;
}
