#pragma once
// Where an object is: local position, rotation and scale relative to its parent, and the ordered
// list of its children. World position, rotation and scale are kept from the last time they were
// asked for: a local change marks that value of the object and everything below it stale, and the
// next read recomputes it from the chain of parents, by the same arithmetic as an uncached walk.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/BitCast.h"
#include "engine/base/Lanes.h"
#include "engine/base/Math.h"
#include "engine/base/Vector.h"
#include "engine/core/Object.h"

class GameObject;

class Transform : public Object {
public:
    explicit Transform(GameObject& gameObject) : owner(&gameObject) {}

    GameObject& GetGameObject() const { return *owner; }

    const Vector3& LocalPosition() const { return localPosition; }
    // The rotations are templates only so that this header can name Quaternion without completing
    // it: they are instantiated, inline, where Math.h is included.
    template <typename Q = Quaternion> Q LocalRotation() const {
        return Q(localRotation.w, localRotation.x, localRotation.y, localRotation.z);
    }
    const Vector3& LocalScale() const { return localScale; }
    // Setting the value a transform already has changes nothing below it, so it marks nothing.
    void SetLocalPosition(const Vector3& position) {
        if (Math::SameBits(position, localPosition)) return;
        localPosition = position;
        MarkStale(STALE_POSITION);
    }
    void SetLocalRotation(const Quaternion& rotation) {
        if (Math::SameBits(rotation, LocalRotation())) return;
        ChangeLocalRotation(rotation);
    }
    void SetLocalScale(const Vector3& scale) {
        if (Math::SameBits(scale, localScale)) return;
        localScale = scale;
        constexpr std::uint32_t ONE = 0x3f800000u;
        const bool isUnscaled = BitCast<std::uint32_t>(scale.x) == ONE && BitCast<std::uint32_t>(scale.y) == ONE &&
                                BitCast<std::uint32_t>(scale.z) == ONE;
        form = static_cast<std::uint8_t>(isUnscaled ? form | UNSCALED : form & ~UNSCALED);
        MarkStale(STALE_SCALE);
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const {
        if (staleParts & STALE_POSITION) Refresh(STALE_POSITION);
        return worldPosition;
    }
    template <typename Q = Quaternion> Q Rotation() const {
        if (staleParts & STALE_ROTATION) Refresh(STALE_ROTATION);
        return Q(worldRotation.w, worldRotation.x, worldRotation.y, worldRotation.z);
    }
    // The product of the scales down the chain (rotations of parents ignored).
    Vector3 LossyScale() const {
        if (staleParts & STALE_SCALE) Refresh(STALE_SCALE);
        return worldScale;
    }
    // Changes whenever the world position, rotation or scale may have changed, so that a system can
    // keep what it derived from them until then.
    std::uint32_t WorldStamp() const { return worldStamp; }
    // Under an unturned, unscaled root, where pools keep their objects, both ways are one step: the
    // local position is the difference and, when that is plain (the identity turns it to itself),
    // the world position it gives back is the sum, kept at once rather than walked for on the next
    // read. Inline, as the objects that move every frame call it every frame.
    void SetPosition(const Vector3& position) {
        Vector3 local;
        if (!IsShortWay(position, local)) {
            SetPositionByWalk(position);
            return;
        }
        SetLocalPosition(local);
        KeepShortWayPosition(local);
    }
    // A root's rotation is its local one: inline, as a root set to where it is every frame changes nothing.
    void SetRotation(const Quaternion& rotation) {
        if (!parent) {
            SetLocalRotation(rotation);
            return;
        }
        SetRotationUnderParent(rotation);
    }
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // Turns about an axis of this object's own space. The turn for the last (axis, degrees) is
    // kept: an object spinning at a steady rate turns by the same amount every frame. The product
    // and its normalisation run in lanes and give glm's bits (see Lanes.h); inline, as every spinning
    // object turns every frame.
    void Rotate(const Vector3& axis, float degrees) {
        Lanes by;
        if (!TurnFor(axis, degrees, by)) return;
        // A turn always changes the rotation, so there is no unchanged value to look for.
        ChangeLocalRotation(Turned(by));
    }
    // SetPosition, then Rotate, marked as one change: an object that moves and spins every frame
    // marks itself and looks at its children once. The same short way as SetPosition's.
    void SetPositionAndRotate(const Vector3& position, const Vector3& axis, float degrees) {
        Lanes by;
        if (!TurnFor(axis, degrees, by)) {
            SetPosition(position);
            return;
        }
        Vector3 local;
        if (!IsShortWay(position, local)) {
            SetPositionByWalk(position);
            ChangeLocalRotation(Turned(by));
            return;
        }
        localPosition = local;
        ChangeLocalRotation(Turned(by));
        KeepShortWayPosition(local);
    }

    // A point of this object's space in world space, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // This object's x axis in world space.
    Vector3 Right() const;
    Vector3 Up() const;
    // The object's +z axis in world space (away from the camera when unturned).
    Vector3 Forward() const;

    Transform* Parent() const { return parent; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return children; }
    // The first direct child with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class World;
    // Drops the links to parent and children without any hooks (the whole tree is being deleted).
    void Unlink();
    // The world values that are out of date, one bit each. An object's own position does not depend
    // on its own rotation or scale, so each is marked and recomputed on its own; its children's
    // values depend on all three.
    static constexpr std::uint8_t STALE_POSITION = 1, STALE_ROTATION = 2, STALE_SCALE = 4, STALE_ALL = 7;
    // A refresh first brings the parent wholly up to date, so an object holding any current value
    // has a wholly current parent: below an object already stale in any part everything is wholly
    // stale, and marking goes no further. The stamp moves on with every change all the same. Most
    // objects have no children, and skip the call.
    void MarkStale(std::uint8_t parts) {
        const bool wasCurrent = staleParts == 0;
        staleParts |= parts;
        ++worldStamp;
        if (wasCurrent && !children.empty()) MarkChildrenStale();
    }
    void MarkChildrenStale();
    // SetPosition's short way: the local position for a world one, if this transform is under an
    // unturned, unscaled root and the difference is plain.
    bool IsShortWay(const Vector3& position, Vector3& local) const {
        if (!parent || parent->parent || parent->form != UNTURNED_AND_UNSCALED) return false;
        local = position - parent->localPosition;
        return Math::IsPlain(local);
    }
    // Once the short way has set the local position, and marked it: the world position is the sum.
    void KeepShortWayPosition(const Vector3& local) {
        if (parent->staleParts) parent->Refresh(parent->staleParts);
        worldPosition = parent->localPosition + local;
        staleParts = static_cast<std::uint8_t>(staleParts & ~STALE_POSITION);
    }
    void SetPositionByWalk(const Vector3& position);
    void SetRotationUnderParent(const Quaternion& rotation);
    // Sets the local rotation, without looking for an unchanged value or marking what it moves.
    void KeepLocalRotation(const Quaternion& rotation) {
        localRotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        form = static_cast<std::uint8_t>(Math::IsIdentity(rotation) ? form | UNTURNED : form & ~UNTURNED);
        isInverseStale = true;
    }
    // The same, and marks what it moves.
    void ChangeLocalRotation(const Quaternion& rotation) {
        KeepLocalRotation(rotation);
        MarkStale(STALE_ROTATION);
    }
    // The turn for (axis, degrees), in lanes; false, and no turn, for an axis of no length. The
    // kept turn is matched by the bits: a turn of -0 degrees is not quite the turn of +0. Only axes
    // of some length are ever kept, so a match needs no look at the length.
    bool TurnFor(const Vector3& axis, float degrees, Lanes& by) {
        if (Math::SameBits(degrees, turnDegrees) && Math::SameBits(axis, turnAxis)) {
            by = LoadLanes(&turn.x);
            return true;
        }
        if (glm::dot(axis, axis) == 0) return false;
        by = KeepTurn(axis, degrees);
        return true;
    }
    // The local rotation turned by a turn from TurnFor.
    Quaternion Turned(Lanes by) const {
        bool isNearUnit;
        Lanes turned = NormalizeNearUnit(ComposeLanes(LoadLanes(&localRotation.x), by), isNearUnit);
        if (!isNearUnit) turned = Normalized(turned);
        return {turned[3], turned[0], turned[1], turned[2]};
    }
    // Keeps the turn for a new (axis, degrees), the axis of some length, and gives it in lanes.
    Lanes KeepTurn(const Vector3& axis, float degrees);
    // glm::normalize, for a rotation whose squared length is not next to 1.
    static Lanes Normalized(Lanes rotation);
    void MarkSubtreeStale();
    void Refresh(std::uint8_t parts) const;
    // One step of the walk between this object's space and its parent's.
    Vector3 ToParent(const Vector3& local) const;
    Vector3 FromParent(const Vector3& inParent) const;

    // A rotation kept as its four numbers, so that this header needs glm's vector types only and
    // not its quaternion maths, which every file including GameObject.h would otherwise compile;
    // Transform.cpp reads and writes them as Quaternions.
    struct StoredRotation {
        float x = 0, y = 0, z = 0, w = 1;
    };
    static Quaternion Load(const StoredRotation& stored);
    static StoredRotation Store(const Quaternion& rotation);

    // In the order a moving object's frame reads them, so that they share as few cache lines as
    // they can: the links and flags, the positions and rotations, the kept turn, the world scale
    // (placing a collider reads it) and the children (marking looks for any); then the rest.
    Transform* parent = nullptr;
    std::uint32_t worldStamp = 0;
    // What the local rotation and scale leave out: a rotation with no vector part and a w of 1,
    // a scale of exactly 1 on every axis. Steps of the walk through such a transform skip their products.
    static constexpr std::uint8_t UNTURNED = 1, UNSCALED = 2, UNTURNED_AND_UNSCALED = 3;
    std::uint8_t form = UNTURNED_AND_UNSCALED;
    mutable std::uint8_t staleParts = STALE_ALL;
    mutable bool isInverseStale = true;
    Vector3 localPosition{0, 0, 0};
    StoredRotation localRotation;
    mutable Vector3 worldPosition{0, 0, 0};
    mutable StoredRotation worldRotation;
    // The last turn Rotate made and what it was asked for. A zero axis never turns, so it is never
    // kept; the first entry is the turn by 0 degrees about z, which is the identity exactly.
    float turnDegrees = 0;
    Vector3 turnAxis{0, 0, 1};
    StoredRotation turn;
    // The kept axis at unit length, and a 1 that carries the turn's cosine into its w.
    struct {
        float x = 0, y = 0, z = 1, w = 1;
    } turnUnit;
    mutable Vector3 worldScale{1, 1, 1};
    std::vector<Transform*> children;
    Vector3 localScale{1, 1, 1};
    mutable StoredRotation inverseLocalRotation;
    GameObject* owner;
};
