#pragma once
// The player's side of scene 0: the main camera with its service, the sky, the tilting platform
// with the box on it (its shield, death burst and shield burst), the light that follows the box,
// and the objects of the run controller, the score, the wallet and the catalogue. Objects carry
// the names of the fields that hold them: "Player", "sprite", "shield", "destroyParticle", ...

#include "game/economy/NonConsumableProduct.h"

#include <string_view>
#include <vector>

class Engine;

namespace PlayfieldContent {
// The resource path of the characters' templates and textures.
constexpr std::string_view CHARACTER_PATH = "Characters/";
// The coin-priced items: the characters in shop order (the default one first), then levels 1 to 4 of each power.
std::vector<NonConsumableProduct> Catalogue();
// Draws the play field's pictures and registers the character resources (once per engine).
void Register(Engine& engine);
} // namespace PlayfieldContent

// Builds the play field into the scene being loaded.
void BuildPlayfield(Engine& engine);
