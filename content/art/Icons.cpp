// Each icon is drawn with a Pen on its 100 x 100 design square, scaled into the target rectangle.

#include "content/art/Icons.h"

#include "engine/render/Pen.h"

#include <array>
#include <cmath>

namespace Icons {
namespace {
using glm::vec2;

// Takes a shape out of the glyph instead of adding it. Order matters: a cut affects what was added
// before it, and a shape added afterwards fills the cleared place again.
constexpr bool CUT = Pen::CUT;
// Radians in one degree; dividing an angle in radians by it gives degrees, the unit the pen and
// Art::Direction work in.
constexpr float DEGREES = 3.14159265358979f / 180.0f;

// The speaker shared by the two sound icons.
void Speaker(Pen& pen) {
    // Only adds shapes, so the caller must still call Ink. The box ends at x 32 and the cone
    // starts at 29, an overlap that leaves no seam between them.
    pen.Box({14, 37}, {32, 63}, 3);
    pen.Polygon({{29, 38}, {50, 21}, {50, 79}, {29, 62}}, 2);
}

// The pair of beamed notes shared by the two music icons.
void Notes(Pen& pen) {
    // The right note is the left one moved by (38, -8), head and stem alike, so change both
    // together. The beam climbs to the right with them and covers the tops of both stems.
    pen.TurnedBox({31, 74}, {11, 8}, -20, 8);
    pen.TurnedBox({69, 66}, {11, 8}, -20, 8);
    pen.Box({37, 30}, {43, 74}, 1);
    pen.Box({75, 22}, {81, 66}, 1);
    pen.Polygon({{38, 22}, {80, 12}, {80, 24}, {38, 34}}, 1.5f);
}
} // namespace

void Play(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // The corners' x values average 50 (36, 78, 36), which puts the triangle's centre of mass, not
    // its bounding box, in the middle of the square.
    pen.Polygon({{36, 25}, {78, 50}, {36, 75}}, 5);
    pen.Ink(color);
}

void Pause(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({27, 20}, {43, 80}, 4);
    pen.Box({57, 20}, {73, 80}, 4);
    pen.Ink(color);
}

void Gear(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    const vec2 centre(50, 50);
    pen.Circle(centre, 31);
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i);
        // Each tooth is turned by its own angle so that it stays square to its spoke. For i = 1
        // the angle is 45 and the tooth's centre lands near (74.7, 74.7), lower right because y
        // grows downwards.
        pen.TurnedBox(centre + Art::Direction(angle) * 35.0f, {8, 8}, angle, 2.5f);
    }
    // The hole must follow the disc, or the disc would fill it again.
    pen.Circle(centre, 13, CUT);
    pen.Ink(color);
}

void SoundOn(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Speaker(pen);
    // Both waves share a centre just right of the cone's edge at x 50, and the span from -50 to 50
    // degrees opens them to the right.
    pen.Arc({52, 50}, 13, 7, -50, 50);
    pen.Arc({52, 50}, 27, 7, -50, 50);
    pen.Ink(color);
}

void SoundOff(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Speaker(pen);
    pen.Line({62, 38}, {84, 62}, 8);
    pen.Line({62, 62}, {84, 38}, 8);
    pen.Ink(color);
}

void MusicOn(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Notes(pen);
    pen.Ink(color);
}

void MusicOff(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    Notes(pen);
    // A clear gap either side of the slash keeps it readable where it crosses the notes.
    pen.Line({14, 14}, {86, 86}, 20, CUT);
    // Drawn after the cut, which would otherwise remove it too. Widths of 20 and 8 leave a gap of
    // 6 units on each side of the slash.
    pen.Line({16, 16}, {84, 84}, 8);
    pen.Ink(color);
}

void Star(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // The centre sits at 54 because a star reaches less far down than up: the top point is at 54 -
    // 42 = 12 and the lower points are at about 54 + 34 = 88, which is even about 50.
    pen.Star({50, 54}, 42, 18, 3);
    pen.Ink(color);
}

