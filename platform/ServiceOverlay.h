#pragma once
// Building blocks for the full-screen overlays that the desktop stand-ins of outside services put
// over the game (the rewarded break, the consent form). They draw with plain colours, so they need
// none of the game's art, and sit on a canvas above every canvas of the game.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

class Engine;
class GameObject;
class Text;
class Transform;

namespace ServiceOverlay {
// Above the game's menus, dialogs and loading overlay.
constexpr int CANVAS_ORDER = 1000;

// A canvas that survives scene loads, holding one full-screen layer named `layerName` whose
// backdrop takes every pointer event, so nothing below it can be pressed. Returns the layer; the
// canvas starts inactive.
GameObject& Build(Engine& engine, const std::string& canvasName, const std::string& layerName, Color backdrop);
// A rounded plain-colour rectangle centred at offset from its parent's centre (canvas units).
GameObject& Panel(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, Color color,
                  float cornerRadius);
Text& Label(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string text,
            int fontSize, Color color, bool isBold = true);
// A rounded button with a centred label.
GameObject& Button(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string label,
                   Color color, std::function<void()> onClick);
} // namespace ServiceOverlay
