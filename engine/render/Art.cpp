#include "engine/render/Art.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

using glm::vec2;

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float DEGREES = PI / 180.0f;

// Pixels a shape may be painted beyond its exact outline: the anti-aliased fringe.
constexpr float FRINGE = 1.0f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Coverage of a pixel whose centre lies d pixels outside an edge: a smoothstep one pixel wide around the edge.
float Coverage(float d) {
    const float t = Clamp01(0.5f - d);
    return t * t * (3.0f - 2.0f * t);
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

vec2 Direction(float degrees) {
    return {std::cos(degrees * DEGREES), std::sin(degrees * DEGREES)};
}

// Signed distances: negative inside, positive outside, in the units of the point.
float SdCircle(vec2 p, vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float SdRoundBox(vec2 p, vec2 centre, vec2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float DistanceToSegment(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(p - a, ab) / lengthSquared) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The centre line of an arc running clockwise from startDegrees to endDegrees, set up once per shape.
struct ArcPath {
    vec2 centre;
    float radius, startDegrees, sweep;
    vec2 first, last;

    ArcPath(vec2 centre, float radius, float startDegrees, float endDegrees)
        : centre(centre), radius(radius), startDegrees(startDegrees),
          sweep(std::clamp(endDegrees - startDegrees, 0.0f, 360.0f)), first(centre + Direction(startDegrees) * radius),
          last(centre + Direction(endDegrees) * radius) {}

    float DistanceTo(vec2 p) const {
        const vec2 d = p - centre;
        float along = std::atan2(d.y, d.x) / DEGREES - startDegrees;
        along -= 360.0f * std::floor(along / 360.0f);
        if (along <= sweep) return std::abs(glm::length(d) - radius);
        // Outside the swept angle the nearest point of the arc is one of its ends.
        return std::min(glm::length(p - first), glm::length(p - last));
    }
};

// A polygon's edges, set up once so that each pixel costs no division.
class EdgeList {
public:
    explicit EdgeList(std::span<const vec2> points) {
        edges.reserve(points.size());
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const vec2 e = points[j] - points[i];
            const float lengthSquared = glm::dot(e, e);
            edges.push_back({points[i], e, lengthSquared > 0 ? 1.0f / lengthSquared : 0.0f});
        }
    }

    // Distance to the nearest edge, negative inside by the even-odd rule.
    float SignedDistance(vec2 p) const {
        if (edges.size() < 3) return 1e9f;
        float nearest = 1e30f;
        float sign = 1;
        for (const Edge& edge : edges) {
            const vec2 w = p - edge.from;
            const vec2 b = w - edge.along * Clamp01(glm::dot(w, edge.along) * edge.inverseLengthSquared);
            nearest = std::min(nearest, glm::dot(b, b));
            // A ray towards +x crosses this edge: flip inside and outside.
            const bool above = p.y >= edge.from.y, below = p.y < edge.from.y + edge.along.y;
            const bool left = edge.along.x * w.y > edge.along.y * w.x;
            if ((above && below && left) || (!above && !below && !left)) sign = -sign;
        }
        return sign * std::sqrt(nearest);
    }

private:
    struct Edge {
        vec2 from;  // this corner
        vec2 along; // to the previous corner
        float inverseLengthSquared;
    };
    std::vector<Edge> edges;
};

// The pixel rows and columns [x0, x1) × [y0, y1) that a routine visits.
struct Span {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A pixel index clamped to [0, limit]; far-off and non-finite coordinates stay safe to convert.
int ToIndex(float v, int limit) {
    if (!(v > 0)) return 0;
    return v < static_cast<float>(limit) ? static_cast<int>(v) : limit;
}

// The pixels of the picture that a shape inside [lo, hi] can reach, its fringe included.
Span SpanOf(const Picture& picture, vec2 lo, vec2 hi) {
    return {ToIndex(std::floor(lo.x - FRINGE), picture.width), ToIndex(std::floor(lo.y - FRINGE), picture.height),
            ToIndex(std::ceil(hi.x + FRINGE), picture.width), ToIndex(std::ceil(hi.y + FRINGE), picture.height)};
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// Lays colour, weighted by coverage, over the pixel (straight alpha both sides).
void Blend(uint8_t* pixel, const Color& color, float coverage) {
    const float source = Clamp01(color.a) * coverage;
    if (source <= 0) return;
    const float below = pixel[3] / 255.0f * (1.0f - source);
    const float alpha = source + below;
    const float rgb[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i)
        pixel[i] = ToByte((Clamp01(rgb[i]) * source + pixel[i] / 255.0f * below) / alpha);
    pixel[3] = ToByte(alpha);
}

// Visits every pixel of the span, blending shade(p) with coverage(p) at pixel centre p.
template <typename CoverageAt, typename ShadeAt>
void Paint(Picture& picture, Span span, CoverageAt&& coverageAt, ShadeAt&& shadeAt) {
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = coverageAt(p);
            if (coverage > 0) Blend(picture.At(x, y), shadeAt(p), coverage);
        }
    }
}

template <typename Sdf> void PaintSolid(Picture& picture, vec2 lo, vec2 hi, const Color& color, Sdf&& sdf) {
    Paint(
        picture, SpanOf(picture, lo, hi), [&](vec2 p) { return Coverage(sdf(p)); }, [&](vec2) { return color; });
}

vec2 RectCentre(const Art::Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}
vec2 RectHalf(const Art::Rect& rect) {
    return {rect.width * 0.5f, rect.height * 0.5f};
}

// Builds one glyph as a coverage mask in a 100 × 100 design square fitted into a rect, then inks it. Shapes are
// added (union) or cut (cleared, for holes and gaps), so a glyph keeps its cut-outs even when drawn over a
// button. The mask covers only the rect, which keeps every glyph inside it.
class Pen {
public:
    static constexpr float SIZE = 100.0f;

    Pen(Picture& picture, const Art::Rect& rect)
        : picture(picture), scale(std::max(std::min(rect.width, rect.height), 0.0f) / SIZE),
          origin(RectCentre(rect) - vec2(SIZE * 0.5f) * scale),
          span{ToIndex(std::floor(rect.x), picture.width), ToIndex(std::floor(rect.y), picture.height),
               ToIndex(std::ceil(rect.x + rect.width), picture.width),
               ToIndex(std::ceil(rect.y + rect.height), picture.height)},
          stride(std::max(span.x1 - span.x0, 0)),
          mask(static_cast<size_t>(stride) * std::max(span.y1 - span.y0, 0), 0.0f) {}

    void Circle(vec2 centre, float radius, bool isCut = false) {
        Apply(centre - radius, centre + radius, isCut, [=](vec2 q) { return SdCircle(q, centre, radius); });
    }
    void Ring(vec2 centre, float radius, float width, bool isCut = false) {
        const float reach = radius + width * 0.5f;
        Apply(centre - reach, centre + reach, isCut,
              [=](vec2 q) { return std::abs(glm::length(q - centre) - radius) - width * 0.5f; });
    }
    void Box(vec2 lo, vec2 hi, float radius, bool isCut = false) {
        const vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
        Apply(lo, hi, isCut, [=](vec2 q) { return SdRoundBox(q, centre, half, radius); });
    }
    void TurnedBox(vec2 centre, vec2 half, float degrees, float radius, bool isCut = false) {
        const float reach = glm::length(half);
        const vec2 axis = Direction(degrees);
        Apply(centre - reach, centre + reach, isCut, [=](vec2 q) {
            // Into the box's own frame: turn by -degrees.
            const vec2 d = q - centre;
            return SdRoundBox({d.x * axis.x + d.y * axis.y, d.y * axis.x - d.x * axis.y}, vec2(0), half, radius);
        });
    }
    void Line(vec2 a, vec2 b, float width, bool isCut = false) {
        const float r = width * 0.5f;
        Apply(glm::min(a, b) - r, glm::max(a, b) + r, isCut, [=](vec2 q) { return DistanceToSegment(q, a, b) - r; });
    }
    void Arc(vec2 centre, float radius, float width, float startDegrees, float endDegrees, bool isCut = false) {
        const float reach = radius + width * 0.5f;
        const ArcPath arc(centre, radius, startDegrees, endDegrees);
        Apply(centre - reach, centre + reach, isCut, [&](vec2 q) { return arc.DistanceTo(q) - width * 0.5f; });
    }
    // A polygon whose corners are rounded by growing it by `rounding`, so give the points inset by as much.
    void Polygon(std::span<const vec2> points, float rounding = 0, bool isCut = false) {
        const EdgeList polygon(points);
        Apply(Lowest(points) - rounding, Highest(points) + rounding, isCut,
              [&](vec2 q) { return polygon.SignedDistance(q) - rounding; });
    }
    void Polygon(std::initializer_list<vec2> points, float rounding = 0, bool isCut = false) {
        Polygon(std::span<const vec2>(points.begin(), points.size()), rounding, isCut);
    }
    // A band of the given width centred on the polygon's outline.
    void PolygonOutline(std::initializer_list<vec2> points, float width, bool isCut = false) {
        const std::span<const vec2> outline(points.begin(), points.size());
        const EdgeList polygon(outline);
        Apply(Lowest(outline) - width, Highest(outline) + width, isCut,
              [&](vec2 q) { return std::abs(polygon.SignedDistance(q)) - width * 0.5f; });
    }
    // An arrowhead whose base is centred on `base`, pointing along `direction`.
    void ArrowHead(vec2 base, vec2 direction, float length, float halfWidth, float rounding, bool isCut = false) {
        const vec2 d = glm::normalize(direction), n(-d.y, d.x);
        Polygon({base + n * halfWidth, base + d * length, base - n * halfWidth}, rounding, isCut);
    }
    // A five-pointed star.
    void Star(vec2 centre, float outer, float inner, float rounding, bool isCut = false) {
        std::array<vec2, 10> p;
        for (int i = 0; i < 10; ++i)
            p[i] = centre + Direction(-90.0f + 36.0f * static_cast<float>(i)) * (i % 2 ? inner : outer);
        Polygon(p, rounding, isCut);
    }

    // Lays the mask over the picture in the colour and clears it for the next layer.
    void Ink(const Color& color) {
        for (int y = span.y0; y < span.y1; ++y) {
            for (int x = span.x0; x < span.x1; ++x) {
                float& m = mask[static_cast<size_t>(y - span.y0) * stride + (x - span.x0)];
                if (m > 0) Blend(picture.At(x, y), color, m);
                m = 0;
            }
        }
    }

private:
    static vec2 Lowest(std::span<const vec2> points) {
        vec2 lo(1e9f);
        for (const vec2& p : points)
            lo = glm::min(lo, p);
        return lo;
    }
    static vec2 Highest(std::span<const vec2> points) {
        vec2 hi(-1e9f);
        for (const vec2& p : points)
            hi = glm::max(hi, p);
        return hi;
    }

    // Adds or cuts the shape whose signed distance (in design units) sdf gives, within the design box [lo, hi].
    template <typename Sdf> void Apply(vec2 lo, vec2 hi, bool isCut, Sdf&& sdf) {
        if (scale <= 0) return;
        const vec2 pixelLo = origin + lo * scale, pixelHi = origin + hi * scale;
        const int x0 = std::max(span.x0, ToIndex(std::floor(pixelLo.x - FRINGE), span.x1));
        const int y0 = std::max(span.y0, ToIndex(std::floor(pixelLo.y - FRINGE), span.y1));
        const int x1 = std::min(span.x1, ToIndex(std::ceil(pixelHi.x + FRINGE), span.x1));
        const int y1 = std::min(span.y1, ToIndex(std::ceil(pixelHi.y + FRINGE), span.y1));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float& m = mask[static_cast<size_t>(y - span.y0) * stride + (x - span.x0)];
                // Nothing to add to a full pixel, nothing to cut from an empty one.
                if (isCut ? m <= 0 : m >= 1) continue;
                const vec2 q = (vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - origin) / scale;
                const float coverage = Coverage(sdf(q) * scale);
                m = isCut ? std::min(m, 1.0f - coverage) : std::max(m, coverage);
            }
        }
    }

    Picture& picture;
    float scale;
    vec2 origin;
    Span span;
    int stride;
    std::vector<float> mask;
};

