#pragma once
// The data of what is drawn: world sprites, the camera, the interface canvas and its widgets.
// Drawing itself belongs to the shell (platform/); these hold only what the game and the timed
// actions read and write.

#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Pictures.h"

// A picture in world space, size in world units at unit scale, centred on its object.
class SpriteRenderer : public Component {
public:
    int picture = Pictures::NONE;
    Vector2 size{1, 1};
    Color color;
    int sortingOrder = 0;
    bool enabled = true;
    // Shared between sprites like a scene asset; none draws blended in the transparent queue.
    std::shared_ptr<Material> material;

    int RenderQueue() const { return material ? material->renderQueue : Material::QUEUE_TRANSPARENT; }
    bool IsBlended() const { return !material || material->IsBlended(); }
};

// The orthographic main camera, centred on its object's x and y.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromHex(0x87CEEB);

    // The camera the game draws with (the last one created).
    static inline Ref<Camera> main;

    // World units per screen height / 2 times the aspect: the world x of the right edge minus the centre.
    float HalfWidth() const;
    // Screen pixels (origin bottom-left) to world; z is kept as the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
};

// Layout of an interface element inside its parent: anchors and pivot in 0..1, size in canvas
// units. The object's local position is the pivot's offset from the anchor point.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
};

// The root of an interface tree: a reference resolution scaled to the play area.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 720;
    static constexpr float REFERENCE_HEIGHT = 1280;
    int sortingOrder = 0;
};

// Anything an interface element draws with a colour.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    bool enabled = true;
};

// A picture, or a plain colour when there is none, optionally with rounded corners.
class Image : public Graphic {
public:
    int picture = Pictures::NONE;
    float cornerRadius = 0;
    bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 40;
    bool bold = true;
    TextAlign align = TextAlign::Center;
};

// A click is a press and a release over the same button; while pressed it draws a little smaller.
class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;
    bool isPressed = false;
    // Whether the keyboard's focus visits it (buttons that act in a run, such as pause, do not).
    bool isFocusable = true;
};
