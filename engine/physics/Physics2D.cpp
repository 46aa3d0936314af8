#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/base/BitCast.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Physics2D::Physics2D() {
    constexpr std::size_t EXPECTED_AREAS = 256;
    listed.reserve(EXPECTED_AREAS);
    keys.reserve(EXPECTED_AREAS + 1);
    keys.push_back(Idle(Collider2D::NOT_LISTED));
    current.reserve(EXPECTED_AREAS);
    previous.reserve(EXPECTED_AREAS);
    entered.reserve(EXPECTED_AREAS);
    meets.fill(~0u);
}

bool Collider2D::IsLive() const {
    return enabled && GetGameObject().ActiveInHierarchy();
}

void Collider2D::OnAttach(World& world) {
    world.Get<Physics2D>().Add(this);
}

void Collider2D::OnHierarchyActivated() {
    if (physics) physics->List(*this);
}

void Collider2D::OnHierarchyDeactivated() {
    activation++;
    if (physics) physics->Unlist(*this);
}

void Collider2D::OnDetach(World& world) {
    world.Get<Physics2D>().Remove(this);
}

void Rigidbody::OnAttach(World& world) {
    world.Get<Physics2D>().Add(this);
}

void Rigidbody::OnDetach(World& world) {
    world.Get<Physics2D>().Remove(this);
}

void Physics2D::Remove(Rigidbody* body) {
    bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
}

void Physics2D::ApplyPendingMoves() {
    for (Rigidbody* body : bodies) {
        if (body->hasPendingMove) {
            body->GetTransform().SetPosition(body->pendingPosition);
            body->hasPendingMove = false;
        }
    }
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto set = [this, ignore](int layer, int other) {
        const uint32_t bit = 1u << other;
        auto& mask = meets[static_cast<std::size_t>(layer)];
        mask = ignore ? mask & ~bit : mask | bit;
    };
    set(a, b);
    set(b, a);
}

void Physics2D::Add(Collider2D* collider) {
    collider->physics = this;
    if (collider->GetGameObject().ActiveInHierarchy()) List(*collider);
}

void Physics2D::Remove(Collider2D* collider) {
    if (collider->physics != this) return;
    Unlist(*collider);
    collider->physics = nullptr;
}

void Physics2D::List(Collider2D& collider) {
    if (collider.listedAt != Collider2D::NOT_LISTED) return;
    collider.listedAt = static_cast<uint32_t>(listed.size());
    // The shape is built at the next sweep: the object may still move before then.
    Listed& area = listed.emplace_back();
    area.collider = &collider;
    area.transform = &collider.GetTransform();
    area.shape.collider = &collider;
    area.shape.object = &collider.GetGameObject();
    keys.insert(keys.end() - 1, Idle(collider.listedAt));
    newlyListed++;
}

void Physics2D::Unlist(Collider2D& collider) {
    const uint32_t slot = collider.listedAt;
    if (slot == Collider2D::NOT_LISTED) return;
    collider.listedAt = Collider2D::NOT_LISTED;
    // The last area moves into the freed slot; the sweep order follows it and keeps its sequence.
    const auto last = static_cast<uint32_t>(listed.size() - 1);
    if (slot != last) {
        listed[slot] = listed[last];
        listed[slot].collider->listedAt = slot;
    }
    listed.pop_back();
    // One scan finds the area's key and renames the moved one's.
    auto gone = keys.end();
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        if (key->slot == slot)
            gone = key;
        else if (key->slot == last)
            key->slot = slot;
    }
    keys.erase(gone);
}

Physics2D::Turn::Turn(const Quaternion& rotation)
    : values{BitCast<uint32_t>(rotation.x), BitCast<uint32_t>(rotation.y), BitCast<uint32_t>(rotation.z),
             BitCast<uint32_t>(rotation.w)} {
}