constexpr bool CUT = true;

// The speaker shared by the two sound icons.
void Speaker(Pen& pen) {
    pen.Box({14, 37}, {32, 63}, 3);
    pen.Polygon({{29, 38}, {50, 21}, {50, 79}, {29, 62}}, 2);
}

// The pair of beamed notes shared by the two music icons.
void Notes(Pen& pen) {
    pen.TurnedBox({31, 74}, {11, 8}, -20, 8);
    pen.TurnedBox({69, 66}, {11, 8}, -20, 8);
    pen.Box({37, 30}, {43, 74}, 1);
    pen.Box({75, 22}, {81, 66}, 1);
    pen.Polygon({{38, 22}, {80, 12}, {80, 24}, {38, 34}}, 1.5f);
}
} // namespace

void Art::FillRoundedRect(Picture& picture, const Rect& rect, float radius, const Color& color) {
    const vec2 centre = RectCentre(rect), half = RectHalf(rect);
    PaintSolid(picture, centre - half, centre + half, color,
               [&](vec2 p) { return SdRoundBox(p, centre, half, radius); });
}

void Art::StrokeRoundedRect(Picture& picture, const Rect& rect, float radius, float strokeWidth, const Color& color) {
    const vec2 centre = RectCentre(rect), half = RectHalf(rect);
    const float w = std::max(strokeWidth, 0.0f) * 0.5f;
    PaintSolid(picture, centre - half, centre + half, color,
               [&](vec2 p) { return std::abs(SdRoundBox(p, centre, half, radius) + w) - w; });
}

