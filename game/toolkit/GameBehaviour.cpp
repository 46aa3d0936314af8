/*
 * Stateless helpers that behaviours call directly, apart from one hit buffer kept between pointer
 * tests. Both unique draws share one routine that differs only in a factor, and the caller's list
 * is the sole memory of what has been drawn, so clearing that list makes the numbers available
 * again.
 */
#include "game/toolkit/GameBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/services/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Draws until a free number turns up; a range with none free is refused instead of spinning for ever.
int Draw(int maxNum, int factor, std::vector<int>& list) {
    // The search for a free number guarantees that the loop below can end. With maxNum 3 and
    // factor 2 the candidates are 0, 2 and 4; if the list holds 0 and 4, n = 1 finds 2 free, and
    // the loop redraws until it comes up. A maxNum of 0 or less has no candidates and is refused
    // too.
    bool anyFree = false;
    for (int n = 0; n < maxNum && !anyFree; ++n)
        anyFree = !Contains(list, n * factor);
    if (!anyFree) {
        Debug::Log("UniqueRandomNumber: every number below " + std::to_string(maxNum) +
                   " is already in the list; nothing drawn");
        return -1;
    }
    for (;;) {
        const int drawn = Random::Range(0, maxNum) * factor;
        if (Contains(list, drawn)) continue;
        list.push_back(drawn);
        return drawn;
    }
}
} // namespace

std::vector<GameObject*> GameBehaviour::FindObjectsWithTagInChild(const Transform& parent, std::string_view tag) {
    std::vector<GameObject*> found;
    for (Transform* child : parent.Children())
        if (child->GetGameObject().tag == tag) found.push_back(&child->GetGameObject());
    return found;
}

int GameBehaviour::UniqueRandomNumber(int maxNum, std::vector<int>& list) {
    return Draw(maxNum, 1, list);
}

int GameBehaviour::UniqueRandomNumber(int maxNum, int, std::vector<int>& list) {
    return Draw(maxNum, 2, list);
}

Quaternion GameBehaviour::LookAt(const Vector3& current, const Vector3& target) {
    // The x difference comes first, so the angle is measured from +y, clockwise. A target straight
    // to the right gives atan2(1, 0) = 90 degrees, and 90 degrees about -z turns up (+y) to the
    // right (+x).
    const float degrees = std::atan2(target.x - current.x, target.y - current.y) * 180.0f / Math::PI;
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, -1));
}

void GameBehaviour::SetAlphaRendererMode(Material& material) {
    material.SetFloat("_Mode", 2);
    // Each pixel becomes alpha times the new colour plus (1 - alpha) times what is already there:
    // at alpha 0.25, a quarter new and three quarters old.
    material.SetInt("_SrcBlend", Material::SRC_ALPHA);
    material.SetInt("_DstBlend", Material::ONE_MINUS_SRC_ALPHA);
    // Without depth writes a see-through surface does not hide things drawn later behind it.
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.renderQueue = Material::QUEUE_TRANSPARENT;
}

bool GameBehaviour::IsPointerOverUIObject(const Canvas& canvas, const Vector2& screenPosition) {
    static std::vector<GameObject*> hits;
    World& world = World::Current();
    world.Get<UISystem>().Raycast(world, screenPosition, hits);
    const Transform& root = canvas.GetTransform();
    // The raycast is given no canvas, so its hits may belong to others; a hit counts only when it
    // is this canvas's own object or sits below it.
    return std::any_of(hits.begin(), hits.end(), [&](const GameObject* hit) {
        return &hit->transform == &root || hit->transform.IsChildOf(root);
    });
}