void Heart(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // A square on its corner with a circle on each upper side.
    const float side = 40, r = side * 0.5f;
    const vec2 bottom(50, 83);
    // 0.70710678 is half the diagonal of a unit square. For side 40 that is about 28.3, so the
    // centre is near y 54.7 and the side corners near x 21.7 and 78.3.
    const vec2 centre = bottom - vec2(0, side * 0.70710678f);
    const vec2 left = centre - vec2(side * 0.70710678f, 0), right = centre + vec2(side * 0.70710678f, 0);
    const vec2 top = centre - vec2(0, side * 0.70710678f);
    pen.Polygon({bottom, left, top, right});
    pen.Circle((left + top) * 0.5f, r);
    pen.Circle((right + top) * 0.5f, r);
    pen.Ink(color);
}

void Trophy(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({27, 14}, {73, 34}, 2);
    // The radius 23 is half the width of the box above (27 to 73), so the round bowl continues its
    // straight sides at y 34.
    pen.Circle({50, 34}, 23);
    pen.Arc({27, 33}, 11, 6, 90, 270);
    pen.Arc({73, 33}, 11, 6, -90, 90);
    // The stem starts at y 54, inside the bowl that reaches down to 57, so the two join without a
    // gap.
    pen.Box({45, 54}, {55, 72}, 1);
    pen.Box({40, 68}, {60, 76}, 2);
    pen.Box({30, 76}, {70, 86}, 3);
    pen.Star({50, 35}, 11, 5, 0.5f, CUT);
    pen.Ink(color);
}

void Shield(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{50, 12}, {80, 22}, {80, 48}, {74, 66}, {63, 79}, {50, 88}, {37, 79}, {26, 66}, {20, 48}, {20, 22}},
                3);
    // Only a groove is cut, not the whole inner area, so the middle keeps the icon's colour and
    // the rim stands apart from it.
    pen.PolygonOutline(
        {{50, 24}, {69, 30}, {69, 48}, {64, 62}, {57, 71}, {50, 76}, {43, 71}, {36, 62}, {31, 48}, {31, 30}}, 4, CUT);
    pen.Ink(color);
}

void Hourglass(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({22, 10}, {78, 19}, 3);
    pen.Box({22, 81}, {78, 90}, 3);
    pen.PolygonOutline(
        {{30, 19}, {70, 19}, {70, 26}, {55, 50}, {70, 74}, {70, 81}, {30, 81}, {30, 74}, {45, 50}, {30, 26}}, 6);
    // The sand is two separate triangles that stop short of the waist at y 50, the upper one
    // pointing down and the lower one resting as a heap.
    pen.Polygon({{38, 30}, {62, 30}, {50, 45}}, 1.5f);
    pen.Polygon({{50, 60}, {63, 76}, {37, 76}}, 1.5f);
    pen.Ink(color);
}

void Bullet(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // A pointed (ogive) nose: two circular arcs from the shoulders meeting at the tip.
    const vec2 tip(50, 10);
    const float shoulderY = 44, halfWidth = 14;
    const float dy = shoulderY - tip.y;
    // The arc's centre lies at shoulder height, and both the shoulder and the tip are one radius
    // away from it: (r - halfWidth)^2 + dy^2 = r^2, solved for r. With 14 and 34 this gives 1352 /
    // 28, about 48.3.
    const float radius = (halfWidth * halfWidth + dy * dy) / (2 * halfWidth);
    const vec2 leftCentre(tip.x - halfWidth + radius, shoulderY);
    // The tip lies up and left of the centre, where atan2 gives a negative angle, here about
    // -135.2. Adding 360 makes it 224.8, so the sweep from 180 at the shoulder takes the short
    // way.
    const float tipAngle = std::atan2(tip.y - leftCentre.y, tip.x - leftCentre.x) / DEGREES + 360.0f;
    constexpr int STEPS = 8;
    // Holds 9 left points from shoulder to tip, then 9 mirrored ones from tip to shoulder. Filling
    // the right half from the back keeps the outline in order: i = 0 writes slots 0 and 17, i = 8
    // writes 8 and 9, both at the tip.
    std::array<vec2, 2 * STEPS + 2> nose;
    for (int i = 0; i <= STEPS; ++i) {
        const vec2 p =
            leftCentre + Art::Direction(180.0f + (tipAngle - 180.0f) * static_cast<float>(i) / STEPS) * radius;
        nose[i] = p;
        nose[2 * STEPS + 1 - i] = {2 * tip.x - p.x, p.y};
    }
    pen.Polygon(nose, 0.5f);
    // Starts one unit above the shoulder so that the case overlaps the nose. It ends at 72, which
    // leaves a 4 unit gap before the base at 76.
    pen.Box({tip.x - halfWidth, shoulderY - 1}, {tip.x + halfWidth, 72}, 1);
    pen.Box({33, 76}, {67, 90}, 2.5f);
    pen.Ink(color);
}

