/*
 * Assembles overlays from engine objects and keeps no state of its own. Build makes the canvas
 * with its backdrop layer; Panel, Label and Button then hang further objects under whatever parent
 * they are given, and Button is itself a Panel with a Label as its child. Build returns the layer
 * but deactivates the canvas above it, so showing the overlay means activating the layer's parent.
 */
#include "platform/ServiceOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ServiceOverlay {
namespace {
constexpr float BUTTON_RADIUS = 36;
constexpr int BUTTON_FONT = 38;
} // namespace

GameObject& Build(Engine& engine, const std::string& canvasName, const std::string& layerName, Color backdrop) {
    GameObject& canvas = engine.CreateObject(canvasName);
    canvas.DontDestroyOnLoad();
    canvas.AddComponent<Canvas>().sortingOrder = CANVAS_ORDER;
    GameObject& layer = engine.CreateObject(layerName, &canvas.transform);
    auto& rect = layer.AddComponent<RectTransform>();
    // Anchored to opposite corners with no extra size, the layer takes the canvas's full size,
    // whatever that is.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    Image& image = layer.AddComponent<Image>();
    image.color = backdrop;
    image.raycastTarget = true;
    canvas.SetActive(false);
    return layer;
}

GameObject& Panel(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, Color color,
                  float cornerRadius) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>().sizeDelta = size;
    object.transform.SetLocalPosition({offset.x, offset.y, 0});
    Image& image = object.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return object;
}

Text& Label(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string text,
            int fontSize, Color color, bool isBold) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>().sizeDelta = size;
    object.transform.SetLocalPosition({offset.x, offset.y, 0});
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = isBold;
    return label;
}

GameObject& Button(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string label,
                   Color color, std::function<void()> onClick) {
    GameObject& object = Panel(engine, std::move(name), parent, offset, size, color, BUTTON_RADIUS);
    // The leading :: picks the engine's component class; inside this namespace plain Button names
    // this function.
    object.AddComponent<::Button>().onClick = std::move(onClick);
    // The label hangs under the button and gets its full size, so it follows the button and has
    // the whole face for its text.
    Label(engine, "label", &object.transform, {0, 2}, size, std::move(label), BUTTON_FONT, Color::White());
    return object;
}
} // namespace ServiceOverlay
