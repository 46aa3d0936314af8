/*
 * Turns shapes into a signed distance function and a design-space box and passes both to Apply,
 * which updates a float mask of per-pixel coverage. Shapes take effect in call order, so a cut
 * removes only what was added before it, and a later shape can fill the gap again. The picture is
 * untouched until Ink blends the mask in.
 */
#include "engine/render/Pen.h"

#include "engine/render/ArtRaster.h"

#include <array>

using glm::vec2;
using namespace ArtRaster;

namespace {
vec2 Lowest(std::span<const vec2> points) {
    vec2 lo(1e9f);
    for (const vec2& p : points)
        lo = glm::min(lo, p);
    return lo;
}

vec2 Highest(std::span<const vec2> points) {
    vec2 hi(-1e9f);
    for (const vec2& p : points)
        hi = glm::max(hi, p);
    return hi;
}
} // namespace

// A 40 x 20 rectangle gives scale 0.2 and a 20-pixel square starting 10 pixels left of and above
// the centre. Members initialise in declaration order, so stride and mask can use the pixel bounds
// set before them.
Pen::Pen(Picture& target, const Art::Rect& rect)
    : picture(target), scale(std::max(std::min(rect.width, rect.height), 0.0f) / SIZE),
      origin(RectCentre(rect) - vec2(SIZE * 0.5f) * scale), x0(ToIndex(std::floor(rect.x), target.width)),
      y0(ToIndex(std::floor(rect.y), target.height)), x1(ToIndex(std::ceil(rect.x + rect.width), target.width)),
      y1(ToIndex(std::ceil(rect.y + rect.height), target.height)), stride(std::max(x1 - x0, 0)),
      mask(static_cast<size_t>(stride) * static_cast<size_t>(std::max(y1 - y0, 0)), 0.0f) {
}

template <typename Sdf> void Pen::Apply(vec2 lo, vec2 hi, bool isCut, Sdf&& sdf) {
    // Nothing could be shown, and the mapping below divides by scale.
    if (scale <= 0) return;
    const vec2 pixelLo = origin + lo * scale, pixelHi = origin + hi * scale;
    // Widened by FRINGE to visit the partly covered pixels just outside the shape, then clipped to
    // the rectangle, which keeps the index below inside the mask.
    const int fromX = std::max(x0, ToIndex(std::floor(pixelLo.x - FRINGE), x1));
    const int fromY = std::max(y0, ToIndex(std::floor(pixelLo.y - FRINGE), y1));
    const int toX = std::min(x1, ToIndex(std::ceil(pixelHi.x + FRINGE), x1));
    const int toY = std::min(y1, ToIndex(std::ceil(pixelHi.y + FRINGE), y1));
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            float& m = mask[static_cast<size_t>(y - y0) * static_cast<size_t>(stride) + static_cast<size_t>(x - x0)];
            // Nothing to add to a full pixel, nothing to cut from an empty one.
            if (isCut ? m <= 0 : m >= 1) continue;
            // Samples at the pixel's centre: with origin 10 and scale 0.2, pixel 15 maps to (15.5
            // - 10) / 0.2 = 27.5 design units.
            const vec2 q = (vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - origin) / scale;
            const float coverage = Coverage(sdf(q) * scale);
            // Max and min, unlike sums, keep overlapping edges from building up: a cut of coverage
            // 0.6 takes 0.7 down to 0.4, and repeating it changes nothing.
            m = isCut ? std::min(m, 1.0f - coverage) : std::max(m, coverage);
        }
    }
}

void Pen::Circle(vec2 centre, float radius, bool isCut) {
    Apply(centre - radius, centre + radius, isCut, [=](vec2 q) { return SdCircle(q, centre, radius); });
}

void Pen::Ring(vec2 centre, float radius, float width, bool isCut) {
    const float reach = radius + width * 0.5f;
    Apply(centre - reach, centre + reach, isCut,
          [=](vec2 q) { return std::abs(glm::length(q - centre) - radius) - width * 0.5f; });
}

void Pen::Box(vec2 lo, vec2 hi, float radius, bool isCut) {
    const vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    Apply(lo, hi, isCut, [=](vec2 q) { return SdRoundBox(q, centre, half, radius); });
}

void Pen::TurnedBox(vec2 centre, vec2 half, float degrees, float radius, bool isCut) {
    // The half diagonal bounds the box at any angle: half-extents 30 and 40 reach 50.
    const float reach = glm::length(half);
    const vec2 axis = Direction(degrees);
    Apply(centre - reach, centre + reach, isCut, [=](vec2 q) {
        // Into the box's own frame: turn by -degrees.
        const vec2 d = q - centre;
        return SdRoundBox({d.x * axis.x + d.y * axis.y, d.y * axis.x - d.x * axis.y}, vec2(0), half, radius);
    });
}

void Pen::Line(vec2 a, vec2 b, float width, bool isCut) {
    const float r = width * 0.5f;
    Apply(glm::min(a, b) - r, glm::max(a, b) + r, isCut, [=](vec2 q) { return DistanceToSegment(q, a, b) - r; });
}

void Pen::Arc(vec2 centre, float radius, float width, float startDegrees, float endDegrees, bool isCut) {
    const float reach = radius + width * 0.5f;
    const ArcPath arc(centre, radius, startDegrees, endDegrees);
    Apply(centre - reach, centre + reach, isCut, [&](vec2 q) { return arc.DistanceTo(q) - width * 0.5f; });
}

void Pen::Polygon(std::span<const vec2> points, float rounding, bool isCut) {
    const EdgeList polygon(points);
    Apply(Lowest(points) - rounding, Highest(points) + rounding, isCut,
          [&](vec2 q) { return polygon.SignedDistance(q) - rounding; });
}

void Pen::Polygon(std::initializer_list<vec2> points, float rounding, bool isCut) {
    Polygon(std::span<const vec2>(points.begin(), points.size()), rounding, isCut);
}

// The absolute distance makes both sides of the edge count, so a width of 6 covers points up to 3
// units inside or outside.
void Pen::PolygonOutline(std::initializer_list<vec2> points, float width, bool isCut) {
    const std::span<const vec2> outline(points.begin(), points.size());
    const EdgeList polygon(outline);
    Apply(Lowest(outline) - width, Highest(outline) + width, isCut,
          [&](vec2 q) { return std::abs(polygon.SignedDistance(q)) - width * 0.5f; });
}

// The direction is normalised, so its length has no effect, but it must not be zero.
void Pen::ArrowHead(vec2 base, vec2 direction, float length, float halfWidth, float rounding, bool isCut) {
    const vec2 d = glm::normalize(direction), n(-d.y, d.x);
    Polygon({base + n * halfWidth, base + d * length, base - n * halfWidth}, rounding, isCut);
}

void Pen::Star(vec2 centre, float outer, float inner, float rounding, bool isCut) {
    std::array<vec2, 10> p;
    // Even indices are tips, odd ones inner corners: i = 0 lies at -90 degrees, which is up since
    // y runs down, i = 1 at -54 and i = 2 at -18.
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = centre + Direction(-90.0f + 36.0f * static_cast<float>(i)) * (i % 2 ? inner : outer);
    Polygon(p, rounding, isCut);
}

void Pen::Ink(const Color& color) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float& m = mask[static_cast<size_t>(y - y0) * static_cast<size_t>(stride) + static_cast<size_t>(x - x0)];
            if (m > 0) Blend(picture.At(x, y), color, m);
            m = 0;
        }
    }
}
