#pragma once
// Scene 0, the game's only scene: the play field, the falling objects, the interface canvas and the
// sound manager, wired to one another once all of them are built.

class Engine;

// Builds scene 0 into the engine (the recipe registered for index 0).
void BuildScene0(Engine& engine);
