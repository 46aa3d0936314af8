#include "game/toolkit/FPSHandler.h"

#include "engine/Engine.h"

void FPSHandler::Awake() {
    Application::SetTargetFrameRate(fps);
}
