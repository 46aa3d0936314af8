#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace {
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Rotations at the edges of the shortcuts: the identity with either zero, a near-identity, zero and
// non-finite values, and two plain turns; each test adds its own.
std::vector<Quaternion> EdgeRotations(std::initializer_list<Quaternion> more) {
    std::vector<Quaternion> rotations = {
        {1, 0, 0, 0},
        {1, -0.0f, -0.0f, -0.0f},
        glm::inverse(Quaternion(1, 0, 0, 0)),
        {1, 0, 0, 1e-30f},
        {0, 0, 0, 0},
        {INF, 0, 0, 0},
        Math::Euler(0, 0, 33),
        Math::Euler(10, 20, -71),
    };
    rotations.insert(rotations.end(), more);
    return rotations;
}

std::string Describe(const Quaternion& q) {
    std::ostringstream out;
    out << "(" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
    return out.str();
}
} // namespace

// The shortcut for rotations without a vector part must give glm's product to the bit, signed
// zeros and non-finite values included.
TEST(Math, TurnMatchesTheQuaternionProductBitForBit) {
    const std::vector<Quaternion> rotations = EdgeRotations({{2.5f, 0, -0.0f, 0}});
    const std::vector<Vector3> vectors = {
        {0.37f, -1.1f, 7.2f}, {0, 0, 0},    {-0.0f, 0, 0},        {0, -0.0f, 3},           {1, 2, -0.0f},
        {INF, 0, 0},          {1, -INF, 0}, {NOT_A_NUMBER, 1, 1}, {1e-45f, -1e38f, 3e38f},
    };
    for (const Quaternion& q : rotations)
        for (const Vector3& v : vectors) {
            const Vector3 turned = Math::Turn(q, v), product = q * v;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Bits(turned[i]), Bits(product[i]))
                    << "q " << Describe(q) << ", v (" << v.x << ", " << v.y << ", " << v.z << "), component " << i;
        }
}

// The shortcuts for a product with the identity must give glm's product to the bit on either side,
// whatever the other rotation holds.
TEST(Math, ComposeMatchesTheQuaternionProductBitForBit) {
    const std::vector<Quaternion> rotations = EdgeRotations({
        {-0.0f, 0, 0, 1},
        {0.5f, -0.0f, 0, 0.8660254f},
        {1, NOT_A_NUMBER, 0, 0},
        {0.6f, 0, 0, -INF},
        {1e-45f, -1e38f, 3e38f, 0.25f},
    });
    for (const Quaternion& p : rotations)
        for (const Quaternion& q : rotations) {
            const Quaternion composed = Math::Compose(p, q), product = p * q;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Bits(composed[i]), Bits(product[i]))
                    << "p " << Describe(p) << ", q " << Describe(q) << ", component " << i;
        }
}

// A plain vector is finite with no negative zero, however the test is worked out: every mix of
// the edge values in each place.
TEST(Math, APlainVectorIsFiniteWithNoNegativeZero) {
    const std::vector<float> values = {0,    -0.0f, 1e-45f, -1e-45f, 3.4028235e38f, -3.4028235e38f, 1,
                                       -2.5f, INF,  -INF,  NOT_A_NUMBER};
    const auto isPlain = [](float f) { return std::isfinite(f) && Bits(f) != 0x80000000u; };
    for (float x : values)
        for (float y : values)
            for (float z : values)
                EXPECT_EQ(Math::IsPlain(Vector3(x, y, z)), isPlain(x) && isPlain(y) && isPlain(z))
                    << "(" << x << ", " << y << ", " << z << ")";
}
