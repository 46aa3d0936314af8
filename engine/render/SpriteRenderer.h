#pragma once
// A picture in world space, size in world units at unit scale, centred on its object.

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PictureId.h"

class SpriteRenderer : public Component {
public:
    int picture = PictureId::NONE;
    Vector2 size{1, 1};
    Color color;
    int sortingOrder = 0;
    bool enabled = true;
    // Shared between sprites like a scene asset; none draws blended in the transparent queue.
    std::shared_ptr<Material> material;

    int RenderQueue() const { return material ? material->renderQueue : Material::QUEUE_TRANSPARENT; }
    bool IsBlended() const { return !material || material->IsBlended(); }
};
