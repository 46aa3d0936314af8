#pragma once
// Draws a glyph (an icon, a mark) with shapes laid out on a 100 x 100 design square that is fitted into a
// rectangle of a picture: scaled by the rectangle's shorter side and centred in it. Shapes are added to a
// coverage mask or cut out of it, then Ink lays the mask over the picture in one colour. A cut only clears the
// mask, so holes and gaps show whatever lay below the glyph, which keeps a glyph readable on a button.
// The mask covers the rectangle and no more: nothing is drawn outside it, and an empty rectangle draws nothing.
// Design units: x right, y down from the square's top-left corner. Angles as in Art.h: degrees from +x towards
// +y, clockwise on the picture. Edges are anti-aliased at the picture's pixel size.
//
//     Pen pen(picture, rect);
//     pen.Circle({50, 50}, 40);
//     pen.Circle({50, 50}, 15, Pen::CUT);
//     pen.Ink(Color::White());

#include "engine/base/Color.h"
#include "engine/render/Art.h"
#include "engine/render/Picture.h"

#include <glm/vec2.hpp>

#include <initializer_list>
#include <span>
#include <vector>

class Pen {
public:
    // The side of the design square.
    static constexpr float SIZE = 100.0f;
    // Pass as the last argument of a shape to cut it out instead of adding it.
    static constexpr bool CUT = true;

    // Draws into target; the design square is fitted into rect.
    Pen(Picture& target, const Art::Rect& rect);

    // A disc.
    void Circle(glm::vec2 centre, float radius, bool isCut = false);
    // A band of the given width centred on a circle.
    void Ring(glm::vec2 centre, float radius, float width, bool isCut = false);
    // A box from corner lo to corner hi, its corners rounded by radius.
    void Box(glm::vec2 lo, glm::vec2 hi, float radius, bool isCut = false);
    // A box of half-extents `half` about centre, turned by degrees, its corners rounded by radius.
    void TurnedBox(glm::vec2 centre, glm::vec2 half, float degrees, float radius, bool isCut = false);
    // A thick line with round caps.
    void Line(glm::vec2 a, glm::vec2 b, float width, bool isCut = false);
    // A circular arc of the given width with round caps, from startDegrees clockwise to endDegrees.
    void Arc(glm::vec2 centre, float radius, float width, float startDegrees, float endDegrees, bool isCut = false);
    // A polygon (even-odd rule) grown by `rounding` to round its corners, so give its points inset by as much.
    void Polygon(std::span<const glm::vec2> points, float rounding = 0, bool isCut = false);
    void Polygon(std::initializer_list<glm::vec2> points, float rounding = 0, bool isCut = false);
    // A band of the given width centred on a polygon's outline.
    void PolygonOutline(std::initializer_list<glm::vec2> points, float width, bool isCut = false);
    // A triangular arrowhead whose base is centred on `base`, pointing along `direction`.
    void ArrowHead(glm::vec2 base, glm::vec2 direction, float length, float halfWidth, float rounding,
                   bool isCut = false);
    // A five-pointed star, one point straight up, its tips at `outer` and its inner corners at `inner`.
    void Star(glm::vec2 centre, float outer, float inner, float rounding, bool isCut = false);

    // Lays the mask over the picture in this colour (straight alpha, "over") and clears it for the next layer.
    void Ink(const Color& color);

private:
    // Adds or cuts the shape whose signed distance in design units sdf gives, within the design box [lo, hi].
    template <typename Sdf> void Apply(glm::vec2 lo, glm::vec2 hi, bool isCut, Sdf&& sdf);

    Picture& picture;
    float scale;
    glm::vec2 origin;
    // The pixels of the rectangle, [x0, x1) x [y0, y1), that the mask covers.
    int x0, y0, x1, y1;
    int stride;
    std::vector<float> mask;
};
