/*
 * Keeps each sprite's index in step with its slot in the world's list, so leaving needs no search.
 * The component hooks find the list through the world and do nothing where there is none; every
 * change of membership goes through SetActive.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void SpriteRenderer::OnAttach(World& world) {
    if (SpriteRenderers* list = world.Find<SpriteRenderers>()) list->Attach(*this);
}

void SpriteRenderer::OnDetach(World& world) {
    if (SpriteRenderers* list = world.Find<SpriteRenderers>()) list->Detach(*this);
}

void SpriteRenderer::OnHierarchyActivated() {
    if (SpriteRenderers* list = GetGameObject().GetWorld().Find<SpriteRenderers>()) list->SetActive(*this, true);
}

void SpriteRenderer::OnHierarchyDeactivated() {
    if (SpriteRenderers* list = GetGameObject().GetWorld().Find<SpriteRenderers>()) list->SetActive(*this, false);
}

void SpriteRenderers::Attach(SpriteRenderer& sprite) {
    attached++;
    // Growth at least doubles: with capacity 4, the fifth attach reserves max(5, 8) = 8.
    if (sprites.capacity() < attached) sprites.reserve(std::max(attached, 2 * sprites.capacity()));
    SetActive(sprite, sprite.GetGameObject().ActiveInHierarchy());
}

void SpriteRenderers::Detach(SpriteRenderer& sprite) {
    SetActive(sprite, false);
    attached--;
}

void SpriteRenderers::SetActive(SpriteRenderer& sprite, bool isActive) {
    const bool isListed = sprite.listIndex != SpriteRenderer::NOT_LISTED;
    if (isActive == isListed) return;
    if (isActive) {
        sprite.listIndex = sprites.size();
        sprites.push_back(&sprite);
        return;
    }
    // The last one takes the leaver's place: order is the draw list's business.
    SpriteRenderer* last = sprites.back();
    // Removing A from [A, B, C] leaves [C, B], with C's index now 0. If the leaver is itself last,
    // these writes change nothing, and its index must be cleared after them.
    sprites[sprite.listIndex] = last;
    last->listIndex = sprite.listIndex;
    sprites.pop_back();
    sprite.listIndex = SpriteRenderer::NOT_LISTED;
}
