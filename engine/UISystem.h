#pragma once
// Lays out the interface canvases, finds what is under a screen point, turns pointer presses and
// releases into button clicks, and builds the frame's draw list. Canvas units: 720 x 1280 with
// origin bottom-left, scaled uniformly to the play area.

#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

class Engine;
class GameObject;
class Transform;
class Canvas;
class Button;

class UISystem {
public:
    // A 2D affine map: p' = m * p + t.
    struct Affine {
        glm::mat2 m{1.0f};
        Vector2 t{0, 0};
        Vector2 Apply(const Vector2& p) const { return m * p + t; }
    };

    // The canvas this object sits under (itself included), or nullptr.
    static Canvas* CanvasOf(const GameObject& object);
    // The element's pivot in canvas units.
    static Vector2 PivotInCanvas(const GameObject& object);
    // Maps the element's own frame (origin at its pivot) to canvas units.
    static Affine ElementToCanvas(const GameObject& object);
    // The element's size in canvas units.
    static Vector2 SizeOf(const GameObject& object);
    // Pixels per canvas unit.
    static float CanvasScale();
    // Canvas units to play-area pixels and back.
    static Vector2 CanvasToScreen(const Vector2& canvas) { return canvas * CanvasScale(); }
    static Vector2 ScreenToCanvas(const Vector2& screen) { return screen / CanvasScale(); }
    // Moves an interface element under another parent where it stands on the canvas now (anchors
    // included, which a transform's world position does not see).
    static void SetParentKeepingPlace(GameObject& element, Transform& parent);
    // The centre of an element in play-area pixels.
    static Vector2 ScreenCentreOf(const GameObject& object);

    // Every raycast target under the point, topmost first.
    static void Raycast(const Engine& engine, const Vector2& screen, std::vector<GameObject*>& hits);
    // Drags scroll areas, then presses and clicks buttons, from this frame's pointer input.
    static void ProcessPointer(Engine& engine);
    // Lets go of the pressed button without a click (a drag took the press over).
    static void CancelPress();
    // Fills the draw list: world sprites and particles, then canvases.
    static void BuildDrawList(const Engine& engine, DrawList& list);

private:
    static void CollectCanvases(const Engine& engine, std::vector<GameObject*>& out);
};
