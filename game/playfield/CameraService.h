#pragma once
// Gives the rest of the play field the screen's extent in world units: the world x of the right
// edge and the world y of the top edge, taken from the main camera when the scene begins. The
// camera is centred on world x = 0, so the field spans -screenWidth..+screenWidth.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Camera;

class CameraService : public Behaviour {
public:
    static inline ProcessWide<Ref<CameraService>> Instance;
    // The scene's main camera, taken when the service registers.
    static inline ProcessWide<Ref<Camera>> mainCamera;
    // World x of the screen's right edge.
    static inline ProcessWide<float> screenWidth = 0;
    // World y of the screen's top edge.
    static inline ProcessWide<float> screenHeight = 0;

    void Awake() override;
    void Start() override;
};