void Coin(Picture& picture, const Art::Rect& rect, const Color& color) {
    // The blend colours take the alpha of the given colour, so a faded coin fades evenly in all
    // its shades.
    const Color rim = Color::Lerp(color, Color::FromHex(0x8A4B00, color.a), 0.45f);
    const Color dark = Color::Lerp(color, Color::FromHex(0x8A4B00, color.a), 0.3f);
    const Color light = Color::Lerp(color, Color::White().WithAlpha(color.a), 0.55f);
    Pen pen(picture, rect);
    pen.Circle({50, 50}, 45);
    // The coin is built in layers with one pen: each Ink paints the shapes added since the
    // previous one. The face of radius 37 then leaves 8 units of this rim showing.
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
    // The face star lies 1.2 units from both the light and the dark one, in x and in y, and covers
    // all but their outer slivers.
    pen.Star({50, 51}, 19, 8.5f, 1.5f);
    pen.Ink(color);
    // The shine runs along the rim, between radius 37 and 45. With y downwards 180 degrees is left
    // and 270 is up, so 200 to 250 is the upper left, and the dot at 262 follows it.
    pen.Arc({50, 50}, 40.5f, 4.5f, 200, 250);
    pen.Circle(vec2(50, 50) + Art::Direction(262) * 40.5f, 2.2f);
    pen.Ink(Color::White().WithAlpha(0.7f * color.a));
}

void Home(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{14, 50}, {50, 18}, {86, 50}}, 4);
    // The chimney's foot at y 40 is hidden in the roof, whose slope passes about y 39 at x 74.
    pen.Box({63, 18}, {74, 40}, 2);
    pen.Box({24, 44}, {76, 86}, 4);
    pen.Box({43, 62}, {57, 86}, 3, CUT);
    pen.Ink(color);
}

void Replay(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    const vec2 centre(52, 53);
    // The end is above 360 so that it stays larger than the start: the arc sweeps 300 degrees
    // clockwise to 210 and leaves a 60 degree gap at the upper left.
    const float radius = 29, start = 270, end = 570;
    pen.Arc(centre, radius, 10, start, end);
    // The head sits on the arc's top end and points back along it, counter-clockwise, into the gap.
    const vec2 top = centre + Art::Direction(start) * radius;
    const vec2 backwards = -Art::Direction(start + 90.0f);
    // At the start angle backwards is (-1, 0), so the head is set from (56, 24), 4 units back over
    // the arc's end at (52, 24), and the two overlap.
    pen.ArrowHead(top - backwards * 4.0f, backwards, 19, 15, 2);
    pen.Ink(color);
}

void Close(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Line({25, 25}, {75, 75}, 14);
    pen.Line({25, 75}, {75, 25}, 14);
    pen.Ink(color);
}

void Share(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    const vec2 top(70, 25), middle(30, 50), bottom(70, 75);
    pen.Line(middle, top, 7);
    pen.Line(middle, bottom, 7);
    pen.Circle(top, 12);
    pen.Circle(middle, 12);
    pen.Circle(bottom, 12);
    pen.Ink(color);
}

void Like(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // The cuff ends at x 28 and the hand starts at 36; the space between them is simply left
    // undrawn, so no cut is needed.
    pen.Box({12, 46}, {28, 86}, 3);
    pen.Polygon({{36, 48}, {50, 30}, {52, 14}, {60, 14}, {66, 24}, {62, 42}, {80, 42}, {86, 50}, {80, 82}, {36, 82}},
                4);
    pen.Ink(color);
}

