#pragma once
// Lays out the interface canvases, finds what is under a screen point and turns pointer presses
// and releases into button clicks. Canvas units: 720 x 1280 with origin bottom-left, scaled
// uniformly to the play area.

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class World;
class Canvas;
class Button;
class RectTransform;

class UISystem {
public:
    // A 2D affine map: p' = m * p + t.
    struct Affine {
        glm::mat2 m{1.0f};
        Vector2 t{0, 0};
        Vector2 Apply(const Vector2& p) const { return m * p + t; }
    };
    // An element's place: its own frame (origin at its pivot) to canvas units, size and pivot.
    struct Frame {
        Affine affine;
        Vector2 size;
        Vector2 pivot;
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

    // What layout reads on an element, found in one pass over its components (the first of each).
    struct Parts {
        const Canvas* canvas = nullptr;
        const RectTransform* rect = nullptr;
        const Button* button = nullptr;
    };
    static Parts PartsOf(const GameObject& object);

    // The frame of a canvas, and of an element from its parent's.
    static Frame CanvasFrame();
    static Frame ChildFrame(const GameObject& object, const Frame& parent) {
        return ChildFrame(object, PartsOf(object), parent);
    }
    static Frame ChildFrame(const GameObject& object, const Parts& parts, const Frame& parent);
    // The frame's corners in pixels (bottom-left, bottom-right, top-right, top-left).
    static void Corners(const Frame& frame, float scale, Vector2 out[4]);
    // Visits the active elements below and including object, parents first, with their parts and
    // frames: visit(object, parts, frame).
    template <typename Visit> static void Walk(const GameObject& object, const Frame& parent, Visit& visit) {
        if (!object.ActiveInHierarchy()) return;
        const Parts parts = PartsOf(object);
        const Frame frame = ChildFrame(object, parts, parent);
        visit(object, parts, frame);
        for (Transform* child : object.transform.Children())
            Walk(child->GetGameObject(), frame, visit);
    }
    // The active root canvases by sorting order, creation order within one.
    static void CollectCanvases(const World& world, std::vector<GameObject*>& out);

    // Every canvas attached in this world registers here, so finding them reads no other object.
    void AddCanvas(Canvas& canvas) { canvasList.push_back(&canvas); }
    void RemoveCanvas(Canvas& canvas);

    // Every raycast target under the point, topmost first.
    void Raycast(const World& world, const Vector2& screen, std::vector<GameObject*>& hits);
    // The topmost raycast target under the point, or nullptr.
    GameObject* TopmostUnder(const World& world, const Vector2& screen);
    // Drags scroll areas, then presses and clicks buttons, from this frame's pointer input.
    void ProcessPointer(World& world);
    // Lets go of the pressed button without a click (a drag took the press over).
    void CancelPress();

private:
    std::vector<Canvas*> canvasList;
    Ref<Button> pressedButton;
    std::vector<GameObject*> canvases;
    std::vector<GameObject*> pointerHits;
};