void Art::FillCircle(Picture& picture, vec2 centre, float radius, const Color& color) {
    PaintSolid(picture, centre - radius, centre + radius, color, [&](vec2 p) { return SdCircle(p, centre, radius); });
}

void Art::FillRing(Picture& picture, vec2 centre, float innerRadius, float outerRadius, const Color& color) {
    const float middle = (innerRadius + outerRadius) * 0.5f, half = std::abs(outerRadius - innerRadius) * 0.5f;
    const float reach = middle + half;
    PaintSolid(picture, centre - reach, centre + reach, color,
               [&](vec2 p) { return std::abs(glm::length(p - centre) - middle) - half; });
}

void Art::StrokeArc(Picture& picture, vec2 centre, float radius, float width, float startDegrees, float endDegrees,
                    const Color& color) {
    const float reach = radius + width * 0.5f;
    const ArcPath arc(centre, radius, startDegrees, endDegrees);
    PaintSolid(picture, centre - reach, centre + reach, color,
               [&](vec2 p) { return arc.DistanceTo(p) - width * 0.5f; });
}

void Art::FillCapsule(Picture& picture, vec2 from, vec2 to, float width, const Color& color) {
    const float r = width * 0.5f;
    PaintSolid(picture, glm::min(from, to) - r, glm::max(from, to) + r, color,
               [&](vec2 p) { return DistanceToSegment(p, from, to) - r; });
}

