/*
 * Applies fps once, in Awake; changing the field later does nothing by itself.
 */
#include "game/toolkit/FPSHandler.h"

#include "engine/services/Application.h"

void FPSHandler::Awake() {
    Application::SetTargetFrameRate(fps);
}
