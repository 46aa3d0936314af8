#pragma once
// Drawing primitives for generated art: rounded shapes, outlines, discs, rings, arcs, polygons, gradients and
// soft shadows, drawn straight into a picture (a glyph made of many shapes and cut-outs is drawn with a Pen,
// Pen.h). Edges are anti-aliased from signed distances (a one-pixel smoothstep) and every routine composites
// "over" in straight alpha, so shapes layer on a transparent picture or on one another.
// Coordinates are pixels from the picture's top-left corner, y down, pixel centres at half units. Angles are in
// degrees from +x towards +y, which on the picture turns clockwise. Nothing is drawn outside the picture.

#include "engine/base/Color.h"
#include "engine/render/Picture.h"

#include <glm/vec2.hpp>

#include <span>

class Art {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    // Fills a rectangle whose corners are rounded by radius (clamped to half the shorter side).
    static void FillRoundedRect(Picture& picture, const Rect& rect, float radius, const Color& color);
    // Draws a rounded rectangle's outline, the stroke lying inside the rectangle's edge.
    static void StrokeRoundedRect(Picture& picture, const Rect& rect, float radius, float strokeWidth,
                                  const Color& color);
    // Fills a circle.
    static void FillCircle(Picture& picture, glm::vec2 centre, float radius, const Color& color);
    // Fills the band between two radii.
    static void FillRing(Picture& picture, glm::vec2 centre, float innerRadius, float outerRadius, const Color& color);
    // Strokes a circular arc with round caps, from startDegrees clockwise (on the picture) to endDegrees.
    static void StrokeArc(Picture& picture, glm::vec2 centre, float radius, float width, float startDegrees,
                          float endDegrees, const Color& color);
    // Fills a thick line with round caps.
    static void FillCapsule(Picture& picture, glm::vec2 from, glm::vec2 to, float width, const Color& color);
    // Fills a polygon, convex or not, by the even-odd rule.
    static void FillPolygon(Picture& picture, std::span<const glm::vec2> points, const Color& color);
    // Fills a rounded rectangle with a linear gradient from `from` to `to` along angleDegrees (90: top to bottom).
    static void FillLinearGradient(Picture& picture, const Rect& rect, float radius, const Color& from, const Color& to,
                                   float angleDegrees = 90);
    // Fills a circle with a gradient from `inner` at the centre to `outer` at the rim.
    static void FillRadialGradient(Picture& picture, glm::vec2 centre, float radius, const Color& inner,
                                   const Color& outer);
    // Draws the soft shadow of a rounded rectangle moved by offset, fading over `blur` pixels across its edge.
    static void DropShadow(Picture& picture, const Rect& rect, float radius, float blur, glm::vec2 offset,
                           const Color& color);
    // Draws the soft shadow of a circle moved by offset, fading over `blur` pixels across its edge.
    static void DropShadowCircle(Picture& picture, glm::vec2 centre, float radius, float blur, glm::vec2 offset,
                                 const Color& color);

    // The unit vector at this angle (0: +x, 90: +y, down the picture).
    static glm::vec2 Direction(float degrees);
};
