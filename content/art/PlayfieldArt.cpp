/*
 * Paints the play field's pictures in code and registers them by name with Pictures. Generate
 * passes the fixed drawings through AddOnce, while the platform is added separately because its
 * drawing needs the two sizes it is given. DrawBoxCharacter can also paint onto a caller's
 * picture, and DrawBox uses it to make the box's own sprite. The drawings work from back to front:
 * shadow or background, dark base, lighter face, then highlights.
 */
#include "content/art/PlayfieldArt.h"

#include <cmath>
#include <string>

#include "engine/render/Art.h"
#include "engine/render/Pictures.h"

namespace PlayfieldArt {
namespace {
constexpr Color SKY_TOP = Color::FromHex(0x5BB8F5);
constexpr Color SKY_BOTTOM = Color::FromHex(0xCDEEFF);
constexpr Color CLOUD = Color::FromHex(0xFFFFFF, 0.55f);
constexpr Color HILL_FAR = Color::FromHex(0x9ED9C9);
constexpr Color HILL_NEAR = Color::FromHex(0x7CCBB4);
constexpr Color SHADOW = Color::FromHex(0x1B3A57, 0.28f);
constexpr Color PLANK_TOP = Color::FromHex(0x4A5878);
constexpr Color PLANK_BOTTOM = Color::FromHex(0x2A3350);
constexpr Color PLANK_EDGE = Color::FromHex(0x1E253B);
constexpr Color BOX_LIGHT = Color::FromHex(0xFFB74D);
constexpr Color BOX_DARK = Color::FromHex(0xFF7A2F);
constexpr Color FACE = Color::FromHex(0x3A2A24);
constexpr Color CHEEK = Color::FromHex(0xFF5E6C, 0.45f);

// Size is the radius of the middle puff, and the other parts scale with it. The puffs are
// translucent and overlap, so the cloud is denser where they cross.
void Cloud(Picture& sky, float x, float y, float size) {
    Art::FillCircle(sky, {x, y}, size, CLOUD);
    Art::FillCircle(sky, {x + size * 0.9f, y + size * 0.25f}, size * 0.75f, CLOUD);
    Art::FillCircle(sky, {x - size * 0.9f, y + size * 0.3f}, size * 0.65f, CLOUD);
    Art::FillRoundedRect(sky, {x - size * 1.5f, y + size * 0.2f, size * 3.1f, size * 0.75f}, size * 0.37f, CLOUD);
}

Picture DrawSky() {
    const int width = 360, height = 640;
    Picture sky(width, height);
    Art::FillLinearGradient(sky, {0, 0, float(width), float(height)}, 0, SKY_TOP, SKY_BOTTOM, 90);
    // The sun's glow, high on the right.
    Art::FillRadialGradient(sky, {290, 120}, 120, Color::FromHex(0xFFF8E1, 0.7f), Color::FromHex(0xFFF8E1, 0));
    Cloud(sky, 80, 150, 26);
    Cloud(sky, 270, 260, 20);
    Cloud(sky, 130, 380, 16);
    // Two rows of soft hills along the bottom, below the platform.
    Art::FillCircle(sky, {60, 720}, 210, HILL_FAR);
    // The hills' centres lie below the picture's bottom edge at 640, so only their caps show: the
    // far ones rise to y 510, the near one to 820 - 250 = 570.
    Art::FillCircle(sky, {330, 740}, 230, HILL_FAR);
    Art::FillCircle(sky, {190, 820}, 250, HILL_NEAR);
    return sky;
}

Picture DrawPlatform(float widthUnits, float thicknessUnits) {
    // A platform of 7 by 0.3 units becomes 700 by 30 pixels in a 740 by 70 picture.
    const float w = widthUnits * PLATFORM_PIXELS_PER_UNIT, h = thicknessUnits * PLATFORM_PIXELS_PER_UNIT;
    Picture plank(int(w + 2 * PLATFORM_PAD), int(h + 2 * PLATFORM_PAD));
    const Art::Rect body{PLATFORM_PAD, PLATFORM_PAD, w, h};
    Art::DropShadow(plank, body, h * 0.5f, 14, {0, 7}, SHADOW);
    Art::FillRoundedRect(plank, body, h * 0.5f, PLANK_EDGE);
    // The inset leaves the edge colour showing 2 pixels wide at the top and sides and 4 at the
    // bottom, which gives the plank its thickness.
    Art::FillLinearGradient(plank, {body.x + 2, body.y + 2, w - 4, h - 6}, h * 0.5f - 2, PLANK_TOP, PLANK_BOTTOM, 90);
    // A bright stripe along the top edge catches the light.
    Art::FillCapsule(plank, {body.x + h, body.y + 6}, {body.x + w - h, body.y + 6}, 3, Color::FromHex(0xFFFFFF, 0.45f));
    return plank;
}

Picture DrawStand() {
    Picture stand(128, 112);
    const glm::vec2 points[] = {{64, 14}, {112, 98}, {16, 98}};
    const glm::vec2 shadow[] = {{64, 20}, {114, 104}, {14, 104}};
    Art::FillPolygon(stand, shadow, SHADOW);
    Art::FillPolygon(stand, points, PLANK_EDGE);
    const glm::vec2 face[] = {{64, 24}, {102, 92}, {26, 92}};
    Art::FillPolygon(stand, face, PLANK_TOP);
    Art::FillCircle(stand, {64, 40}, 9, PLANK_EDGE);
    Art::FillCircle(stand, {64, 40}, 4, Color::FromHex(0xFFFFFF, 0.5f));
    return stand;
}

Picture DrawBox() {
    const int size = 128;
    Picture box(size, size);
    // (128 - 92) / 2 = 18 pixels on each side, the sum of the shadow's blur of 12 and drop of 6.
    // The size 128 is also written into BOX_SCALE, so the two must change together.
    const float at = (size - PlayfieldArt::BOX_BODY) / 2;
    PlayfieldArt::DrawBoxCharacter(box, at, at, SHADOW);
    return box;
}

Picture DrawShield() {
    const int size = 256;
    const glm::vec2 centre{128, 128};
    Picture bubble(size, size);
    // A deep rim and a tinted inside, so the bubble reads clearly against the pale sky.
    Art::FillRadialGradient(bubble, centre, 118, Color::FromHex(0x80DEEA, 0.12f), Color::FromHex(0x26C6DA, 0.55f));
    Art::FillRing(bubble, centre, 108, 122, Color::FromHex(0x00ACC1, 0.95f));
    // The pale ring lies inside the dark one (108 to 122), leaving 2 pixels of it within and 6
    // outside.
    Art::FillRing(bubble, centre, 110, 116, Color::FromHex(0xE0F7FA, 0.95f));
    Art::StrokeArc(bubble, centre, 96, 9, 200, 250, Color::FromHex(0xFFFFFF, 0.8f));
    Art::FillCircle(bubble, {70, 78}, 7, Color::FromHex(0xFFFFFF, 0.85f));
    return bubble;
}

Picture DrawLight() {
    Picture light(128, 128);
    // Both stops have the same colour and differ only in alpha, so the light fades out without a
    // change of tint, 1 pixel before the picture's edge.
    Art::FillRadialGradient(light, {64, 64}, 63, Color::FromHex(0xFFF6D5, 0.85f), Color::FromHex(0xFFF6D5, 0));
    return light;
}

Picture DrawDot() {
    Picture dot(32, 32);
    Art::FillRadialGradient(dot, {16, 16}, 15, Color::White(), Color::FromHex(0xFFFFFF, 0.6f));
    return dot;
}

void AddOnce(Pictures& pictures, std::string_view name, Picture (*draw)()) {
    if (pictures.Find(name) == Pictures::NONE) pictures.Add(std::string(name), draw);
}
} // namespace

void DrawBoxCharacter(Picture& picture, float x, float y, const Color& shadow) {
    // The face's offsets are fixed pixels for a 92 pixel body: eyes at 30 and 62 and cheeks at 19
    // and 73 lie evenly about 46. Changing BOX_BODY alone would leave the face off centre.
    const float body = BOX_BODY;
    const Art::Rect rect{x, y, body, body};
    Art::DropShadow(picture, rect, 22, 12, {0, 6}, shadow);
    Art::FillRoundedRect(picture, rect, 22, BOX_DARK);
    Art::FillLinearGradient(picture, {x, y, body, body - 8}, 22, BOX_LIGHT, Color::FromHex(0xFF9A3C), 90);
    // Shine on the upper left.
    Art::FillCapsule(picture, {x + 16, y + 14}, {x + 40, y + 14}, 7, Color::FromHex(0xFFFFFF, 0.55f));
    // The face: two eyes with a glint, rosy cheeks and a smile.
    const float eyeY = y + 42;
    for (float eyeX : {x + 30, x + 62}) {
        Art::FillCircle(picture, {eyeX, eyeY}, 8, FACE);
        Art::FillCircle(picture, {eyeX + 2.5f, eyeY - 3}, 2.6f, Color::White());
    }
    Art::FillCircle(picture, {x + 19, y + 58}, 6.5f, CHEEK);
    Art::FillCircle(picture, {x + 73, y + 58}, 6.5f, CHEEK);
    // With y downwards the arc from 25 to 155 degrees passes through the bottom at 90, so the
    // corners of the mouth turn up.
    Art::StrokeArc(picture, {x + 46, y + 54}, 10, 4.5f, 25, 155, FACE);
}

void Generate(Pictures& pictures, float platformWidth, float platformThickness) {
    AddOnce(pictures, SKY, DrawSky);
    AddOnce(pictures, BOX, DrawBox);
    AddOnce(pictures, STAND, DrawStand);
    AddOnce(pictures, SHIELD, DrawShield);
    AddOnce(pictures, LIGHT, DrawLight);
    AddOnce(pictures, DOT, DrawDot);
    // The sizes are captured by value, so the recipe does not depend on this call's parameters
    // still existing. They are also passed as text, such as 7.000000x0.300000. Once the name is
    // present, a later call with other sizes changes nothing.
    if (pictures.Find(PLATFORM) == Pictures::NONE)
        pictures.Add(
            std::string(PLATFORM), [=] { return DrawPlatform(platformWidth, platformThickness); },
            std::to_string(platformWidth) + "x" + std::to_string(platformThickness));
}
} // namespace PlayfieldArt
