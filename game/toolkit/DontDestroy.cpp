#include "game/toolkit/DontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void DontDestroy::Awake() {
    if (Instance) {
        GetGameObject().GetWorld().Destroy(GetGameObject());
        // Returning here keeps a duplicate from replacing Instance or being marked to survive
        // loads.
        return;
    }
    Instance = this;
    GetGameObject().DontDestroyOnLoad();
}
