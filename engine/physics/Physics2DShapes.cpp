// The exact outlines of the trigger areas: an area's size in the world, a box's axes, and the
// overlap tests of boxes and circles that decide a pair once its bounds meet.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"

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