void Art::FillPolygon(Picture& picture, std::span<const vec2> points, const Color& color) {
    if (points.size() < 3) return;
    vec2 lo(1e9f), hi(-1e9f);
    for (const vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const EdgeList polygon(points);
    PaintSolid(picture, lo, hi, color, [&](vec2 p) { return polygon.SignedDistance(p); });
}

void Art::FillLinearGradient(Picture& picture, const Rect& rect, float radius, const Color& from, const Color& to,
                             float angleDegrees) {
    const vec2 centre = RectCentre(rect), half = RectHalf(rect);
    const vec2 direction = Direction(angleDegrees);
    // The gradient spans the rect's extent along the direction, corner to corner.
    const float extent = std::max(2.0f * (std::abs(direction.x) * half.x + std::abs(direction.y) * half.y), 1e-6f);
    Paint(
        picture, SpanOf(picture, centre - half, centre + half),
        [&](vec2 p) { return Coverage(SdRoundBox(p, centre, half, radius)); },
        [&](vec2 p) { return Color::Lerp(from, to, Clamp01(glm::dot(p - centre, direction) / extent + 0.5f)); });
}

void Art::FillRadialGradient(Picture& picture, vec2 centre, float radius, const Color& inner, const Color& outer) {
    Paint(
        picture, SpanOf(picture, centre - radius, centre + radius),
        [&](vec2 p) { return Coverage(SdCircle(p, centre, radius)); },
        [&](vec2 p) { return Color::Lerp(inner, outer, Clamp01(glm::length(p - centre) / std::max(radius, 1e-6f))); });
}

void Art::DropShadow(Picture& picture, const Rect& rect, float radius, float blur, vec2 offset, const Color& color) {
    const vec2 centre = RectCentre(rect) + offset, half = RectHalf(rect);
    const float soft = std::max(blur, FRINGE) * 0.5f;
    Paint(
        picture, SpanOf(picture, centre - half - soft, centre + half + soft),
        [&](vec2 p) { return 1.0f - SmoothStep(-soft, soft, SdRoundBox(p, centre, half, radius)); },
        [&](vec2) { return color; });
}

void Art::DropShadowCircle(Picture& picture, vec2 centre, float radius, float blur, vec2 offset, const Color& color) {
    const vec2 at = centre + offset;
    const float soft = std::max(blur, FRINGE) * 0.5f;
    Paint(
        picture, SpanOf(picture, at - radius - soft, at + radius + soft),
        [&](vec2 p) { return 1.0f - SmoothStep(-soft, soft, SdCircle(p, at, radius)); }, [&](vec2) { return color; });
}

void Art::IconPlay(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{36, 25}, {78, 50}, {36, 75}}, 5);
    pen.Ink(color);
}

