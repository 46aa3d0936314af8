#pragma once
// A picture in world space, size in world units at unit scale, centred on its object, and the
// list of them that the draw list reads.

#include <cstddef>
#include <memory>
#include <vector>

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

protected:
    // The world's sprite list holds the sprite while its object is active in the hierarchy, so
    // drawing reads neither other objects nor pooled ones.
    void OnAttach(World& world) override;
    void OnDetach(World& world) override;
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;

private:
    friend class SpriteRenderers;
    static constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);
    std::size_t listIndex = NOT_LISTED;
};

// The sprites of one world whose objects are active in the hierarchy, enabled or not, in no
// particular order: the draw list sorts what it draws by keys of its own. Room for every attached
// sprite is kept, so activating pooled ones never allocates.
class SpriteRenderers {
public:
    void Attach(SpriteRenderer& sprite);
    void Detach(SpriteRenderer& sprite);
    // Lists the sprite while its object is active in the hierarchy.
    void SetActive(SpriteRenderer& sprite, bool isActive);
    const std::vector<SpriteRenderer*>& Active() const { return sprites; }
    std::size_t AttachedCount() const { return attached; }

private:
    std::vector<SpriteRenderer*> sprites;
    std::size_t attached = 0;
};
