#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Physics2D::Physics2D() {
    constexpr std::size_t EXPECTED_AREAS = 256;
    colliders.reserve(EXPECTED_AREAS);
    shapes.reserve(EXPECTED_AREAS);
    current.reserve(EXPECTED_AREAS);
    previous.reserve(EXPECTED_AREAS);
    entered.reserve(EXPECTED_AREAS);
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
    ignored[static_cast<std::size_t>(a * LAYER_COUNT + b)] = ignore;
    ignored[static_cast<std::size_t>(b * LAYER_COUNT + a)] = ignore;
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

Physics2D::Shape Physics2D::ShapeOf(Collider2D& collider) {
    Transform& transform = collider.GetTransform();
    Vector3 scale = transform.LossyScale();
    Quaternion rotation = transform.Rotation();
    // The area turns in the screen plane: its x axis is the object's, flattened.
    Vector3 right = rotation * Vector3(1, 0, 0);
    float length = std::sqrt(right.x * right.x + right.y * right.y);
    Vector2 axisX = length > 1e-6f ? Vector2(right.x, right.y) / length : Vector2(1, 0);
    Vector2 axisY(-axisX.y, axisX.x);
    Vector3 centre3 = transform.TransformPoint(Vector3(collider.offset, 0));
    Shape shape{};
    shape.collider = &collider;
    shape.centre = {centre3.x, centre3.y};
    shape.axisX = axisX;
    shape.axisY = axisY;
    if (collider.shape == Collider2D::Shape::Circle) {
        auto& circle = static_cast<CircleCollider2D&>(collider);
        shape.isCircle = true;
        shape.radius = circle.radius * std::max(std::abs(scale.x), std::abs(scale.y));
        shape.halfSize = {shape.radius, shape.radius};
        shape.minX = shape.centre.x - shape.radius;
        shape.maxX = shape.centre.x + shape.radius;
        shape.minY = shape.centre.y - shape.radius;
        shape.maxY = shape.centre.y + shape.radius;
    } else {
        auto& box = static_cast<BoxCollider2D&>(collider);
        shape.isCircle = false;
        shape.halfSize = {std::abs(box.size.x * scale.x) * 0.5f, std::abs(box.size.y * scale.y) * 0.5f};
        float extentX = std::abs(axisX.x) * shape.halfSize.x + std::abs(axisY.x) * shape.halfSize.y;
        float extentY = std::abs(axisX.y) * shape.halfSize.x + std::abs(axisY.y) * shape.halfSize.y;
        shape.minX = shape.centre.x - extentX;
        shape.maxX = shape.centre.x + extentX;
        shape.minY = shape.centre.y - extentY;
        shape.maxY = shape.centre.y + extentY;
    }
    return shape;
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
    return Overlap(ShapeOf(const_cast<Collider2D&>(a)), ShapeOf(const_cast<Collider2D&>(b)));
}

void Physics2D::ReportContacts() {
    shapes.clear();
    for (Collider2D* collider : colliders)
        if (collider->IsLive()) shapes.push_back(ShapeOf(*collider));
    // Sweep along x: only shapes whose x ranges meet are tested.
    std::sort(shapes.begin(), shapes.end(), [](const Shape& l, const Shape& r) { return l.minX < r.minX; });
    current.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& a = shapes[i];
        for (std::size_t j = i + 1; j < shapes.size() && shapes[j].minX < a.maxX; ++j) {
            const Shape& b = shapes[j];
            if (b.minY >= a.maxY || a.minY >= b.maxY) continue;
            GameObject& objectA = a.collider->GetGameObject();
            GameObject& objectB = b.collider->GetGameObject();
            if (&objectA == &objectB || IsIgnored(objectA.layer, objectB.layer)) continue;
            if (!Overlap(a, b)) continue;
            Pair pair{a.collider->HandleIndex(), a.collider->HandleGeneration(), a.collider->activation,
                      b.collider->HandleIndex(), b.collider->HandleGeneration(), b.collider->activation};
            if (std::tie(pair.b, pair.bGeneration) < std::tie(pair.a, pair.aGeneration)) {
                std::swap(pair.a, pair.b);
                std::swap(pair.aGeneration, pair.bGeneration);
                std::swap(pair.aActivation, pair.bActivation);
            }
            current.push_back(pair);
        }
    }
    std::sort(current.begin(), current.end());
    entered.clear();
    std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(), std::back_inserter(entered));
    previous.swap(current);

    // Handlers may deactivate or destroy objects: look each side up again and skip dead ones.
    for (const Pair& pair : entered) {
        auto find = [this](uint32_t index, uint32_t generation) -> Collider2D* {
            if (!Object::IsAlive(index, generation)) return nullptr;
            for (Collider2D* collider : colliders)
                if (collider->HandleIndex() == index) return collider->IsLive() ? collider : nullptr;
            return nullptr;
        };
        Collider2D* a = find(pair.a, pair.aGeneration);
        Collider2D* b = find(pair.b, pair.bGeneration);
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