bool Physics2D::Turn::IsSame(const Turn& other) const {
    // Value by value, not as one block of memory: the values were just stored one float at a time.
    bool isSame = true;
    for (std::size_t i = 0; i < values.size(); ++i)
        isSame = isSame && values[i] == other.values[i];
    return isSame;
}

bool Physics2D::Pair::operator<(const Pair& other) const {
    return std::tie(a, aGeneration, aActivation, b, bGeneration, bActivation) <
           std::tie(other.a, other.aGeneration, other.aActivation, other.b, other.bGeneration, other.bActivation);
}

namespace {
// The object's x axis in the screen plane: the first two components of rotation * (1, 0, 0). For
// a finite rotation the terms this leaves out are zeros, so the result has the same bits as the
// whole product (a zero's sign aside, which no test of the pass can see).
Vector2 RightInPlane(const Quaternion& q) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
        const Vector3 right = q * Vector3(1, 0, 0);
        return {right.x, right.y};
    }
    return {1.0f + (q.y * -q.y - q.z * q.z) * 2.0f, 0.0f + (q.z * q.w + q.x * q.y) * 2.0f};
}
} // namespace

void Physics2D::Measure(const Collider2D& collider, const Vector3& scale, Shape& shape) {
    if (collider.shape == Collider2D::Shape::Circle) {
        const auto& circle = static_cast<const CircleCollider2D&>(collider);
        shape.isCircle = true;
        shape.radius = circle.radius * std::max(std::abs(scale.x), std::abs(scale.y));
        shape.halfSize = {shape.radius, shape.radius};
        // A circle's bounds do not turn: they are exact already.
        shape.extent = shape.halfSize;
        shape.axisX = {1, 0};
        shape.axisY = {0, 1};
    } else {
        const auto& box = static_cast<const BoxCollider2D&>(collider);
        shape.isCircle = false;
        shape.radius = 0;
        shape.halfSize = {std::abs(box.size.x * scale.x) * 0.5f, std::abs(box.size.y * scale.y) * 0.5f};
    }
}

void Physics2D::Orient(const Quaternion& rotation, Shape& shape) {
    // The area turns in the screen plane: its x axis is the object's, flattened.
    const Vector2 right = RightInPlane(rotation);
    const float lengthSquared = right.x * right.x + right.y * right.y;
    // A unit axis (an unturned object) is its own square root and quotient.
    const float length = lengthSquared == 1.0f ? 1.0f : std::sqrt(lengthSquared);
    const Vector2 axisX = length == 1.0f ? right : length > 1e-6f ? right / length : Vector2(1, 0);
    const Vector2 axisY(-axisX.y, axisX.x);
    shape.axisX = axisX;
    shape.axisY = axisY;
    shape.extent = {std::abs(axisX.x) * shape.halfSize.x + std::abs(axisY.x) * shape.halfSize.y,
                    std::abs(axisX.y) * shape.halfSize.x + std::abs(axisY.y) * shape.halfSize.y};
}

inline Vector2 Physics2D::CentreOf(const Collider2D& collider, const Transform& transform) {
    // Without an offset the centre is the cached world position: the same point as the walk.
    const Vector3 centre =
        collider.offset == Vector2(0, 0) ? transform.Position() : transform.TransformPoint(Vector3(collider.offset, 0));
    return {centre.x, centre.y};
}

void Physics2D::Bound(const Vector2& centre, const Vector2& extent, float low[2], float high[2]) {
    low[0] = centre.x - extent.x;
    high[0] = centre.x + extent.x;
    low[1] = centre.y - extent.y;
    high[1] = centre.y + extent.y;
}

void Physics2D::ShapeOf(Collider2D& collider, Shape& shape) {
    const Transform& transform = collider.GetTransform();
    shape.collider = &collider;
    shape.object = &collider.GetGameObject();
    Measure(collider, transform.LossyScale(), shape);
    if (!shape.isCircle) Orient(transform.Rotation(), shape);
    shape.centre = CentreOf(collider, transform);
    Bound(shape.centre, shape.extent, shape.low, shape.high);
}

