#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Physics2D::Physics2D() {
    constexpr std::size_t EXPECTED_AREAS = 256;
    listed.reserve(EXPECTED_AREAS);
    order.reserve(EXPECTED_AREAS);
    keys.reserve(EXPECTED_AREAS);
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
    listed.push_back({&collider, false, 0, {0, 0}, {0, 0}, {}});
    order.push_back(collider.listedAt);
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
    order.erase(std::find(order.begin(), order.end(), slot));
    if (slot != last) *std::find(order.begin(), order.end(), last) = slot;
}

bool Physics2D::Pair::operator<(const Pair& other) const {
    return std::tie(a, aGeneration, aActivation, b, bGeneration, bActivation) <
           std::tie(other.a, other.aGeneration, other.aActivation, other.b, other.bGeneration, other.bActivation);
}

void Physics2D::ShapeOf(Collider2D& collider, Shape& shape) {
    const Transform& transform = collider.GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Quaternion rotation = transform.Rotation();
    // The area turns in the screen plane: its x axis is the object's, flattened.
    const Vector3 right = rotation * Vector3(1, 0, 0);
    const float length = std::sqrt(right.x * right.x + right.y * right.y);
    const Vector2 axisX = length > 1e-6f ? Vector2(right.x, right.y) / length : Vector2(1, 0);
    const Vector2 axisY(-axisX.y, axisX.x);
    // Without an offset the centre is the cached world position: the same point as the walk.
    const Vector3 centre3 =
        collider.offset == Vector2(0, 0) ? transform.Position() : transform.TransformPoint(Vector3(collider.offset, 0));
    shape.collider = &collider;
    shape.object = &collider.GetGameObject();
    shape.layer = shape.object->layer;
    shape.centre = {centre3.x, centre3.y};
    shape.axisX = axisX;
    shape.axisY = axisY;
    Vector2 extent;
    if (collider.shape == Collider2D::Shape::Circle) {
        auto& circle = static_cast<CircleCollider2D&>(collider);
        shape.isCircle = true;
        shape.radius = circle.radius * std::max(std::abs(scale.x), std::abs(scale.y));
        shape.halfSize = {shape.radius, shape.radius};
        extent = shape.halfSize;
    } else {
        auto& box = static_cast<BoxCollider2D&>(collider);
        shape.isCircle = false;
        shape.radius = 0;
        shape.halfSize = {std::abs(box.size.x * scale.x) * 0.5f, std::abs(box.size.y * scale.y) * 0.5f};
        extent = {std::abs(axisX.x) * shape.halfSize.x + std::abs(axisY.x) * shape.halfSize.y,
                  std::abs(axisX.y) * shape.halfSize.x + std::abs(axisY.y) * shape.halfSize.y};
    }
    shape.low[0] = shape.centre.x - extent.x;
    shape.high[0] = shape.centre.x + extent.x;
    shape.low[1] = shape.centre.y - extent.y;
    shape.high[1] = shape.centre.y + extent.y;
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

const Physics2D::Shape& Physics2D::Refreshed(Listed& area) {
    Collider2D& collider = *area.collider;
    const Vector2 size = collider.shape == Collider2D::Shape::Circle
                             ? Vector2(static_cast<const CircleCollider2D&>(collider).radius, 0)
                             : static_cast<const BoxCollider2D&>(collider).size;
    const uint32_t stamp = collider.GetTransform().WorldStamp();
    if (!area.isBuilt || area.worldStamp != stamp || area.offset != collider.offset || area.size != size) {
        ShapeOf(collider, area.shape);
        area.isBuilt = true;
        // Reading the world values refreshes them; it does not change the stamp.
        area.worldStamp = stamp;
        area.offset = collider.offset;
        area.size = size;
    }
    // The layer is the object's to change at any time, and it takes no arithmetic.
    area.shape.layer = area.shape.object->layer;
    return area.shape;
}

void Physics2D::SortKeys(int axis) {
    const auto byLow = [](const SweepKey& l, const SweepKey& r) { return l.low < r.low; };
    // On a new axis, or with many new areas, last frame's order says little.
    constexpr std::size_t FEW_NEW = 8;
    if (axis != lastAxis || newlyListed > FEW_NEW) {
        std::sort(keys.begin(), keys.end(), byLow);
    } else {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const SweepKey key = keys[i];
            std::size_t j = i;
            for (; j > 0 && byLow(key, keys[j - 1]); --j)
                keys[j] = keys[j - 1];
            keys[j] = key;
        }
    }
    lastAxis = axis;
    newlyListed = 0;
}

void Physics2D::FindPairs() {
    // Shapes in last sweep's order; the disabled areas go to the end of the next one.
    keys.clear();
    std::size_t enabledCount = 0;
    float low[2] = {0, 0}, high[2] = {0, 0};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const uint32_t slot = order[i];
        Listed& area = listed[slot];
        if (!area.collider->enabled) continue;
        const Shape& shape = Refreshed(area);
        // Sweep along the axis on which the shapes spread wider, so that a column of bullets does
        // not make every bullet a candidate for every other.
        for (int axis = 0; axis < 2; ++axis) {
            if (enabledCount == 0) {
                low[axis] = high[axis] = shape.centre[axis];
            } else {
                low[axis] = std::min(low[axis], shape.centre[axis]);
                high[axis] = std::max(high[axis], shape.centre[axis]);
            }
        }
        order[enabledCount++] = slot;
        keys.push_back({0, 0, 0, 0, shape.layer, slot});
    }
    if (enabledCount < order.size()) {
        // The disabled slots were overwritten: find them again (they are rare).
        std::size_t next = enabledCount;
        for (uint32_t slot = 0; slot < listed.size(); ++slot)
            if (!listed[slot].collider->enabled) order[next++] = slot;
    }
    const int axis = high[1] - low[1] > high[0] - low[0] ? 1 : 0, across = 1 - axis;
    for (SweepKey& key : keys) {
        const Shape& shape = listed[key.slot].shape;
        key.low = shape.low[axis];
        key.high = shape.high[axis];
        key.acrossLow = shape.low[across];
        key.acrossHigh = shape.high[across];
    }
    SortKeys(axis);
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].slot;

    current.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const SweepKey& a = keys[i];
        const uint32_t aMeets = meets[static_cast<std::size_t>(a.layer)];
        for (std::size_t j = i + 1; j < keys.size() && keys[j].low < a.high; ++j) {
            const SweepKey& b = keys[j];
            if (!(aMeets >> b.layer & 1u)) continue;
            if (b.acrossLow >= a.acrossHigh || a.acrossLow >= b.acrossHigh) continue;
            const Shape& shapeA = listed[a.slot].shape;
            const Shape& shapeB = listed[b.slot].shape;
            if (shapeA.object == shapeB.object || !Overlap(shapeA, shapeB)) continue;
            Collider2D* first = shapeA.collider;
            Collider2D* second = shapeB.collider;
            if (std::tuple(second->HandleIndex(), second->HandleGeneration()) <
                std::tuple(first->HandleIndex(), first->HandleGeneration()))
                std::swap(first, second);
            current.push_back({first->HandleIndex(), first->HandleGeneration(), first->activation,
                               second->HandleIndex(), second->HandleGeneration(), second->activation, first, second});
        }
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
