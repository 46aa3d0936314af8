#include "content/Game.h"

#include "content/PlayfieldContent.h"
#include "content/Scene0.h"
#include "content/art/UiArt.h"
#include "engine/Engine.h"

namespace Game {
void Register(Engine& engine) {
    // Pictures belong to the engine: each engine draws them once, whatever the number of loads.
    PlayfieldContent::Register(engine);
    UiArt::Generate(engine.GetPictures());
    engine.RegisterScene(0, BuildScene0);
}

void Start(Engine& engine) {
    Register(engine);
    engine.LoadSceneNow(0);
}
} // namespace Game