namespace {
// The box's point nearest to p, in world space.
Vector2 NearestOnBox(const Vector2& p, const Vector2& centre, const Vector2& axisX, const Vector2& axisY,
                     const Vector2& half) {
    Vector2 d = p - centre;
    float x = std::clamp(glm::dot(d, axisX), -half.x, half.x);
    float y = std::clamp(glm::dot(d, axisY), -half.y, half.y);
    return centre + axisX * x + axisY * y;
}
float ProjectedRadius(const Vector2& axis, const Vector2& axisX, const Vector2& axisY, const Vector2& half) {
    return std::abs(glm::dot(axis, axisX)) * half.x + std::abs(glm::dot(axis, axisY)) * half.y;
}
} // namespace

bool Physics2D::BoundsMeet(const Shape& a, const Shape& b) {
    return a.low[0] < b.high[0] && b.low[0] < a.high[0] && a.low[1] < b.high[1] && b.low[1] < a.high[1];
}

bool Physics2D::Overlap(const Shape& a, const Shape& b) {
    if (a.isCircle && b.isCircle) {
        Vector2 d = a.centre - b.centre;
        float r = a.radius + b.radius;
        return glm::dot(d, d) < r * r;
    }
    if (a.isCircle || b.isCircle) {
        const Shape& circle = a.isCircle ? a : b;
        const Shape& box = a.isCircle ? b : a;
        Vector2 nearest = NearestOnBox(circle.centre, box.centre, box.axisX, box.axisY, box.halfSize);
        Vector2 d = circle.centre - nearest;
        return glm::dot(d, d) < circle.radius * circle.radius;
    }
    // Separating axes of two boxes: the four face normals.
    Vector2 d = b.centre - a.centre;
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    for (const Vector2& axis : axes) {
        float ra = ProjectedRadius(axis, a.axisX, a.axisY, a.halfSize);
        float rb = ProjectedRadius(axis, b.axisX, b.axisY, b.halfSize);
        if (std::abs(glm::dot(d, axis)) >= ra + rb) return false;
    }
    return true;
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
    Shape shapeA, shapeB;
    ShapeOf(const_cast<Collider2D&>(a), shapeA);
    ShapeOf(const_cast<Collider2D&>(b), shapeB);
    return Overlap(shapeA, shapeB);
}

Physics2D::SweepKey Physics2D::Idle(uint32_t slot) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    return {{INF, INF}, {-INF, -INF}, 0, 0, slot};
}

