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
    colliders.reserve(EXPECTED_AREAS);
    shapes.reserve(EXPECTED_AREAS);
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

void Physics2D::Remove(Collider2D* collider) {
    auto found = std::find(colliders.begin(), colliders.end(), collider);
    if (found != colliders.end()) {
        *found = colliders.back();
        colliders.pop_back();
    }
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

void Physics2D::FindPairs() {
    shapes.clear();
    for (Collider2D* collider : colliders)
        if (collider->IsLive()) ShapeOf(*collider, shapes.emplace_back());
    // Sweep along the axis on which the shapes spread wider, so that a column of bullets does not
    // make every bullet a candidate for every other.
    float spread[2] = {0, 0};
    if (!shapes.empty()) {
        for (int axis = 0; axis < 2; ++axis) {
            float low = shapes[0].centre[axis], high = low;
            for (const Shape& shape : shapes) {
                low = std::min(low, shape.centre[axis]);
                high = std::max(high, shape.centre[axis]);
            }
            spread[axis] = high - low;
        }
    }
    const int axis = spread[1] > spread[0] ? 1 : 0, across = 1 - axis;
    keys.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i)
        keys.push_back({shapes[i].low[axis], static_cast<uint32_t>(i)});
    std::sort(keys.begin(), keys.end(), [](const SweepKey& l, const SweepKey& r) { return l.low < r.low; });

    current.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Shape& a = shapes[keys[i].shape];
        const uint32_t aMeets = meets[static_cast<std::size_t>(a.layer)];
        for (std::size_t j = i + 1; j < keys.size() && keys[j].low < a.high[axis]; ++j) {
            const Shape& b = shapes[keys[j].shape];
            if (!(aMeets >> b.layer & 1u)) continue;
            if (b.low[across] >= a.high[across] || a.low[across] >= b.high[across]) continue;
            if (a.object == b.object || !Overlap(a, b)) continue;
            Collider2D* first = a.collider;
            Collider2D* second = b.collider;
            if (std::tuple(second->HandleIndex(), second->HandleGeneration()) <
                std::tuple(first->HandleIndex(), first->HandleGeneration()))
                std::swap(first, second);
            current.push_back({first->HandleIndex(), first->HandleGeneration(), first->activation,
                               second->HandleIndex(), second->HandleGeneration(), second->activation, first, second});
        }
    }
    std::sort(current.begin(), current.end());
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
