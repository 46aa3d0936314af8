#include "game/toolkit/DontDestroy.h"

#include "engine/Engine.h"

void DontDestroy::Awake() {
    if (Instance) {
        GetGameObject().GetEngine().Destroy(GetGameObject());
        return;
    }
    Instance = this;
    GetGameObject().DontDestroyOnLoad();
}