// Inlined into the one loop that calls it: a call for each area cost a fifth of placing it.
[[gnu::always_inline]] inline bool Physics2D::Place(Listed& area, SweepKey& key) const {
    const Collider2D& collider = *area.collider;
    if (!collider.enabled) {
        key = Idle(key.slot);
        // The key no longer holds the bounds: they are made again when the area is enabled.
        area.isPlaced = false;
        return false;
    }
    const bool isCircle = collider.shape == Collider2D::Shape::Circle;
    const Vector2 size = isCircle ? Vector2(static_cast<const CircleCollider2D&>(collider).radius, 0)
                                  : static_cast<const BoxCollider2D&>(collider).size;
    const Transform& transform = *area.transform;
    const uint32_t stamp = transform.WorldStamp();
    const bool isSameSize = area.isPlaced && area.size == size;
    Shape& shape = area.shape;
    if (!isSameSize || area.worldStamp != stamp || area.offset != collider.offset) {
        // Reading the world values refreshes them; it does not change the stamp.
        const Vector3 scale = transform.LossyScale();
        const std::array<uint32_t, 3> scaleBits{BitCast<uint32_t>(scale.x), BitCast<uint32_t>(scale.y),
                                                BitCast<uint32_t>(scale.z)};
        // Value by value, not as one block of memory: a block read of values just stored one at a
        // time waits for the stores to land, which cost more than all the rest of placing an area.
        const bool isSameScale =
            scaleBits[0] == area.scale[0] && scaleBits[1] == area.scale[1] && scaleBits[2] == area.scale[2];
        if (!isSameSize || !isSameScale) {
            Measure(collider, scale, shape);
            area.scale = scaleBits;
            area.isOriented = false;
        }
        shape.centre = CentreOf(collider, transform);
        // A turned box's bounds need its axes, which take a square root and a division. The sweep
        // runs on bounds that hold the box however it turns (on either axis its extent is at most
        // the sum of its half sizes; the margin covers rounding), and the exact ones are made only
        // for areas whose loose bounds meet another's.
        const Vector2 loose =
            isCircle
                ? shape.extent
                : Vector2((shape.halfSize.x + shape.halfSize.y) * LOOSE_MARGIN + std::numeric_limits<float>::min());
        Bound(shape.centre, loose, key.low, key.high);
        area.isExact = isCircle;
        if (isCircle) Bound(shape.centre, shape.extent, shape.low, shape.high);
        area.isPlaced = true;
        area.worldStamp = stamp;
        area.offset = collider.offset;
        area.size = size;
    }
    // The layer is the object's to change at any time, and it takes no arithmetic.
    const int layer = shape.object->layer;
    key.layerBit = 1u << layer;
    key.meets = meets[static_cast<std::size_t>(layer)];
    return true;
}

const Physics2D::Shape& Physics2D::Exact(Listed& area) {
    Shape& shape = area.shape;
    if (area.isExact) return shape;
    const Quaternion rotation = area.transform->Rotation();
    const Turn turn(rotation);
    // An area that only moved (a bullet rising) keeps its axes and extent.
    if (!area.isOriented || !turn.IsSame(area.turn)) {
        Orient(rotation, shape);
        area.turn = turn;
        area.isOriented = true;
    }
    Bound(shape.centre, shape.extent, shape.low, shape.high);
    area.isExact = true;
    return shape;
}

template <int AXIS> void Physics2D::SortKeys(bool isShuffled) {
    const auto byLow = [](const SweepKey& l, const SweepKey& r) { return l.low[AXIS] < r.low[AXIS]; };
    if (isShuffled) {
        std::sort(keys.begin(), keys.end() - 1, byLow);
        return;
    }
    // Most keys are in place: only one that is not is lifted out and moved down.
    const std::size_t count = keys.size() - 1;
    for (std::size_t i = 1; i < count; ++i) {
        if (!byLow(keys[i], keys[i - 1])) continue;
        const SweepKey key = keys[i];
        std::size_t j = i;
        do {
            keys[j] = keys[j - 1];
            --j;
        } while (j > 0 && byLow(key, keys[j - 1]));
        keys[j] = key;
    }
}

void Physics2D::Meet(Listed& areaA, Listed& areaB) {
    if (areaA.shape.object == areaB.shape.object) return;
    // The loose bounds hold the exact ones, so the pairs whose exact bounds meet are all here.
    const Shape& shapeA = Exact(areaA);
    const Shape& shapeB = Exact(areaB);
    if (!BoundsMeet(shapeA, shapeB) || !Overlap(shapeA, shapeB)) return;
    Collider2D* first = shapeA.collider;
    Collider2D* second = shapeB.collider;
    if (std::tuple(second->HandleIndex(), second->HandleGeneration()) <
        std::tuple(first->HandleIndex(), first->HandleGeneration()))
        std::swap(first, second);
    current.push_back({first->HandleIndex(), first->HandleGeneration(), first->activation, second->HandleIndex(),
                       second->HandleGeneration(), second->activation, first, second});
}