void Art::IconPause(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({27, 20}, {43, 80}, 4);
    pen.Box({57, 20}, {73, 80}, 4);
    pen.Ink(color);
}

void Art::IconGear(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    const vec2 centre(50, 50);
    pen.Circle(centre, 31);
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i);
        pen.TurnedBox(centre + Direction(angle) * 35.0f, {8, 8}, angle, 2.5f);
    }
    pen.Circle(centre, 13, CUT);
    pen.Ink(color);
}

void Art::IconSoundOn(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Speaker(pen);
    pen.Arc({52, 50}, 13, 7, -50, 50);
    pen.Arc({52, 50}, 27, 7, -50, 50);
    pen.Ink(color);
}

void Art::IconSoundOff(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Speaker(pen);
    pen.Line({62, 38}, {84, 62}, 8);
    pen.Line({62, 62}, {84, 38}, 8);
    pen.Ink(color);
}

void Art::IconMusicOn(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Notes(pen);
    pen.Ink(color);
}

void Art::IconMusicOff(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Notes(pen);
    // A clear gap either side of the slash keeps it readable where it crosses the notes.
    pen.Line({14, 14}, {86, 86}, 20, CUT);
    pen.Line({16, 16}, {84, 84}, 8);
    pen.Ink(color);
}

void Art::IconStar(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Star({50, 54}, 42, 18, 3);
    pen.Ink(color);
}

void Art::IconHeart(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // A square on its corner with a circle on each upper side.
    const float side = 40, r = side * 0.5f;
    const vec2 bottom(50, 83);
    const vec2 centre = bottom - vec2(0, side * 0.70710678f);
    const vec2 left = centre - vec2(side * 0.70710678f, 0), right = centre + vec2(side * 0.70710678f, 0);
    const vec2 top = centre - vec2(0, side * 0.70710678f);
    pen.Polygon({bottom, left, top, right});
    pen.Circle((left + top) * 0.5f, r);
    pen.Circle((right + top) * 0.5f, r);
    pen.Ink(color);
}

void Art::IconTrophy(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({27, 14}, {73, 34}, 2);
    pen.Circle({50, 34}, 23);
    pen.Arc({27, 33}, 11, 6, 90, 270);
    pen.Arc({73, 33}, 11, 6, -90, 90);
    pen.Box({45, 54}, {55, 72}, 1);
    pen.Box({40, 68}, {60, 76}, 2);
    pen.Box({30, 76}, {70, 86}, 3);
    pen.Star({50, 35}, 11, 5, 0.5f, CUT);
    pen.Ink(color);
}

void Art::IconShield(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{50, 12}, {80, 22}, {80, 48}, {74, 66}, {63, 79}, {50, 88}, {37, 79}, {26, 66}, {20, 48}, {20, 22}},
                3);
    pen.PolygonOutline(
        {{50, 24}, {69, 30}, {69, 48}, {64, 62}, {57, 71}, {50, 76}, {43, 71}, {36, 62}, {31, 48}, {31, 30}}, 4, CUT);
    pen.Ink(color);
}

void Art::IconHourglass(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({22, 10}, {78, 19}, 3);
    pen.Box({22, 81}, {78, 90}, 3);
    pen.PolygonOutline(
        {{30, 19}, {70, 19}, {70, 26}, {55, 50}, {70, 74}, {70, 81}, {30, 81}, {30, 74}, {45, 50}, {30, 26}}, 6);
    pen.Polygon({{38, 30}, {62, 30}, {50, 45}}, 1.5f);
    pen.Polygon({{50, 60}, {63, 76}, {37, 76}}, 1.5f);
    pen.Ink(color);
}

