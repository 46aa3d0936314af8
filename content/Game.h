#pragma once
// The game's content as the shell sees it: art and sounds made at start-up and scene 0.

class Engine;

namespace Game {
// Generates the pictures and sounds and registers scene 0 with the engine (does not load it).
void Register(Engine& engine);
// Register, then load scene 0.
void Start(Engine& engine);
// Lets go of the process's shared copy of the generated art; engines that took it keep their own references. A
// window calls it once its engine has the art, so that pictures dropped after upload are really freed. A later
// Register draws the art again.
void ReleaseSharedArt();
} // namespace Game