template <int AXIS> void Physics2D::Sweep() {
    constexpr int ACROSS = 1 - AXIS;
    // Meeting pairs touch only the shapes and the pairs found, never the keys: the scan reads them
    // through plain pointers and keeps the first key's values in registers.
    const SweepKey* const end = keys.data() + keys.size() - 1;
    for (const SweepKey* a = keys.data(); a != end; ++a) {
        const float high = a->high[AXIS], acrossLow = a->low[ACROSS], acrossHigh = a->high[ACROSS];
        const uint32_t meetsOfA = a->meets;
        // The idle key after the last ends every scan that gets that far: nothing is below its low end.
        for (const SweepKey* b = a + 1; b->low[AXIS] < high; ++b) {
            // One branch for the three tests, taken for the few pairs that meet: which of them
            // fails is as good as random, and a mispredicted branch costs more than all three.
            const uint32_t across =
                static_cast<uint32_t>(b->low[ACROSS] < acrossHigh) & static_cast<uint32_t>(acrossLow < b->high[ACROSS]);
            if (meetsOfA & b->layerBit & (0u - across)) Meet(listed[a->slot], listed[b->slot]);
        }
    }
}

void Physics2D::FindPairs() {
    // Sweep along the axis on which the centres spread wider, so that a column of bullets does not
    // make every bullet a candidate for every other.
    constexpr float INF = std::numeric_limits<float>::infinity();
    float low[2] = {INF, INF}, high[2] = {-INF, -INF};
    SweepKey* const end = keys.data() + keys.size() - 1;
    for (SweepKey* each = keys.data(); each != end; ++each) {
        SweepKey& key = *each;
        Listed& area = listed[key.slot];
        if (!Place(area, key)) continue;
        const Vector2& centre = area.shape.centre;
        low[0] = std::min(low[0], centre.x);
        high[0] = std::max(high[0], centre.x);
        low[1] = std::min(low[1], centre.y);
        high[1] = std::max(high[1], centre.y);
    }
    const int axis = high[1] - low[1] > high[0] - low[0] ? 1 : 0;
    // On a new axis, or with many new areas, last frame's order says little.
    constexpr std::size_t FEW_NEW = 8;
    const bool isShuffled = axis != lastAxis || newlyListed > FEW_NEW;
    lastAxis = axis;
    newlyListed = 0;
    current.clear();
    if (axis == 0) {
        SortKeys<0>(isShuffled);
        Sweep<0>();
    } else {
        SortKeys<1>(isShuffled);
        Sweep<1>();
    }
    // Every collider here exists now, so a handle's index alone tells it apart: the pair of
    // indices orders the pairs as the whole of Pair does.
    std::sort(current.begin(), current.end(),
              [](const Pair& l, const Pair& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; });
}

Collider2D* Physics2D::LiveSide(Collider2D* collider, uint32_t index, uint32_t generation) {
    return Object::IsAlive(index, generation) && collider->IsLive() ? collider : nullptr;
}

void Physics2D::ReportContacts() {
    FindPairs();
    entered.clear();
    std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(), std::back_inserter(entered));
    previous.swap(current);

    // Handlers may deactivate or destroy objects: check each side again and skip dead ones.
    for (const Pair& pair : entered) {
        Collider2D* a = LiveSide(pair.colliderA, pair.a, pair.aGeneration);
        Collider2D* b = LiveSide(pair.colliderB, pair.b, pair.bGeneration);
        if (!a || !b) continue;
        GameObject& objectA = a->GetGameObject();
        GameObject& objectB = b->GetGameObject();
        auto notify = [](GameObject& self, GameObject& other) {
            const auto& components = self.Components();
            for (std::size_t i = 0; i < components.size(); ++i)
                if (components[i]->Hooks() & ComponentKinds::HOOK_TRIGGER_ENTER)
                    if (self.ActiveInHierarchy()) static_cast<Behaviour*>(components[i])->OnTriggerEnter2D(other);
        };
        notify(objectA, objectB);
        notify(objectB, objectA);
    }
}
