#include "content/Game.h"

#include "content/PlayfieldContent.h"
#include "content/Scene0.h"
#include "content/SceneValues.h"
#include "content/art/FallingArt.h"
#include "content/art/PlayfieldArt.h"
#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "engine/render/Pictures.h"
#include "engine/runtime/Engine.h"

namespace Game {
namespace {
// The art is drawn once per process and shared by every engine (tests make many).
const Pictures& GeneratedArt() {
    static const Pictures art = [] {
        Pictures pictures;
        PlayfieldArt::Generate(pictures, SceneValues::PLATFORM_WIDTH, SceneValues::PLATFORM_THICKNESS);
        FallingArt::Generate(pictures);
        UiArt::Generate(pictures);
        RewardArt::Generate(pictures);
        return pictures;
    }();
    return art;
}
} // namespace

void Register(Engine& engine) {
    engine.GetPictures().AddAll(GeneratedArt());
    PlayfieldContent::Register(engine);
    engine.RegisterScene(0, BuildScene0);
}

void Start(Engine& engine) {
    Register(engine);
    engine.LoadSceneNow(0);
}
} // namespace Game
