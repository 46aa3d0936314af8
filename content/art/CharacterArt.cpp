/*
 * Paints the characters from a table of looks, using only simple shapes. Draw turns a body shape,
 * centre and side into a Frame, then passes that Frame to the body, eyes, mouth and hat painters,
 * which place features in multiples of its unit u, so a character keeps its proportions at any
 * size. Later shapes cover earlier ones, so the order of the calls is part of the picture.
 * Generate registers one drawing function per look under the name PictureName gives, and skips
 * names already present.
 */
#include "content/art/CharacterArt.h"

#include <array>

#include "content/art/PlayfieldArt.h"
#include "engine/base/Color.h"
#include "engine/render/Art.h"
#include "engine/render/Picture.h"
#include "engine/render/Pictures.h"

namespace CharacterArt {
namespace {
constexpr Color SHADOW = Color::FromHex(0x1B3A57, 0.28f);
constexpr Color FACE = Color::FromHex(0x2E2230);
// Partly transparent, so the body's colour shows through the blush. The open mouth reuses it for
// its lower part.
constexpr Color CHEEK = Color::FromHex(0xFF5E6C, 0.40f);
constexpr Color SHINE = Color::FromHex(0xFFFFFF, 0.5f);
constexpr Color WHITE = Color::FromHex(0xFFFFFF);

// Ids must be unique: Find returns the first match, and Generate would skip a second row with the
// same id. COUNT has to change with the rows, since too many do not compile and too few leave
// blank looks at the end.
constexpr std::array<Look, COUNT> LOOKS{{
    {"Weapon1", "BOXY", 0xFFB74D, 0xFF7A2F, Body::Box, Eyes::Dots, Mouth::Smile, Hat::None},
    {"Weapon2", "MINTY", 0x8FF0C8, 0x2FBF8A, Body::Soft, Eyes::Sleepy, Mouth::Oh, Hat::Party},
    {"Weapon3", "BERRY", 0xFF9CCB, 0xE0488F, Body::Round, Eyes::Big, Mouth::Smile, Hat::Bow},
    {"Weapon4", "CAPTAIN", 0x7CC4FF, 0x2F7BE5, Body::Box, Eyes::Angry, Mouth::Smirk, Hat::Cap},
    {"Weapon5", "ZIP", 0xC7A4FF, 0x7E4FE0, Body::Tall, Eyes::Cyclops, Mouth::Teeth, Hat::Antenna},
    {"Weapon6", "KING", 0xFFE27A, 0xF2A81F, Body::Box, Eyes::Happy, Mouth::Smile, Hat::Crown},
    {"Weapon7", "NERDY", 0x8EE8E0, 0x14A596, Body::Soft, Eyes::Glasses, Mouth::Teeth, Hat::Leaf},
    {"Weapon8", "IMP", 0xFF8A7A, 0xD7263D, Body::Box, Eyes::Angry, Mouth::Fangs, Hat::Horns},
    {"Weapon9", "ANGEL", 0xFFFFFF, 0xCFD8E6, Body::Round, Eyes::Happy, Mouth::Oh, Hat::Halo},
    {"Weapon10", "SIR GREY", 0xA9B4C6, 0x56627A, Body::Tall, Eyes::Monocle, Mouth::Moustache, Hat::TopHat},
}};

// The rectangle the body fills, in picture pixels: x and y are its top left corner and y grows
// downwards, so hats use offsets below the top edge's y.
struct Frame {
    float x, y, w, h;
    // Pixels per unit of the plain box's 92-pixel body, so features scale with the picture.
    float u;
    float cx() const { return x + w * 0.5f; }
};

// A tall body is narrower and higher, and the 3% lift keeps its feet level with the others. For a
// side of 92 it is 79.1 by 97.5, running from 51.5 above the centre to 46 below it, and 46 is also
// where a square body ends. The unit comes from the side, not the width, so faces are not
// squeezed.
Frame BodyFrame(Body body, float cx, float cy, float side) {
    const float u = side / 92.0f;
    const float w = body == Body::Tall ? side * 0.86f : side;
    const float h = body == Body::Tall ? side * 1.06f : side;
    return {cx - w * 0.5f, cy - h * 0.5f + (body == Body::Tall ? -side * 0.03f : 0), w, h, u};
}

void DrawBody(Picture& p, const Look& look, const Frame& f) {
    const Color light = Color::FromHex(look.light), dark = Color::FromHex(look.dark);
    if (look.body == Body::Round) {
        // Only the tall body has unequal sides, so for a round one half the width is the radius
        // both ways.
        const float r = f.w * 0.5f;
        Art::DropShadowCircle(p, {f.cx(), f.y + r}, r, 12 * f.u, {0, 6 * f.u}, SHADOW);
        Art::FillCircle(p, {f.cx(), f.y + r}, r, dark);
        Art::FillRadialGradient(p, {f.cx() - 8 * f.u, f.y + r - 10 * f.u}, r - 4 * f.u, light, dark);
        Art::FillCircle(p, {f.x + 26 * f.u, f.y + 22 * f.u}, 7 * f.u, SHINE);
        return;
    }
    // Soft and tall bodies share the larger corner; only the box takes 22 units.
    const float radius = (look.body == Body::Box ? 22 : 36) * f.u;
    const Art::Rect rect{f.x, f.y, f.w, f.h};
    Art::DropShadow(p, rect, radius, 12 * f.u, {0, 6 * f.u}, SHADOW);
    Art::FillRoundedRect(p, rect, radius, dark);
    // Stops 8 units short of the bottom so the dark shape beneath shows as a rim. The gradient
    // ends only 45% of the way to the dark colour, which keeps that rim distinct.
    Art::FillLinearGradient(p, {f.x, f.y, f.w, f.h - 8 * f.u}, radius, light, Color::Lerp(light, dark, 0.45f), 90);
    Art::FillCapsule(p, {f.x + 18 * f.u, f.y + 14 * f.u}, {f.x + 38 * f.u, f.y + 14 * f.u}, 7 * f.u, SHINE);
}

// The highlight sits up and to the right, in proportion to the radius plus a small fixed part.
// With r = 8 and u = 1 its radius is 2.84, offset by 2.4 across and 3.04 up.
void Eye(Picture& p, float x, float y, float r, float u) {
    Art::FillCircle(p, {x, y}, r, FACE);
    Art::FillCircle(p, {x + r * 0.3f, y - r * 0.38f}, r * 0.33f + 0.2f * u, WHITE);
}

void DrawEyes(Picture& p, Eyes eyes, const Frame& f) {
    // The eye line is 45% down the body. On a plain 92-pixel box that is 41.4 below the top, with
    // the eyes 30 and 62 from the left edge.
    const float u = f.u, y = f.y + f.h * 0.45f, left = f.cx() - 16 * u, right = f.cx() + 16 * u;
    switch (eyes) {
    case Eyes::Dots:
        Eye(p, left, y, 8 * u, u);
        Eye(p, right, y, 8 * u, u);
        break;
    case Eyes::Sleepy:
        for (float x : {left, right}) {
            Art::StrokeArc(p, {x, y - 3 * u}, 8 * u, 4 * u, 20, 160, FACE);
            Art::FillCapsule(p, {x - 9 * u, y - 4 * u}, {x + 9 * u, y - 4 * u}, 2.5f * u, FACE);
        }
        break;
    case Eyes::Big:
        // Moved 2 units outwards so the 14-unit outlines stay apart: the centres are 36 units from
        // each other, which leaves 8 between the rings.
        for (float x : {left - 2 * u, right + 2 * u}) {
            Art::FillCircle(p, {x, y}, 13 * u, WHITE);
            Art::FillRing(p, {x, y}, 12 * u, 14 * u, FACE);
            // Both pupils shift the same way, not mirrored, so the two eyes look in one direction.
            Eye(p, x + 2 * u, y + 2 * u, 7 * u, u);
        }
        break;
    case Eyes::Cyclops:
        Art::FillCircle(p, {f.cx(), y - 4 * u}, 15 * u, WHITE);
        // The ring starts inside the white disc's edge, 14 against 15, so no gap shows between
        // them.
        Art::FillRing(p, {f.cx(), y - 4 * u}, 14 * u, 17 * u, FACE);
        Eye(p, f.cx() + 3 * u, y - 2 * u, 8 * u, u);
        break;
    case Eyes::Glasses:
        for (float x : {left - 2 * u, right + 2 * u}) {
            Art::FillCircle(p, {x, y}, 13 * u, Color::FromHex(0xFFFFFF, 0.55f));
            Art::FillRing(p, {x, y}, 11 * u, 15 * u, FACE);
            Eye(p, x, y, 5 * u, u);
        }
        // The rims end 3 units either side of the centre and the bridge runs from 4 to 4, so it
        // overlaps both.
        Art::FillCapsule(p, {left + 12 * u, y - 2 * u}, {right - 12 * u, y - 2 * u}, 3 * u, FACE);
        break;
    case Eyes::Happy:
        // These angles are half a turn from the sleepy eyes' 20 to 160, so the arcs bow the other
        // way.
        for (float x : {left, right})
            Art::StrokeArc(p, {x, y + 4 * u}, 8 * u, 4.5f * u, 200, 340, FACE);
        break;
    case Eyes::Angry:
        Eye(p, left, y + 2 * u, 7 * u, u);
        Eye(p, right, y + 2 * u, 7 * u, u);
        // The brows' inner ends are 6 units lower than the outer ones, which makes the frown. The
        // second brow mirrors the first by its signs.
        Art::FillCapsule(p, {left - 10 * u, y - 14 * u}, {left + 8 * u, y - 8 * u}, 4 * u, FACE);
        Art::FillCapsule(p, {right + 10 * u, y - 14 * u}, {right - 8 * u, y - 8 * u}, 4 * u, FACE);
        break;
    case Eyes::Monocle:
        Eye(p, left, y, 6 * u, u);
        Art::FillCircle(p, {right, y}, 12 * u, Color::FromHex(0xFFFFFF, 0.5f));
        Art::FillRing(p, {right, y}, 10 * u, 14 * u, Color::FromHex(0xE8B923));
        Eye(p, right, y, 6 * u, u);
        // The chain starts 13.6 units from the lens centre, within the 10 to 14 unit ring, so it
        // joins the rim.
        Art::FillCapsule(p, {right + 11 * u, y + 8 * u}, {right + 16 * u, y + 30 * u}, 1.5f * u,
                         Color::FromHex(0xE8B923));
        break;
    }
}

// Cheeks are measured from the body's sides and the mouth from its centre line, so on a tall body
// the cheeks move inwards while the mouth keeps its width.
void DrawMouth(Picture& p, Mouth mouth, const Frame& f, bool cheeks) {
    const float u = f.u, y = f.y + f.h * 0.62f, cx = f.cx();
    if (cheeks) {
        Art::FillCircle(p, {f.x + 14 * u, y + 2 * u}, 6.5f * u, CHEEK);
        Art::FillCircle(p, {f.x + f.w - 14 * u, y + 2 * u}, 6.5f * u, CHEEK);
    }
    switch (mouth) {
    case Mouth::Smile:
        Art::StrokeArc(p, {cx, y - 4 * u}, 10 * u, 4.5f * u, 25, 155, FACE);
        break;
    // The braces are needed: a jump to a later case may not pass over the initialised arrays
    // declared here.
    case Mouth::Fangs: {
        const glm::vec2 grin[] = {{cx - 16 * u, y - 2 * u}, {cx + 16 * u, y - 2 * u}, {cx, y + 12 * u}};
        Art::FillPolygon(p, grin, FACE);
        // The fangs hang from the top edge of the grin. Their tips, 8 units out and 7 down, land
        // exactly on its slanting sides, so a longer fang would stick out of the mouth.
        const glm::vec2 fangL[] = {{cx - 11 * u, y - 2 * u}, {cx - 5 * u, y - 2 * u}, {cx - 8 * u, y + 5 * u}};
        const glm::vec2 fangR[] = {{cx + 5 * u, y - 2 * u}, {cx + 11 * u, y - 2 * u}, {cx + 8 * u, y + 5 * u}};
        Art::FillPolygon(p, fangL, WHITE);
        Art::FillPolygon(p, fangR, WHITE);
        break;
    }
    case Mouth::Teeth:
        Art::FillRoundedRect(p, {cx - 13 * u, y - 4 * u, 26 * u, 14 * u}, 7 * u, FACE);
        // Two teeth flush with the mouth's top, from 7 to 1 units either side of the centre,
        // leaving a dark gap of 2.
        Art::FillRoundedRect(p, {cx - 7 * u, y - 4 * u, 6 * u, 7 * u}, 1.5f * u, WHITE);
        Art::FillRoundedRect(p, {cx + 1 * u, y - 4 * u, 6 * u, 7 * u}, 1.5f * u, WHITE);
        break;
    case Mouth::Moustache:
        Art::StrokeArc(p, {cx, y + 2 * u}, 6 * u, 3 * u, 30, 150, FACE);
        Art::FillCapsule(p, {cx - 18 * u, y - 6 * u}, {cx - 2 * u, y - 3 * u}, 5 * u, FACE);
        Art::FillCapsule(p, {cx + 2 * u, y - 3 * u}, {cx + 18 * u, y - 6 * u}, 5 * u, FACE);
        break;
    case Mouth::Oh:
        Art::FillCircle(p, {cx, y + 2 * u}, 6 * u, FACE);
        Art::FillCircle(p, {cx, y + 4 * u}, 3 * u, CHEEK);
        break;
    case Mouth::Smirk:
        // Shifted to the right and cut off at 110 degrees, so the arc is lopsided where the smile
        // is symmetrical.
        Art::StrokeArc(p, {cx + 4 * u, y - 6 * u}, 10 * u, 4.5f * u, 30, 110, FACE);
        break;
    }
}

// Offsets are taken from the body's top edge, and negative ones rise above it. Nothing here checks
// the picture's height, so the caller has to leave room.
void DrawHat(Picture& p, Hat hat, const Frame& f) {
    const float u = f.u, top = f.y, cx = f.cx();
    switch (hat) {
    case Hat::None:
        break;
    case Hat::Party: {
        // The base lies 6 units below the top edge because a soft body's corners already fall away
        // by about 1.4 units at the cone's ends.
        const glm::vec2 cone[] = {{cx - 20 * u, top + 6 * u}, {cx + 20 * u, top + 6 * u}, {cx + 4 * u, top - 36 * u}};
        Art::FillPolygon(p, cone, Color::FromHex(0xFF5E8A));
        Art::FillCapsule(p, {cx - 12 * u, top - 8 * u}, {cx + 14 * u, top - 4 * u}, 4 * u, Color::FromHex(0xFFE066));
        Art::FillCapsule(p, {cx - 4 * u, top - 22 * u}, {cx + 9 * u, top - 20 * u}, 3.5f * u, Color::FromHex(0xFFE066));
        Art::FillCircle(p, {cx + 4 * u, top - 38 * u}, 6 * u, Color::FromHex(0xFFE066));
        break;
    }
    case Hat::Bow: {
        const Color bow = Color::FromHex(0xFF3D7F);
        const glm::vec2 left[] = {{cx, top + 2 * u}, {cx - 24 * u, top - 14 * u}, {cx - 24 * u, top + 14 * u}};
        const glm::vec2 right[] = {{cx, top + 2 * u}, {cx + 24 * u, top - 14 * u}, {cx + 24 * u, top + 14 * u}};
        Art::FillPolygon(p, left, bow);
        Art::FillPolygon(p, right, bow);
        // The knot comes last to cover the point where the two wings meet.
        Art::FillCircle(p, {cx, top + 2 * u}, 7 * u, Color::FromHex(0xC2185B));
        break;
    }
    case Hat::Cap: {
        // A dome on the crown and a visor sticking out to the right.
        const Color cap = Color::FromHex(0xE9475A), visor = Color::FromHex(0xB71C3C);
        Art::FillCircle(p, {cx - 4 * u, top + 4 * u}, 25 * u, cap);
        Art::FillCircle(p, {cx - 12 * u, top - 6 * u}, 6 * u, SHINE);
        Art::FillCapsule(p, {cx - 28 * u, top + 8 * u}, {cx + 40 * u, top + 8 * u}, 7 * u, visor);
        Art::FillCircle(p, {cx - 4 * u, top - 21 * u}, 4 * u, WHITE);
        break;
    }
    case Hat::Antenna:
        Art::FillCapsule(p, {cx, top + 2 * u}, {cx + 6 * u, top - 26 * u}, 3 * u, FACE);
        // Drawn after the stalk, whose tip lies 4 units below the ball's centre and so disappears
        // inside it.
        Art::FillCircle(p, {cx + 6 * u, top - 30 * u}, 8 * u, Color::FromHex(0x5FD97A));
        Art::FillCircle(p, {cx + 4 * u, top - 33 * u}, 3 * u, SHINE);
        break;
    case Hat::Crown: {
        const Color gold = Color::FromHex(0xFFC93C), deep = Color::FromHex(0xE29A12);
        // The points follow the outline in order; swapping two would make its edges cross. The
        // smaller gold copy on top leaves this one visible as a border.
        const glm::vec2 crown[] = {{cx - 26 * u, top + 6 * u}, {cx + 26 * u, top + 6 * u}, {cx + 28 * u, top - 22 * u},
                                   {cx + 14 * u, top - 8 * u}, {cx, top - 28 * u},         {cx - 14 * u, top - 8 * u},
                                   {cx - 28 * u, top - 22 * u}};
        Art::FillPolygon(p, crown, deep);
        const glm::vec2 inner[] = {{cx - 23 * u, top + 3 * u}, {cx + 23 * u, top + 3 * u}, {cx + 24 * u, top - 15 * u},
                                   {cx + 14 * u, top - 4 * u}, {cx, top - 22 * u},         {cx - 14 * u, top - 4 * u},
                                   {cx - 24 * u, top - 15 * u}};
        Art::FillPolygon(p, inner, gold);
        Art::FillCircle(p, {cx, top - 4 * u}, 4.5f * u, Color::FromHex(0xE9475A));
        Art::FillCircle(p, {cx - 15 * u, top - 1 * u}, 3 * u, Color::FromHex(0x2F7BE5));
        Art::FillCircle(p, {cx + 15 * u, top - 1 * u}, 3 * u, Color::FromHex(0x2F7BE5));
        break;
    }
    case Hat::Horns: {
        const Color horn = Color::FromHex(0x3A2A24);
        // Horns are placed from the body's sides. Their bases reach 4 units below the top edge,
        // and Draw paints the body afterwards to hide them.
        const glm::vec2 left[] = {
            {f.x + 14 * u, top + 4 * u}, {f.x + 32 * u, top + 4 * u}, {f.x + 8 * u, top - 22 * u}};
        const glm::vec2 right[] = {
            {f.x + f.w - 14 * u, top + 4 * u}, {f.x + f.w - 32 * u, top + 4 * u}, {f.x + f.w - 8 * u, top - 22 * u}};
        Art::FillPolygon(p, left, horn);
        Art::FillPolygon(p, right, horn);
        break;
    }
    case Hat::Halo:
        Art::FillRing(p, {cx, top - 16 * u}, 16 * u, 23 * u, Color::FromHex(0xFFD54F));
        // A thin pale ring within the wider gold one, 18 to 20 inside 16 to 23, gives the halo its
        // bright middle.
        Art::FillRing(p, {cx, top - 16 * u}, 18 * u, 20 * u, Color::FromHex(0xFFF3C4));
        break;
    case Hat::TopHat: {
        const Color felt = Color::FromHex(0x23252E);
        Art::FillRoundedRect(p, {cx - 34 * u, top - 2 * u, 68 * u, 10 * u}, 5 * u, felt);
        // Overlaps the brim by 4 units, which hides the crown's rounded lower corners.
        Art::FillRoundedRect(p, {cx - 22 * u, top - 40 * u, 44 * u, 42 * u}, 5 * u, felt);
        Art::FillRoundedRect(p, {cx - 22 * u, top - 12 * u, 44 * u, 8 * u}, 0, Color::FromHex(0xE9475A));
        break;
    }
    case Hat::Leaf: {
        Art::FillCapsule(p, {cx, top + 2 * u}, {cx - 2 * u, top - 14 * u}, 2.5f * u, Color::FromHex(0x6D4C41));
        // The leaf's first corner lies just below the stalk's upper end, so the two join.
        const glm::vec2 leaf[] = {{cx - 2 * u, top - 12 * u},
                                  {cx + 14 * u, top - 30 * u},
                                  {cx + 30 * u, top - 24 * u},
                                  {cx + 16 * u, top - 10 * u}};
        Art::FillPolygon(p, leaf, Color::FromHex(0x43A047));
        break;
    }
    }
}
} // namespace

float Scale() {
    // The cast keeps the division fractional: a 92-pixel body gives 176 / 92, about 1.91, where
    // whole-number division would give 1.
    return static_cast<float>(PICTURE_SIZE) / PlayfieldArt::BOX_BODY;
}

std::span<const Look> Looks() {
    return LOOKS;
}

// The match is exact, and the pointer refers to the constant table, so it stays valid for the
// whole run and must not be freed.
const Look* Find(std::string_view id) {
    for (const Look& look : LOOKS)
        if (look.id == id) return &look;
    return nullptr;
}

// Only adds the prefix, so "Weapon3" gives "character.Weapon3". An unknown id still yields a name,
// but Generate adds no picture for it.
std::string PictureName(std::string_view id) {
    return "character." + std::string(id);
}

void Draw(Picture& picture, const Look& look, float centreX, float centreY, float bodySide) {
    const Frame frame = BodyFrame(look.body, centreX, centreY, bodySide);
    // Horns and the bow sit behind the body's top edge; everything else is drawn over it.
    if (look.hat == Hat::Horns) DrawHat(picture, look.hat, frame);
    DrawBody(picture, look, frame);
    DrawEyes(picture, look.eyes, frame);
    // The mouth is painted after the eyes, so a cheek would tint the monocle's chain, which runs
    // through the right cheek's place.
    DrawMouth(picture, look.mouth, frame, look.eyes != Eyes::Glasses && look.eyes != Eyes::Monocle);
    // The opposite of the test above, so a hat is painted exactly once, either before the body or
    // after the face.
    if (look.hat != Hat::Horns) DrawHat(picture, look.hat, frame);
}

void Generate(Pictures& pictures) {
    for (const Look& look : LOOKS) {
        const std::string name = PictureName(look.id);
        if (pictures.Find(name) != Pictures::NONE) continue;
        // Capturing by reference is sound because look refers to an element of the constant table,
        // not to a copy that ends with the loop.
        pictures.Add(name, [&look] {
            Picture picture(PICTURE_SIZE, PICTURE_SIZE);
            // The body a little below the centre leaves more room for hats than for the shadow.
            Draw(picture, look, PICTURE_SIZE * 0.5f, PICTURE_SIZE * 0.5f, PlayfieldArt::BOX_BODY);
            return picture;
        });
    }
}
} // namespace CharacterArt