void Art::IconBullet(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // A pointed (ogive) nose: two circular arcs from the shoulders meeting at the tip.
    const vec2 tip(50, 10);
    const float shoulderY = 44, halfWidth = 14;
    const float dy = shoulderY - tip.y;
    const float radius = (halfWidth * halfWidth + dy * dy) / (2 * halfWidth);
    const vec2 leftCentre(tip.x - halfWidth + radius, shoulderY);
    const float tipAngle = std::atan2(tip.y - leftCentre.y, tip.x - leftCentre.x) / DEGREES + 360.0f;
    constexpr int STEPS = 8;
    std::array<vec2, 2 * STEPS + 2> nose;
    for (int i = 0; i <= STEPS; ++i) {
        const vec2 p = leftCentre + Direction(180.0f + (tipAngle - 180.0f) * static_cast<float>(i) / STEPS) * radius;
        nose[i] = p;
        nose[2 * STEPS + 1 - i] = {2 * tip.x - p.x, p.y};
    }
    pen.Polygon(nose, 0.5f);
    pen.Box({tip.x - halfWidth, shoulderY - 1}, {tip.x + halfWidth, 72}, 1);
    pen.Box({33, 76}, {67, 90}, 2.5f);
    pen.Ink(color);
}

void Art::IconCoin(Picture& picture, const Rect& rect, const Color& color) {
    const Color rim = Color::Lerp(color, Color::FromHex(0x8A4B00, color.a), 0.45f);
    const Color dark = Color::Lerp(color, Color::FromHex(0x8A4B00, color.a), 0.3f);
    const Color light = Color::Lerp(color, Color::White().WithAlpha(color.a), 0.55f);
    Pen pen(picture, rect);
    pen.Circle({50, 50}, 45);
    pen.Ink(rim);
    pen.Circle({50, 50}, 37);
    pen.Ink(color);
    pen.Ring({50, 50}, 31, 2.5f);
    pen.Ink(dark);
    // The mark looks pressed into the metal: a light edge above-left, a dark one below-right.
    pen.Star({48.8f, 49.8f}, 19, 8.5f, 1.5f);
    pen.Ink(light);
    pen.Star({51.2f, 52.2f}, 19, 8.5f, 1.5f);
    pen.Ink(dark);
    pen.Star({50, 51}, 19, 8.5f, 1.5f);
    pen.Ink(color);
    pen.Arc({50, 50}, 40.5f, 4.5f, 200, 250);
    pen.Circle(vec2(50, 50) + Direction(262) * 40.5f, 2.2f);
    pen.Ink(Color::White().WithAlpha(0.7f * color.a));
}

void Art::IconHome(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{14, 50}, {50, 18}, {86, 50}}, 4);
    pen.Box({63, 18}, {74, 40}, 2);
    pen.Box({24, 44}, {76, 86}, 4);
    pen.Box({43, 62}, {57, 86}, 3, CUT);
    pen.Ink(color);
}

void Art::IconReplay(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    const vec2 centre(52, 53);
    const float radius = 29, start = 270, end = 570;
    pen.Arc(centre, radius, 10, start, end);
    // The head sits on the arc's top end and points back along it, counter-clockwise, into the gap.
    const vec2 top = centre + Direction(start) * radius;
    const vec2 backwards = -Direction(start + 90.0f);
    pen.ArrowHead(top - backwards * 4.0f, backwards, 19, 15, 2);
    pen.Ink(color);
}

void Art::IconClose(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Line({25, 25}, {75, 75}, 14);
    pen.Line({25, 75}, {75, 25}, 14);
    pen.Ink(color);
}

void Art::IconShare(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    const vec2 top(70, 25), middle(30, 50), bottom(70, 75);
    pen.Line(middle, top, 7);
    pen.Line(middle, bottom, 7);
    pen.Circle(top, 12);
    pen.Circle(middle, 12);
    pen.Circle(bottom, 12);
    pen.Ink(color);
}

void Art::IconLike(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({12, 46}, {28, 86}, 3);
    pen.Polygon({{36, 48}, {50, 30}, {52, 14}, {60, 14}, {66, 24}, {62, 42}, {80, 42}, {86, 50}, {80, 82}, {36, 82}},
                4);
    pen.Ink(color);
}

