/*
 * Finds the tetrahedron of a skewed grid that holds the point and adds up the contributions of its
 * four corners, each fading out with distance. A corner's gradient comes from hashing its grid
 * coordinates through the permutation table, so cells that share a corner agree on it and the
 * noise stays continuous. There is no seed or changing state: the same point gives the same value
 * every time, and callers get movement by varying the coordinates.
 */
#include "game/toolkit/Noise.h"

#include <array>
#include <cmath>

namespace {
constexpr int PERMUTATION[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The twelve edge midpoints of a cube.
constexpr int GRADIENTS[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                  {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

// The 256 entries are repeated once so that the nested lookups need no wrapping: the largest index
// is 255 + 1 + 255 = 511.
const std::array<int, 512>& Table() {
    static const std::array<int, 512> table = [] {
        std::array<int, 512> t{};
        for (int i = 0; i < 512; ++i)
            t[static_cast<std::size_t>(i)] = PERMUTATION[i & 255];
        return t;
    }();
    return table;
}

// The weight is the fourth power of 0.6 minus the squared distance and is cut to 0 beyond that
// radius. At offset (0.5, 0, 0) t is 0.35, its fourth power about 0.015, and the gradient (1, 1,
// 0) gives 0.015 * 0.5 = 0.0075.
double Corner(int gradient, double x, double y, double z) {
    double t = 0.6 - x * x - y * y - z * z;
    if (t <= 0) return 0;
    const int* g = GRADIENTS[gradient];
    t *= t;
    return t * t * (g[0] * x + g[1] * y + g[2] * z);
}
} // namespace

const int* Noise::Permutation() {
    return PERMUTATION;
}

double Noise::Simplex(double xin, double yin, double zin) {
    constexpr double SKEW = 1.0 / 3.0;
    constexpr double UNSKEW = 1.0 / 6.0;
    const auto& perm = Table();

    // The simplex cell holding the point, in skewed space.
    double s = (xin + yin + zin) * SKEW;
    // floor rather than a plain cast, which would round -0.3 up to 0 and merge the cells on either
    // side of zero; floor gives -1.
    int i = static_cast<int>(std::floor(xin + s));
    int j = static_cast<int>(std::floor(yin + s));
    int k = static_cast<int>(std::floor(zin + s));
    // Moves the cell's origin back to unskewed space, so x0, y0 and z0 are the point's offsets
    // from the first corner.
    double t = (i + j + k) * UNSKEW;
    double x0 = xin - (i - t), y0 = yin - (j - t), z0 = zin - (k - t);

    // Which of the six tetrahedra of the cube: the offsets of the second and third corners.
    int i1, j1, k1, i2, j2, k2;
    // The path from the first corner to the last, (1, 1, 1), steps along the axis with the largest
    // offset first, then the middle one, then the smallest. For the point (0.5, 0.3, 0.1) the cell
    // is (0, 0, 0) and the order x, y, z, so the second corner is (1, 0, 0) and the third (1, 1,
    // 0).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }
    // Every step to a further corner adds another UNSKEW to all three offsets. In the example
    // above the second corner sees (-0.333, 0.467, 0.267) and the fourth (0, -0.2, -0.4).
    double x1 = x0 - i1 + UNSKEW, y1 = y0 - j1 + UNSKEW, z1 = z0 - k1 + UNSKEW;
    double x2 = x0 - i2 + 2 * UNSKEW, y2 = y0 - j2 + 2 * UNSKEW, z2 = z0 - k2 + 2 * UNSKEW;
    double x3 = x0 - 1 + 3 * UNSKEW, y3 = y0 - 1 + 3 * UNSKEW, z3 = z0 - 1 + 3 * UNSKEW;

    auto at = [&](int a) { return perm[static_cast<std::size_t>(a)]; };
    // Masking keeps the table index in 0..255 for negative cells too (-1 becomes 255), so the
    // gradients repeat every 256 cells.
    int ii = i & 255, jj = j & 255, kk = k & 255;
    // Hashes z, then y, then x. The corner offsets added here must match those subtracted above,
    // or a corner would get a gradient that its neighbouring cells do not use.
    int g0 = at(ii + at(jj + at(kk))) % 12;
    int g1 = at(ii + i1 + at(jj + j1 + at(kk + k1))) % 12;
    int g2 = at(ii + i2 + at(jj + j2 + at(kk + k2))) % 12;
    int g3 = at(ii + 1 + at(jj + 1 + at(kk + 1))) % 12;
    return Corner(g0, x0, y0, z0) + Corner(g1, x1, y1, z1) + Corner(g2, x2, y2, z2) + Corner(g3, x3, y3, z3);
}

float Noise::Get(double x, double y, double z) {
    // A raw sum of 0 gives 0.5, and 0.01 gives (0.32 + 1) / 2 = 0.66.
    float v = static_cast<float>(Simplex(x, y, z));
    return (32.0f * v + 1.0f) * 0.5f;
}
