#pragma once
// A scroll area on an interface element: dragging the primary pointer over it moves its content.
// A drag starts only once the pointer has moved DRAG_THRESHOLD pixels from where it went down, so a
// tap on a button inside the area still clicks; once it starts, the press no longer clicks. The
// area tells its listeners when a drag starts, on every frame the pointer moves during it, and when
// it ends (release).

#include <vector>

#include "engine/base/Function.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class World;
class UISystem;

class ScrollRect : public Component {
public:
    enum class MovementType { Unrestricted };
    using Listener = std::function<void()>;
    // Pixels the pointer must travel before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 12;

    // The element that moves; its local position is its anchored position.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Unrestricted;

    std::vector<Listener> onBeginDrag, onDrag, onEndDrag;

    bool IsDragging() const { return isDragging; }

    // Starts, moves and ends drags from this frame's pointer input (the engine calls it once a frame,
    // before buttons see the input).
    static void ProcessPointer(World& world, UISystem& ui);

private:
    void MoveContent(const Vector2& screenDelta);
    static void Raise(const std::vector<Listener>& listeners);

    bool isDragging = false;
};