void Art::IconFollow(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.TurnedBox({47, 61}, {25, 16}, -28, 16);
    pen.Circle({67, 39}, 13);
    pen.Polygon({{78, 33}, {91, 38}, {78, 44}}, 1);
    pen.Polygon({{34, 52}, {12, 22}, {32, 28}, {54, 46}}, 3);
    pen.Polygon({{32, 70}, {8, 76}, {14, 82}, {38, 78}}, 2);
    pen.Circle({70, 36}, 2.8f, CUT);
    pen.Ink(color);
}

void Art::IconLeaderboard(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({14, 48}, {36, 84}, 3);
    pen.Box({39, 20}, {61, 84}, 3);
    pen.Box({64, 36}, {86, 84}, 3);
    pen.Box({10, 86}, {90, 92}, 2);
    pen.Ink(color);
}

void Art::IconMedal(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{24, 8}, {42, 8}, {58, 42}, {42, 46}}, 1.5f);
    pen.Polygon({{76, 8}, {58, 8}, {42, 42}, {58, 46}}, 1.5f);
    pen.Line({39, 42}, {61, 42}, 24, CUT);
    pen.Circle({50, 64}, 26);
    pen.Star({50, 65}, 15, 6.5f, 1, CUT);
    pen.Ink(color);
}

void Art::IconCart(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Line({8, 20}, {20, 20}, 7);
    pen.Line({20, 20}, {31, 66}, 7);
    pen.Line({31, 66}, {80, 66}, 7);
    pen.Polygon({{27, 31}, {86, 31}, {79, 56}, {32, 56}}, 3);
    pen.Line({45, 38}, {46, 49}, 4, CUT);
    pen.Line({58, 38}, {58, 49}, 4, CUT);
    pen.Line({71, 38}, {70, 49}, 4, CUT);
    pen.Circle({37, 81}, 7);
    pen.Circle({74, 81}, 7);
    pen.Ink(color);
}

void Art::IconVideo(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({8, 27}, {64, 73}, 9);
    pen.Polygon({{70, 44}, {89, 33}, {89, 67}, {70, 56}}, 3);
    pen.Polygon({{29, 39}, {46, 50}, {29, 61}}, 2, CUT);
    pen.Ink(color);
}

void Art::IconBack(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Line({24, 50}, {80, 50}, 13);
    pen.Line({24, 50}, {48, 26}, 13);
    pen.Line({24, 50}, {48, 74}, 13);
    pen.Ink(color);
}

void Art::IconGift(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.TurnedBox({38, 24}, {13, 7}, 25, 7);
    pen.TurnedBox({62, 24}, {13, 7}, -25, 7);
    pen.Circle({38, 24}, 3.5f, CUT);
    pen.Circle({62, 24}, 3.5f, CUT);
    pen.Box({12, 32}, {88, 48}, 3);
    pen.Box({18, 52}, {82, 88}, 3);
    pen.Box({42, 30}, {44, 90}, 0, CUT);
    pen.Box({56, 30}, {58, 90}, 0, CUT);
    pen.Ink(color);
}

void Art::IconWarning(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{50, 14}, {88, 82}, {12, 82}}, 6);
    pen.Line({50, 38}, {50, 60}, 9, CUT);
    pen.Circle({50, 73}, 5, CUT);
    pen.Ink(color);
}

void Art::IconLightning(Picture& picture, const Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{56, 10}, {26, 54}, {46, 54}, {40, 90}, {74, 42}, {54, 42}, {70, 10}}, 2);
    pen.Ink(color);
}

std::span<const Art::IconEntry> Art::Icons() {
    static constexpr IconEntry ICONS[] = {
        {"Play", IconPlay},           {"Pause", IconPause},       {"Gear", IconGear},
        {"SoundOn", IconSoundOn},     {"SoundOff", IconSoundOff}, {"MusicOn", IconMusicOn},
        {"MusicOff", IconMusicOff},   {"Star", IconStar},         {"Heart", IconHeart},
        {"Trophy", IconTrophy},       {"Shield", IconShield},     {"Hourglass", IconHourglass},
        {"Bullet", IconBullet},       {"Coin", IconCoin},         {"Home", IconHome},
        {"Replay", IconReplay},       {"Close", IconClose},       {"Share", IconShare},
        {"Like", IconLike},           {"Follow", IconFollow},     {"Leaderboard", IconLeaderboard},
        {"Medal", IconMedal},         {"Cart", IconCart},         {"Video", IconVideo},
        {"Back", IconBack},           {"Gift", IconGift},         {"Warning", IconWarning},
        {"Lightning", IconLightning},
    };
    return ICONS;
}
