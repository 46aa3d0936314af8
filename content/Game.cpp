/*
 * Prepares an engine for the game and starts scene 0. Register gives the engine the shared art,
 * lets the playfield add its own pictures and templates, and registers the scene's builder; Start
 * then loads the scene. The shared art sits in one function-local optional, filled on first use
 * and emptied by ReleaseSharedArt.
 */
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

#include <optional>

namespace Game {
namespace {
// The art is drawn once per process and shared by every engine (tests make many), until released.
std::optional<Pictures>& SharedArt() {
    static std::optional<Pictures> art;
    return art;
}

// The returned reference is good until ReleaseSharedArt empties the optional, so use it at once
// and do not store it.
const Pictures& GeneratedArt() {
    std::optional<Pictures>& art = SharedArt();
    if (!art) {
        art.emplace();
        PlayfieldArt::Generate(*art, SceneValues::PLATFORM_WIDTH, SceneValues::PLATFORM_THICKNESS);
        FallingArt::Generate(*art);
        UiArt::Generate(*art);
        RewardArt::Generate(*art);
    }
    return *art;
}
} // namespace

void Register(Engine& engine) {
    engine.GetPictures().AddAll(GeneratedArt());
    PlayfieldContent::Register(engine);
    engine.RegisterScene(0, BuildScene0);
}

void ReleaseSharedArt() {
    SharedArt().reset();
}

void Start(Engine& engine) {
    Register(engine);
    engine.LoadSceneNow(0);
}
} // namespace Game
