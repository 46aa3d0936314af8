/*
 * Draws shapes, gradients and shadows into small pictures and checks the pixels. Each test picks
 * single pixels well inside or outside a shape, where the alpha must be full or zero, and several
 * also compare the covered area with the formula for the shape, which catches errors along the
 * edges that single pixels miss. Gradients and shadows are followed pixel by pixel to show that
 * they never turn back.
 */
#include "engine/render/Art.h"

#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/PictureProbe.h"

namespace {
constexpr float PI = 3.14159265f;
using namespace PictureProbe;

// A value strictly between clear and solid can only come from a softened edge when the shape is
// drawn in a solid colour.
bool HasPartialAlpha(const Picture& picture) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (AlphaAt(picture, x, y) > 0 && AlphaAt(picture, x, y) < 255) return true;
    return false;
}

// Reads the four bytes of a pixel as red, green, blue and alpha. The default tolerance of 1 leaves
// room for rounding, such as 127.5 to either side.
void ExpectPixel(const Picture& picture, int x, int y, int r, int g, int b, int a, int tolerance = 1) {
    const uint8_t* p = picture.At(x, y);
    EXPECT_NEAR(p[0], r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(p[1], g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(p[2], b, tolerance) << "blue at " << x << "," << y;
    EXPECT_NEAR(p[3], a, tolerance) << "alpha at " << x << "," << y;
}
} // namespace

TEST(ArtTest, CircleIsSolidInsideClearOutsideAndCoversPiRSquared) {
    for (const float radius : {6.3f, 17.0f, 40.0f}) {
        Picture picture(100, 100);
        Art::FillCircle(picture, {50, 50}, radius, RED);
        ExpectPixel(picture, 50, 50, 255, 0, 0, 255);
        EXPECT_EQ(AlphaAt(picture, 0, 0), 0);
        EXPECT_EQ(AlphaAt(picture, 99, 99), 0);
        // For radius 17 this is about 908 pixels, with some 14 allowed either way.
        const double area = PI * radius * radius;
        EXPECT_NEAR(CoveredArea(picture), area, area * 0.015) << "radius " << radius;
        EXPECT_TRUE(HasPartialAlpha(picture)) << "edges are anti-aliased";
    }
}

TEST(ArtTest, EdgePixelsKeepTheirColourOnATransparentPicture) {
    // Straight alpha: a half-covered white pixel is white at half alpha, not grey.
    Picture picture(40, 40);
    Art::FillCircle(picture, {20, 20}, 12.3f, Color::White());
    // Row 20 runs through the centre and so crosses the soft edge on both sides. Fully clear
    // pixels are passed over, as their colour does not show.
    for (int x = 0; x < 40; ++x) {
        const uint8_t* p = picture.At(x, 20);
        if (p[3] > 0) {
            EXPECT_EQ(p[0], 255) << "at column " << x;
        }
    }
}

TEST(ArtTest, OverCompositingBlendsWithWhatIsBelow) {
    Picture picture(4, 4);
    picture.Fill(BLUE);
    // Radius 0 over the whole picture leaves no soft edge, so the pixel shows the blending alone:
    // half of 255 is 127.5, expected as 128 in red and blue.
    Art::FillRoundedRect(picture, {0, 0, 4, 4}, 0, RED.WithAlpha(0.5f));
    ExpectPixel(picture, 1, 1, 128, 0, 128, 255);

    // Half over half: alpha 0.75, colour weighted 2:1 towards the top layer.
    picture.Fill(BLUE.WithAlpha(0.5f));
    Art::FillRoundedRect(picture, {0, 0, 4, 4}, 0, RED.WithAlpha(0.5f));
    // Alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191. Red is 0.5 / 0.75 of 255 = 170, and blue 0.25 /
    // 0.75 = 85.
    ExpectPixel(picture, 1, 1, 170, 0, 85, 191);
}

TEST(ArtTest, ColoursOutsideZeroToOneSaturate) {
    Picture picture(4, 4);
    Art::FillRoundedRect(picture, {0, 0, 4, 4}, 0, {2.0f, -1.0f, 0.5f, 1.7f});
    // 2.0 and 1.7 end at 255 and -1.0 at 0, where a plain conversion to a byte could wrap; 0.5
    // shows that values within the range are kept.
    ExpectPixel(picture, 2, 2, 255, 0, 128, 255);
}

TEST(ArtTest, RoundedRectClearsItsCornersAndFillsItsEdges) {
    Picture picture(100, 100);
    Art::FillRoundedRect(picture, {10, 10, 80, 60}, 20, RED);
    // The corner's arc is centred on (30, 30) with radius 20. This pixel is about 26 away from
    // there, so it is inside the rect but outside the arc.
    EXPECT_EQ(AlphaAt(picture, 11, 11), 0);
    EXPECT_EQ(AlphaAt(picture, 88, 68), 0);
    EXPECT_EQ(AlphaAt(picture, 50, 10), 255) << "top edge middle";
    EXPECT_EQ(AlphaAt(picture, 10, 40), 255) << "left edge middle";
    EXPECT_EQ(AlphaAt(picture, 89, 40), 255) << "right edge middle";
    // The rect covers rows 10 to 69, as 10 + 60 = 70 is the first row past it.
    EXPECT_EQ(AlphaAt(picture, 50, 69), 255) << "bottom edge middle";
    EXPECT_EQ(AlphaAt(picture, 50, 70), 0) << "nothing below the rect";
    EXPECT_EQ(AlphaAt(picture, 9, 40), 0) << "nothing left of the rect";
    // Each corner loses a square of side 20 less a quarter circle. The four together take (4 - PI)
    // * 400, about 343, from 4800.
    const double area = 80.0 * 60.0 - (4.0 - PI) * 20.0 * 20.0;
    EXPECT_NEAR(CoveredArea(picture), area, area * 0.01);
}

TEST(ArtTest, StrokedRoundedRectIsHollowAndStaysInsideTheRect) {
    Picture picture(100, 100);
    Art::StrokeRoundedRect(picture, {10, 10, 80, 80}, 12, 6, RED);
    EXPECT_EQ(AlphaAt(picture, 50, 50), 0);
    // The stroke takes up rows 10 to 15, so row 12 is well within it and row 17 past its inner
    // edge.
    EXPECT_EQ(AlphaAt(picture, 50, 12), 255);
    EXPECT_EQ(AlphaAt(picture, 50, 17), 0) << "the stroke is 6 pixels wide";
    EXPECT_EQ(AlphaAt(picture, 50, 9), 0) << "the stroke lies inside the edge";
}

TEST(ArtTest, RingIsEmptyAtTheCentreAndFullBetweenItsRadii) {
    Picture picture(100, 100);
    Art::FillRing(picture, {50, 50}, 20, 40, RED);
    EXPECT_EQ(AlphaAt(picture, 50, 50), 0);
    EXPECT_EQ(AlphaAt(picture, 50 + 30, 50), 255);
    EXPECT_EQ(AlphaAt(picture, 50, 50 - 30), 255);
    EXPECT_EQ(AlphaAt(picture, 0, 0), 0);
    // The outer disc less the hole, about 3770 pixels.
    const double area = PI * (40.0 * 40.0 - 20.0 * 20.0);
    EXPECT_NEAR(CoveredArea(picture), area, area * 0.015);
}

TEST(ArtTest, ArcCoversOnlyItsSweptAngle) {
    Picture picture(100, 100);
    // From the right (0°) clockwise on the picture to the bottom (90°).
    Art::StrokeArc(picture, {50, 50}, 30, 6, 0, 90, RED);
    // 21 across and 21 down is about 29.7 from the centre, close to the radius of 30, in the
    // middle of the sweep at 45 degrees.
    EXPECT_EQ(AlphaAt(picture, 50 + 21, 50 + 21), 255) << "lower right, inside the sweep";
    EXPECT_EQ(AlphaAt(picture, 50 - 21, 50 - 21), 0) << "upper left, outside the sweep";
    EXPECT_EQ(AlphaAt(picture, 50 - 21, 50 + 21), 0) << "lower left, outside the sweep";
    EXPECT_EQ(AlphaAt(picture, 50, 50), 0);
}

TEST(ArtTest, CapsuleHasRoundCaps) {
    Picture picture(100, 40);
    Art::FillCapsule(picture, {20, 20}, {80, 20}, 16, RED);
    EXPECT_EQ(AlphaAt(picture, 50, 20), 255);
    EXPECT_EQ(AlphaAt(picture, 14, 20), 255) << "the cap reaches past the end";
    // 16 is the full width, so the cap has radius 8 around (20, 20). This pixel's centre is 5.5
    // left and 6.5 up, about 8.5 away; a square cap would have covered it.
    EXPECT_EQ(AlphaAt(picture, 14, 13), 0) << "but is round, not square";
    EXPECT_EQ(AlphaAt(picture, 10, 20), 0);
    const double area = 60.0 * 16.0 + PI * 8.0 * 8.0;
    EXPECT_NEAR(CoveredArea(picture), area, area * 0.015);
}

TEST(ArtTest, PolygonFillsConcaveShapesByTheEvenOddRule) {
    Picture arrow(100, 100);
    const glm::vec2 chevron[] = {{10, 10}, {90, 50}, {10, 90}, {40, 50}};
    Art::FillPolygon(arrow, chevron, RED);
    EXPECT_EQ(AlphaAt(arrow, 60, 50), 255);
    EXPECT_EQ(AlphaAt(arrow, 25, 50), 0) << "the notch of a concave polygon stays clear";
    // The outer triangle is 80 by 80 and the notch 80 by 30, halved: 3200 - 1200 = 2000 pixels.
    EXPECT_NEAR(CoveredArea(arrow), 0.5 * 80 * 80 - 0.5 * 80 * 30, 40);

    // A self-crossing pentagram leaves its pentagon centre empty under even-odd.
    Picture star(100, 100);
    // The points are listed so that each edge skips a neighbour, which makes the edges cross. The
    // outline goes around the centre twice, so a rule that fills whatever is wound at all would
    // fill it.
    const glm::vec2 pentagram[] = {{50, 5}, {76, 90}, {8, 36}, {92, 36}, {24, 90}};
    Art::FillPolygon(star, pentagram, RED);
    EXPECT_EQ(AlphaAt(star, 50, 52), 0);
    EXPECT_EQ(AlphaAt(star, 50, 15), 255) << "a point of the star";
    EXPECT_TRUE(HasPartialAlpha(star));

    Picture degenerate(10, 10);
    // Two points enclose nothing, so the call must leave the picture untouched.
    const glm::vec2 line[] = {{1, 1}, {8, 8}};
    Art::FillPolygon(degenerate, line, RED);
    EXPECT_EQ(CoveredArea(degenerate), 0);
}

TEST(ArtTest, VerticalGradientRunsMonotonicallyFromTopColourToBottomColour) {
    Picture picture(40, 100);
    Art::FillLinearGradient(picture, {0, 0, 40, 100}, 0, RED, BLUE);
    // The first row's centre lies half a pixel down, 0.5% of the way to blue, hence 254 and 1
    // rather than 255 and 0.
    ExpectPixel(picture, 20, 0, 254, 0, 1, 255, 3);
    ExpectPixel(picture, 20, 99, 1, 0, 254, 255, 3);
    for (int y = 1; y < 100; ++y) {
        EXPECT_LE(picture.At(20, y)[0], picture.At(20, y - 1)[0]) << "row " << y;
        EXPECT_GE(picture.At(20, y)[2], picture.At(20, y - 1)[2]) << "row " << y;
    }
    // Rows are uniform: the gradient depends on height only.
    EXPECT_EQ(picture.At(0, 50)[0], picture.At(39, 50)[0]);
}

TEST(ArtTest, GradientFollowsItsAngleAndItsRoundedOutline) {
    Picture picture(100, 40);
    // Angle 0 runs from left to right, while the call without an angle in the test above runs from
    // top to bottom.
    Art::FillLinearGradient(picture, {0, 0, 100, 40}, 10, RED, BLUE, 0);
    EXPECT_GT(picture.At(3, 20)[0], 240);
    EXPECT_GT(picture.At(96, 20)[2], 240);
    for (int x = 1; x < 100; ++x)
        EXPECT_LE(picture.At(x, 20)[0], picture.At(x - 1, 20)[0]) << "column " << x;
    EXPECT_EQ(AlphaAt(picture, 0, 0), 0) << "rounded corner";
}

TEST(ArtTest, RadialGradientGoesFromInnerAtTheCentreToOuterAtTheRim) {
    Picture picture(100, 100);
    Art::FillRadialGradient(picture, {50, 50}, 40, RED, BLUE);
    const uint8_t* centre = picture.At(50, 50);
    // The limits leave room for the pixel's centre lying half a pixel off the gradient's centre on
    // each axis: about 0.7 of 40, or 2% of the way to blue.
    EXPECT_GT(centre[0], 245);
    EXPECT_LT(centre[2], 10);
    const uint8_t* rim = picture.At(50 + 38, 50);
    EXPECT_LT(rim[0], 15);
    EXPECT_GT(rim[2], 240);
    // Stops at column 88, short of the rim at 90, so the soft edge plays no part.
    for (int x = 51; x < 50 + 39; ++x)
        EXPECT_LE(picture.At(x, 50)[0], picture.At(x - 1, 50)[0]);
    EXPECT_EQ(AlphaAt(picture, 50 + 42, 50), 0);
}

TEST(ArtTest, SoftShadowFadesMonotonicallyOutwardFromItsOffsetShape) {
    Picture picture(200, 200);
    const Color shadow = Color::Black().WithAlpha(0.5f);
    // With the offset the shape covers rows 60 to 160, so row 110 is its middle. Row 158 then lies
    // inside the shape and row 42 is 18 above it, though both are about equally far from the rect
    // as given.
    Art::DropShadow(picture, {50, 50, 100, 100}, 20, 24, {0, 10}, shadow);
    EXPECT_NEAR(AlphaAt(picture, 100, 110), 128, 1) << "full strength inside";
    int previous = 255;
    for (int x = 100; x < 200; ++x) {
        const int alpha = AlphaAt(picture, x, 110);
        EXPECT_LE(alpha, previous) << "column " << x;
        previous = alpha;
    }
    EXPECT_GT(AlphaAt(picture, 152, 110), 0) << "the soft edge reaches past the shape";
    // Column 170 is 20 past the right edge at 150, where a blur of 24 has faded out.
    EXPECT_EQ(AlphaAt(picture, 170, 110), 0);
    // The offset moves the shadow down: more below the shape than above it.
    EXPECT_GT(AlphaAt(picture, 100, 158), AlphaAt(picture, 100, 42));

    Picture round(200, 200);
    Art::DropShadowCircle(round, {100, 100}, 40, 20, {0, 0}, shadow);
    previous = 255;
    for (int x = 100; x < 200; ++x) {
        EXPECT_LE(AlphaAt(round, x, 100), previous);
        previous = AlphaAt(round, x, 100);
    }
    EXPECT_TRUE(HasPartialAlpha(round));
}

TEST(ArtTest, ShapesReachingPastThePictureAreClipped) {
    // Each shape alone on a 20 x 20 picture: what lies inside the picture is drawn, the rest is cut off.
    Picture circle(20, 20);
    // Centred on the picture's corner, so only a quarter of the circle can show.
    Art::FillCircle(circle, {0, 0}, 15, RED);
    EXPECT_EQ(AlphaAt(circle, 2, 2), 255) << "inside the circle";
    EXPECT_EQ(AlphaAt(circle, 19, 19), 0) << "outside the circle";

    Picture band(20, 20);
    Art::FillRoundedRect(band, {-100, 15, 1000, 1000}, 4, BLUE);
    EXPECT_EQ(AlphaAt(band, 10, 17), 255) << "the rect's rows inside the picture";
    EXPECT_EQ(AlphaAt(band, 10, 5), 0) << "above the rect";

    Picture shadow(20, 20);
    // The shape is two billion units wide, so the work has to be bounded by the picture and not by
    // the shape. The picture lies deep inside it, far from the soft edges.
    Art::DropShadow(shadow, {-1e9f, -1e9f, 2e9f, 2e9f}, 0, 30, {0, 0}, RED);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{19, 19}, std::pair{10, 10}})
        EXPECT_GT(AlphaAt(shadow, x, y), 0) << x << "," << y;

    Picture polygon(20, 20);
    // All three corners and all the edges lie outside the picture, which the triangle covers
    // completely; clipping must not take this for a shape that misses it.
    const glm::vec2 far[] = {{-500, -500}, {500, -400}, {0, 900}};
    Art::FillPolygon(polygon, far, BLUE);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{19, 19}, std::pair{10, 10}})
        EXPECT_EQ(AlphaAt(polygon, x, y), 255) << x << "," << y;
}
