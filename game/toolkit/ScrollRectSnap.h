#pragma once
// A horizontal carousel: items stand in a row at a fixed step inside a strip; the item nearest the
// middle grows to selectedSize while the others shrink back to 1, and whenever the user is not
// dragging, the strip glides until that item sits in the middle. Subscribers hear when the row has
// been laid out, when the carousel area is pressed, when an item becomes the selected one (once
// per new selection) and, every frame, which items are not selected.

#include <vector>

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/economy/Notification.h"

class GameObject;
class RectTransform;
class Transform;

class ScrollRectSnap : public Behaviour {
public:
    // Glide speeds: the factor per second of the strip's and the scales' linear moves.
    static constexpr float SNAP_SPEED = 10;
    static constexpr float SCALE_SPEED = 20;

    Ref<RectTransform> itemHolderRectTransform;
    Ref<RectTransform> scrollPanel;
    std::vector<Ref<GameObject>> items;
    Vector2 padding{200, 0};
    float selectedSize = 2;
    bool alwaysInFocus = true;
    bool isFocus = true;
    // Each item's horizontal distance from the middle, canvas units, refreshed every frame.
    std::vector<float> distance;
    bool isDragging = false;
    // Spacing of the row in the strip's units, truncated to a whole number.
    int itemDistance = 0;
    int minItemNum = 0;
    Ref<GameObject> lastSelectedItem;

    Notification<> OnInitialized;
    Notification<> OnPanelSelect;
    Notification<GameObject*> OnSelect;
    Notification<GameObject*> OnDeselect;

    // Builds a carousel under the canvas with one instance of every template, in order; the
    // holder's scroll area drags the strip but is not connected to BeginDrag/EndDrag.
    static ScrollRectSnap& Create(const std::vector<Template>& templates, Transform& canvas, Vector3 itemHolderSize);

    void Start() override;
    void Update() override;
    void BeginDrag() { isDragging = true; }
    void EndDrag() { isDragging = false; }

private:
    void CheckFocus();
};
