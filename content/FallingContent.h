#pragma once
// The falling side of scene 0: the spawner with its templates (two blocks, an unused slot, the
// coin, the three pickups) and block palette, the object pool, the power-up manager with the
// bullet emitter and bullet templates, and the slow-motion tint on its own canvas under the menus.
// Objects carry the names of the fields that hold them: "EnemyManager", "PowerUpManager",
// "slowMotionPanel", ...

class Engine;

// Draws the falling pictures (once per engine) and builds the falling side into the scene being loaded.
void BuildFalling(Engine& engine);
