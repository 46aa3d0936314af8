#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Math.h"

namespace {
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}
} // namespace

// The shortcut for rotations without a vector part must give glm's product to the bit, signed
// zeros and non-finite values included.
TEST(Math, TurnMatchesTheQuaternionProductBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Quaternion> rotations = {
        {1, 0, 0, 0},
        {1, -0.0f, -0.0f, -0.0f},
        glm::inverse(Quaternion(1, 0, 0, 0)),
        {2.5f, 0, -0.0f, 0},
        {0, 0, 0, 0},
        {inf, 0, 0, 0},
        {1, 0, 0, 1e-30f},
        Math::Euler(0, 0, 33),
        Math::Euler(10, 20, -71),
    };
    const std::vector<Vector3> vectors = {
        {0.37f, -1.1f, 7.2f}, {0, 0, 0},    {-0.0f, 0, 0}, {0, -0.0f, 3},           {1, 2, -0.0f},
        {inf, 0, 0},          {1, -inf, 0}, {nan, 1, 1},   {1e-45f, -1e38f, 3e38f},
    };
    for (const Quaternion& q : rotations)
        for (const Vector3& v : vectors) {
            const Vector3 turned = Math::Turn(q, v), product = q * v;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Bits(turned[i]), Bits(product[i]))
                    << "q (" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << "), v (" << v.x << ", " << v.y
                    << ", " << v.z << "), component " << i;
        }
}

// The shortcuts for a product with the identity must give glm's product to the bit on either side,
// whatever the other rotation holds.
TEST(Math, ComposeMatchesTheQuaternionProductBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Quaternion> rotations = {
        {1, 0, 0, 0},
        {1, -0.0f, -0.0f, -0.0f},
        glm::inverse(Quaternion(1, 0, 0, 0)),
        {1, 0, 0, 1e-30f},
        {-0.0f, 0, 0, 1},
        {0.5f, -0.0f, 0, 0.8660254f},
        {0, 0, 0, 0},
        {inf, 0, 0, 0},
        {1, nan, 0, 0},
        {0.6f, 0, 0, -inf},
        {1e-45f, -1e38f, 3e38f, 0.25f},
        Math::Euler(0, 0, 33),
        Math::Euler(10, 20, -71),
    };
    for (const Quaternion& p : rotations)
        for (const Quaternion& q : rotations) {
            const Quaternion composed = Math::Compose(p, q), product = p * q;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Bits(composed[i]), Bits(product[i]))
                    << "p (" << p.w << ", " << p.x << ", " << p.y << ", " << p.z << "), q (" << q.w << ", " << q.x
                    << ", " << q.y << ", " << q.z << "), component " << i;
        }
}
