#include "content/Game.h"

#include "engine/Engine.h"

namespace Game {
void Register(Engine& engine) {
    engine.RegisterScene(0, [](Engine&) {});
}

void Start(Engine& engine) {
    Register(engine);
    engine.LoadSceneNow(0);
}
} // namespace Game
