/*
 * Describes each shape to ArtRaster as a box of pixels to visit and a signed distance to its
 * outline. Flat shapes go through PaintSolid, which turns distance into coverage; gradients and
 * shadows call Paint themselves, as they vary the colour or widen the fade. Nothing is kept
 * between calls, so the order of calls is the order of layers.
 */
#include "engine/render/Art.h"

#include "engine/render/ArtRaster.h"

using glm::vec2;
using namespace ArtRaster;

void Art::FillRoundedRect(Picture& picture, const Rect& rect, float radius, const Color& color) {
    const vec2 centre = RectCentre(rect), half = RectHalf(rect);
    // The exact box is enough: SpanOf adds the fringe and clips to the picture.
    PaintSolid(picture, centre - half, centre + half, color,
               [&](vec2 p) { return SdRoundBox(p, centre, half, radius); });
}

void Art::StrokeRoundedRect(Picture& picture, const Rect& rect, float radius, float strokeWidth, const Color& color) {
    const vec2 centre = RectCentre(rect), half = RectHalf(rect);
    // Half the stroke. Adding it moves the band inside the edge: with a width of 4, distances 0
    // and -4 both give 0, and -2, mid-stroke, gives -2.
    const float w = std::max(strokeWidth, 0.0f) * 0.5f;
    PaintSolid(picture, centre - half, centre + half, color,
               [&](vec2 p) { return std::abs(SdRoundBox(p, centre, half, radius) + w) - w; });
}

void Art::FillCircle(Picture& picture, vec2 centre, float radius, const Color& color) {
    PaintSolid(picture, centre - radius, centre + radius, color, [&](vec2 p) { return SdCircle(p, centre, radius); });
}

void Art::FillRing(Picture& picture, vec2 centre, float innerRadius, float outerRadius, const Color& color) {
    // Radii 6 and 10 give middle 8 and half 2, so a point 9 from the centre is at -1, inside.
    const float middle = (innerRadius + outerRadius) * 0.5f, half = std::abs(outerRadius - innerRadius) * 0.5f;
    const float reach = middle + half;
    PaintSolid(picture, centre - reach, centre + reach, color,
               [&](vec2 p) { return std::abs(glm::length(p - centre) - middle) - half; });
}

void Art::StrokeArc(Picture& picture, vec2 centre, float radius, float width, float startDegrees, float endDegrees,
                    const Color& color) {
    const float reach = radius + width * 0.5f;
    // The sweep is clamped to 0 to 360, so an arc across +x must be passed as 350 to 370, not 350
    // to 10.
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
    // Inverted bounds, so the first point replaces both.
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
    // At 90 degrees a rect 50 high has extent 50: its top edge gives -25 / 50 + 0.5 = 0 and its
    // bottom edge 1. Clamp01 holds the end colours on fringe pixels.
    Paint(
        picture, SpanOf(picture, centre - half, centre + half),
        [&](vec2 p) { return Coverage(SdRoundBox(p, centre, half, radius)); },
        [&](vec2 p) { return Color::Lerp(from, to, Clamp01(glm::dot(p - centre, direction) / extent + 0.5f)); });
}

void Art::FillRadialGradient(Picture& picture, vec2 centre, float radius, const Color& inner, const Color& outer) {
    // The floor on the radius avoids dividing by zero.
    Paint(
        picture, SpanOf(picture, centre - radius, centre + radius),
        [&](vec2 p) { return Coverage(SdCircle(p, centre, radius)); },
        [&](vec2 p) { return Color::Lerp(inner, outer, Clamp01(glm::length(p - centre) / std::max(radius, 1e-6f))); });
}

void Art::DropShadow(Picture& picture, const Rect& rect, float radius, float blur, vec2 offset, const Color& color) {
    const vec2 centre = RectCentre(rect) + offset, half = RectHalf(rect);
    // The fade straddles the edge: a blur of 8 runs from -4 to 4, half strength at 0. The FRINGE
    // minimum keeps SmoothStep from dividing by zero.
    const float soft = std::max(blur, FRINGE) * 0.5f;
    // The shadow is also painted beneath the shape, so draw it first.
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

vec2 Art::Direction(float degrees) {
    // The qualifier matters: a bare Direction here would find this method and recurse forever.
    return ArtRaster::Direction(degrees);
}
