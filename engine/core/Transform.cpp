#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/Lanes.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

Quaternion Transform::Load(const StoredRotation& stored) {
    return Quaternion(stored.w, stored.x, stored.y, stored.z);
}

Transform::StoredRotation Transform::Store(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vector3 Transform::LocalEulerAngles() const {
    return Math::EulerAngles(Load(localRotation));
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

Vector3 Transform::EulerAngles() const {
    return Math::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Math::Euler(degrees));
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}

void Transform::Refresh(std::uint8_t parts) const {
    if (parent) {
        if (parent->staleParts) parent->Refresh(parent->staleParts);
        // The position walks the chain point by point rather than composing the parents' world
        // values, so it rounds exactly as TransformPoint does.
        if (parts & STALE_POSITION) worldPosition = parent->TransformPoint(localPosition);
        if (parts & STALE_ROTATION)
            worldRotation = Store(Math::Compose(Load(parent->worldRotation), Load(localRotation)));
        if (parts & STALE_SCALE) worldScale = parent->worldScale * localScale;
    } else {
        if (parts & STALE_POSITION) worldPosition = localPosition;
        if (parts & STALE_ROTATION) worldRotation = localRotation;
        if (parts & STALE_SCALE) worldScale = localScale;
    }
    staleParts = static_cast<std::uint8_t>(staleParts & ~parts);
}

// Kept out of line: inlined, its walk would weigh on every setter's quick return.
[[gnu::noinline]] void Transform::MarkChildrenStale() {
    for (Transform* child : children)
        child->MarkStale(STALE_ALL);
}

void Transform::MarkSubtreeStale() {
    staleParts = STALE_ALL;
    ++worldStamp;
    MarkChildrenStale();
}

[[gnu::noinline]] void Transform::SetPositionByWalk(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotationUnderParent(const Quaternion& rotation) {
    SetLocalRotation(glm::normalize(glm::inverse(parent->Rotation()) * rotation));
}

Lanes Transform::KeepTurn(const Vector3& axis, float degrees) {
    // A spin that speeds up or slows down keeps its axis: only a new one is normalised and kept.
    if (!Math::SameBits(axis, turnAxis)) {
        turnAxis = axis;
        // A unit axis normalises to itself exactly, so the common case skips the square root.
        const Vector3 unit = glm::dot(axis, axis) == 1 ? axis : glm::normalize(axis);
        turnUnit = {unit.x, unit.y, unit.z, 1};
    }
    turnDegrees = degrees;
    // glm::angleAxis step by step: the unit axis times the sine, and the cosine times 1, which is the
    // cosine itself. The turn goes back in lanes rather than read back from where it is kept, which
    // would wait for the store.
    const float half = glm::radians(degrees) * 0.5f;
    const float sine = std::sin(half), cosine = std::cos(half);
    const Lanes by = LoadLanes(&turnUnit.x) * Lanes{sine, sine, sine, cosine};
    turn = BitCast<StoredRotation>(by);
    return by;
}

Lanes Transform::Normalized(Lanes rotation) {
    const Quaternion normal = glm::normalize(Quaternion(rotation[3], rotation[0], rotation[1], rotation[2]));
    return Lanes{normal.x, normal.y, normal.z, normal.w};
}

Vector3 Transform::ToParent(const Vector3& local) const {
    // Scaling a finite point by exactly 1 and turning it by the identity change no bit of it, so
    // an unturned, unscaled transform only adds its position (what the general line computes).
    if (form == UNTURNED_AND_UNSCALED && Math::IsPlain(local)) return localPosition + local;
    return localPosition + Math::Turn(Load(localRotation), localScale * local);
}

Vector3 Transform::FromParent(const Vector3& inParent) const {
    const Vector3 offset = inParent - localPosition;
    Vector3 unrotated;
    // The inverse of an unturned rotation is unturned too: the same skip as Math::Turn's, without
    // making the inverse.
    if ((form & UNTURNED) && Math::IsPlain(offset)) {
        unrotated = offset;
    } else {
        if (isInverseStale) {
            inverseLocalRotation = Store(glm::inverse(Load(localRotation)));
            isInverseStale = false;
        }
        unrotated = Math::Turn(Load(inverseLocalRotation), offset);
    }
    // v / 1 is v: an unscaled transform skips the divisions.
    if (form & UNSCALED) return unrotated;
    auto safeDivide = [](float v, float s) { return s == 1 ? v : s != 0 ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 point = local;
    for (const Transform* t = this; t; t = t->parent)
        point = t->ToParent(point);
    return point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // From the root down; chains deeper than the list (none in this game) take the recursion.
    constexpr int MOST_LISTED = 8;
    const Transform* chain[MOST_LISTED];
    int depth = 0;
    for (const Transform* t = this; t; t = t->parent) {
        if (depth == MOST_LISTED) return FromParent(parent->InverseTransformPoint(world));
        chain[depth++] = t;
    }
    Vector3 point = world;
    while (depth > 0)
        point = chain[--depth]->FromParent(point);
    return point;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;
    const Vector3 keptPosition = Position();
    const Quaternion keptRotation = Rotation();
    const Vector3 keptScale = LossyScale();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkSubtreeStale();
    if (worldPositionStays) {
        SetPosition(keptPosition);
        SetRotation(keptRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        auto safeDivide = [](float v, float s) { return s != 0 ? v / s : v; };
        SetLocalScale({safeDivide(keptScale.x, parentScale.x), safeDivide(keptScale.y, parentScale.y),
                       safeDivide(keptScale.z, parentScale.z)});
    }
    owner->OnParentChanged();
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children)
        if (child->owner->name == name) return child;
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::Unlink() {
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent = nullptr;
    for (Transform* child : children) {
        child->parent = nullptr;
        child->MarkSubtreeStale();
    }
    children.clear();
    staleParts = STALE_ALL;
    ++worldStamp;
}
