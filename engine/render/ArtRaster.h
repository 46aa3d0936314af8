#pragma once
// The rasteriser behind Art and Pen: signed distances, anti-aliased coverage, edge lists for polygons and the
// blend into a picture. Shared by Art.cpp and Pen.cpp; not for use outside the render module (draw with Art's
// primitives or a Pen).

#include "engine/render/Art.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ArtRaster {
using glm::vec2;
inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEGREES = PI / 180.0f;

// Pixels a shape may be painted beyond its exact outline: the anti-aliased fringe.
inline constexpr float FRINGE = 1.0f;

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Coverage of a pixel whose centre lies d pixels outside an edge: a smoothstep one pixel wide around the edge.
inline float Coverage(float d) {
    const float t = Clamp01(0.5f - d);
    return t * t * (3.0f - 2.0f * t);
}

inline float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

inline vec2 Direction(float degrees) {
    return {std::cos(degrees * DEGREES), std::sin(degrees * DEGREES)};
}

// Signed distances: negative inside, positive outside, in the units of the point.
inline float SdCircle(vec2 p, vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

inline float SdRoundBox(vec2 p, vec2 centre, vec2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float DistanceToSegment(vec2 p, vec2 a, vec2 b) {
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

    ArcPath(vec2 at, float r, float fromDegrees, float toDegrees)
        : centre(at), radius(r), startDegrees(fromDegrees), sweep(std::clamp(toDegrees - fromDegrees, 0.0f, 360.0f)),
          first(at + Direction(fromDegrees) * r), last(at + Direction(toDegrees) * r) {}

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
inline int ToIndex(float v, int limit) {
    if (!(v > 0)) return 0;
    return v < static_cast<float>(limit) ? static_cast<int>(v) : limit;
}

// The pixels of the picture that a shape inside [lo, hi] can reach, its fringe included.
inline Span SpanOf(const Picture& picture, vec2 lo, vec2 hi) {
    return {ToIndex(std::floor(lo.x - FRINGE), picture.width), ToIndex(std::floor(lo.y - FRINGE), picture.height),
            ToIndex(std::ceil(hi.x + FRINGE), picture.width), ToIndex(std::ceil(hi.y + FRINGE), picture.height)};
}

inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// Lays colour, weighted by coverage, over the pixel (straight alpha both sides).
inline void Blend(uint8_t* pixel, const Color& color, float coverage) {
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
inline void Paint(Picture& picture, Span span, CoverageAt&& coverageAt, ShadeAt&& shadeAt) {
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

inline vec2 RectCentre(const Art::Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}
inline vec2 RectHalf(const Art::Rect& rect) {
    return {rect.width * 0.5f, rect.height * 0.5f};
}
} // namespace ArtRaster