void Follow(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.TurnedBox({47, 61}, {25, 16}, -28, 16);
    pen.Circle({67, 39}, 13);
    pen.Polygon({{78, 33}, {91, 38}, {78, 44}}, 1);
    pen.Polygon({{34, 52}, {12, 22}, {32, 28}, {54, 46}}, 3);
    pen.Polygon({{32, 70}, {8, 76}, {14, 82}, {38, 78}}, 2);
    pen.Circle({70, 36}, 2.8f, CUT);
    pen.Ink(color);
}

void Leaderboard(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({14, 48}, {36, 84}, 3);
    pen.Box({39, 20}, {61, 84}, 3);
    pen.Box({64, 36}, {86, 84}, 3);
    pen.Box({10, 86}, {90, 92}, 2);
    pen.Ink(color);
}

void Medal(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{24, 8}, {42, 8}, {58, 42}, {42, 46}}, 1.5f);
    pen.Polygon({{76, 8}, {58, 8}, {42, 42}, {58, 46}}, 1.5f);
    // Clears the ribbon's ends around the disc's top edge. It has to come before the disc, which
    // would otherwise lose its own top.
    pen.Line({39, 42}, {61, 42}, 24, CUT);
    pen.Circle({50, 64}, 26);
    pen.Star({50, 65}, 15, 6.5f, 1, CUT);
    pen.Ink(color);
}

void Cart(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    // Handle, post and rail share their end points (20, 20) and (31, 66), so they read as one bent
    // tube.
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

void Video(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Box({8, 27}, {64, 73}, 9);
    pen.Polygon({{70, 44}, {89, 33}, {89, 67}, {70, 56}}, 3);
    pen.Polygon({{29, 39}, {46, 50}, {29, 61}}, 2, CUT);
    pen.Ink(color);
}

void Back(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Line({24, 50}, {80, 50}, 13);
    pen.Line({24, 50}, {48, 26}, 13);
    pen.Line({24, 50}, {48, 74}, 13);
    pen.Ink(color);
}

void Gift(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.TurnedBox({38, 24}, {13, 7}, 25, 7);
    pen.TurnedBox({62, 24}, {13, 7}, -25, 7);
    pen.Circle({38, 24}, 3.5f, CUT);
    pen.Circle({62, 24}, 3.5f, CUT);
    pen.Box({12, 32}, {88, 48}, 3);
    pen.Box({18, 52}, {82, 88}, 3);
    // The two slits leave a ribbon 12 units wide between x 44 and 56. They run from 30 to 90, past
    // the lid's top at 32 and the box's bottom at 88, so no bridge remains at either end.
    pen.Box({42, 30}, {44, 90}, 0, CUT);
    pen.Box({56, 30}, {58, 90}, 0, CUT);
    pen.Ink(color);
}

void Warning(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{50, 14}, {88, 82}, {12, 82}}, 6);
    pen.Line({50, 38}, {50, 60}, 9, CUT);
    pen.Circle({50, 73}, 5, CUT);
    pen.Ink(color);
}

void Lightning(Picture& picture, const Art::Rect& rect, const Color& color) {
    Pen pen(picture, rect);
    pen.Polygon({{56, 10}, {26, 54}, {46, 54}, {40, 90}, {74, 42}, {54, 42}, {70, 10}}, 2);
    pen.Ink(color);
}

std::span<const Entry> All() {
    // Static storage keeps the table alive after the return, so the span stays valid for the whole
    // run. A new icon has to be added here by hand to be listed.
    static constexpr Entry ICONS[] = {
        {"Play", Play},           {"Pause", Pause},       {"Gear", Gear},
        {"SoundOn", SoundOn},     {"SoundOff", SoundOff}, {"MusicOn", MusicOn},
        {"MusicOff", MusicOff},   {"Star", Star},         {"Heart", Heart},
        {"Trophy", Trophy},       {"Shield", Shield},     {"Hourglass", Hourglass},
        {"Bullet", Bullet},       {"Coin", Coin},         {"Home", Home},
        {"Replay", Replay},       {"Close", Close},       {"Share", Share},
        {"Like", Like},           {"Follow", Follow},     {"Leaderboard", Leaderboard},
        {"Medal", Medal},         {"Cart", Cart},         {"Video", Video},
        {"Back", Back},           {"Gift", Gift},         {"Warning", Warning},
        {"Lightning", Lightning},
    };
    return ICONS;
}
} // namespace Icons
