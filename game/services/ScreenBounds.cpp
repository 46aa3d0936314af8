/*
 * Measures where an object stands on the screen, as a position and a lower and upper corner, in
 * one of two ways. A sprite is projected by the main camera from its world position and scaled
 * size; a UI element goes through its canvas. The sprite test comes first and decides for an
 * object with both. With neither, or a sprite without a main camera, the default Projection is
 * returned.
 */
#include "game/services/ScreenBounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {
Vector2 Flat(const Vector3& point) {
    return {point.x, point.y};
}
} // namespace

ScreenBounds::Projection ScreenBounds::Project(const GameObject& object) {
    Projection projection;
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) {
        const Camera* camera = Camera::main.Get();
        if (!camera) return projection;
        const Transform& transform = object.transform;
        const Vector3 centre = transform.Position();
        const Vector3 scale = transform.LossyScale();
        // Half the scaled size; a mirrored sprite has a negative scale, and abs keeps lower and
        // upper from changing places. Size 2 at scale -3 gives 3.
        const Vector3 extent{std::abs(sprite->size.x * scale.x) / 2, std::abs(sprite->size.y * scale.y) / 2, 0};
        projection.position = Flat(camera->WorldToScreenPoint(centre));
        // Both corners at the lower depth.
        projection.lower = Flat(camera->WorldToScreenPoint(centre - extent));
        projection.upper = Flat(camera->WorldToScreenPoint({centre.x + extent.x, centre.y + extent.y, centre.z}));
        return projection;
    }
    if (object.GetComponent<RectTransform>() && UISystem::CanvasOf(object)) {
        const UISystem::Affine frame = UISystem::ElementToCanvas(object);
        const Vector2 size = UISystem::SizeOf(object);
        const Vector2 pivot = object.GetComponent<RectTransform>()->pivot;
        // Local coordinates start at the pivot: a 100 by 40 element with pivot (0.5, 0.5) runs
        // from (-50, -20) to (50, 20).
        const Vector2 low = -pivot * size;
        const Vector2 high = low + size;
        const Vector2 corners[4] = {frame.Apply(low), frame.Apply({high.x, low.y}), frame.Apply(high),
                                    frame.Apply({low.x, high.y})};
        // A rotated frame can make any corner the outermost one, so the box is grown over all
        // four.
        Vector2 lower = corners[0], upper = corners[0];
        for (const Vector2& corner : corners) {
            lower = glm::min(lower, corner);
            upper = glm::max(upper, corner);
        }
        // frame.t is where the local origin lands, so the position is the element's pivot, which
        // need not be the middle of the box.
        projection.position = UISystem::CanvasToScreen(frame.t);
        projection.lower = UISystem::CanvasToScreen(lower);
        projection.upper = UISystem::CanvasToScreen(upper);
    }
    return projection;
}
