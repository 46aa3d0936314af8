/*
 * Paints the delivery van, the gift box's body and its lid, and registers them by name in a
 * Pictures store. Generate hands the three draw functions to AddOnce, which passes on only those
 * whose name the store does not hold yet. A drawing starts from Blank, a canvas larger than the
 * shape by MARGIN on each side, and places its parts from (MARGIN, MARGIN). Later fills cover
 * earlier ones, so shadows come first, then dark bases, then lighter faces and details.
 */
#include "content/art/GiftArt.h"

#include <string>

#include "content/art/UiArt.h"
#include "engine/base/Color.h"
#include "engine/render/Art.h"
#include "engine/render/Picture.h"
#include "engine/render/Pictures.h"

namespace GiftArt {
namespace {
using UiArt::MARGIN;
constexpr Color SHADOW = Color::FromHex(0x10263D, 0.30f);
constexpr Color VAN_LIGHT = Color::FromHex(0xFFD166);
constexpr Color VAN_DARK = Color::FromHex(0xF29E1F);
constexpr Color WINDOW = Color::FromHex(0xBDE6FF);
constexpr Color TYRE = Color::FromHex(0x2A3350);
constexpr Color HUB = Color::FromHex(0xDDE4EE);
constexpr Color BOX_LIGHT = Color::FromHex(0xFF7A85);
constexpr Color BOX_DARK = Color::FromHex(0xE9475A);
constexpr Color RIBBON = Color::FromHex(0xFFE066);
constexpr Color RIBBON_DEEP = Color::FromHex(0xF2B705);

Picture Blank(Vector2 size) {
    return Picture(static_cast<int>(size.x + 2 * MARGIN), static_cast<int>(size.y + 2 * MARGIN));
}

// A flat-bed van facing left: the cab on the left, the bed on the right where the box rides.
Picture DrawVan() {
    Picture p = Blank(VAN_SIZE);
    const float x = MARGIN, y = MARGIN, w = VAN_SIZE.x, h = VAN_SIZE.y;
    // With a height of 190 the wheel centres sit 156 below the shape's top and the tyres end at
    // 186, 4 pixels inside its lower edge.
    const float wheelY = y + h - 34, wheelR = 30;
    // The bed: a low platform on the right.
    const Art::Rect bed{x + w * 0.36f, y + h - 92, w * 0.64f, 40};
    Art::DropShadow(p, bed, 12, 10, {0, 5}, SHADOW);
    Art::FillRoundedRect(p, bed, 12, VAN_DARK);
    Art::FillRoundedRect(p, {bed.x, bed.y, bed.width, 16}, 8, VAN_LIGHT);
    // The cab.
    const Art::Rect cab{x, y + h * 0.22f, w * 0.42f, h * 0.62f};
    // The cab is 0.42 of the width and the bed starts at 0.36, so they overlap by about 20 pixels;
    // drawing the cab second hides the joint.
    Art::DropShadow(p, cab, 28, 10, {0, 5}, SHADOW);
    Art::FillRoundedRect(p, cab, 28, VAN_DARK);
    // Stopping 10 pixels short leaves a strip of the dark base showing as the cab's lower edge.
    Art::FillLinearGradient(p, {cab.x, cab.y, cab.width, cab.height - 10}, 28, VAN_LIGHT, VAN_DARK, 90);
    Art::FillRoundedRect(p, {cab.x + 16, cab.y + 16, cab.width - 44, cab.height * 0.38f}, 14, WINDOW);
    Art::FillCapsule(p, {cab.x + 26, cab.y + 26}, {cab.x + 46, cab.y + 26}, 5, Color::FromHex(0xFFFFFF, 0.7f));
    // Headlight and bumper.
    Art::FillCircle(p, {cab.x + 12, cab.y + cab.height - 30}, 8, Color::FromHex(0xFFF8E1));
    // The bumper starts 4 pixels left of the shape, so it reaches into the margin and needs MARGIN
    // to be at least 4.
    Art::FillRoundedRect(p, {cab.x - 4, cab.y + cab.height - 14, 40, 12}, 6, TYRE);
    // Wheels.
    for (float wx : {x + w * 0.2f, x + w * 0.8f}) {
        Art::DropShadowCircle(p, {wx, wheelY}, wheelR, 8, {0, 4}, SHADOW);
        Art::FillCircle(p, {wx, wheelY}, wheelR, TYRE);
        Art::FillCircle(p, {wx, wheelY}, wheelR * 0.45f, HUB);
    }
    return p;
}

Picture DrawBoxBody() {
    Picture p = Blank(BOX_BODY_SIZE);
    const Art::Rect body{MARGIN, MARGIN, BOX_BODY_SIZE.x, BOX_BODY_SIZE.y};
    Art::DropShadow(p, body, 14, 12, {0, 6}, SHADOW);
    Art::FillRoundedRect(p, body, 14, BOX_DARK);
    Art::FillLinearGradient(p, {body.x, body.y, body.width, body.height - 8}, 14, BOX_LIGHT, BOX_DARK, 90);
    const float cx = body.x + body.width * 0.5f;
    Art::FillRoundedRect(p, {cx - 14, body.y, 28, body.height}, 0, RIBBON);
    Art::FillRoundedRect(p, {cx - 14, body.y, 8, body.height}, 0, RIBBON_DEEP);
    return p;
}

Picture DrawBoxLid() {
    Picture p = Blank(BOX_LID_SIZE);
    // The top 14 of the 48 pixels are kept for the bow, whose tips rise exactly that far above the
    // band; the band itself is 34 high.
    const Art::Rect lid{MARGIN, MARGIN + 14, BOX_LID_SIZE.x, BOX_LID_SIZE.y - 14};
    Art::DropShadow(p, lid, 10, 8, {0, 4}, SHADOW);
    Art::FillRoundedRect(p, lid, 10, BOX_DARK);
    Art::FillRoundedRect(p, {lid.x, lid.y, lid.width, lid.height - 6}, 10, BOX_LIGHT);
    const float cx = lid.x + lid.width * 0.5f;
    Art::FillRoundedRect(p, {cx - 14, lid.y, 28, lid.height}, 0, RIBBON);
    // The bow on top.
    const glm::vec2 left[] = {{cx, lid.y + 2}, {cx - 34, lid.y - 14}, {cx - 30, lid.y + 10}};
    const glm::vec2 right[] = {{cx, lid.y + 2}, {cx + 34, lid.y - 14}, {cx + 30, lid.y + 10}};
    Art::FillPolygon(p, left, RIBBON_DEEP);
    Art::FillPolygon(p, right, RIBBON_DEEP);
    // The knot goes on last to cover the point where the two loops meet.
    Art::FillCircle(p, {cx, lid.y + 1}, 9, RIBBON);
    return p;
}

void AddOnce(Pictures& pictures, std::string_view name, Picture (*draw)()) {
    if (pictures.Find(name) == Pictures::NONE) pictures.Add(std::string(name), draw);
}
} // namespace

void Generate(Pictures& pictures) {
    AddOnce(pictures, VAN, DrawVan);
    AddOnce(pictures, BOX_BODY, DrawBoxBody);
    AddOnce(pictures, BOX_LID, DrawBoxLid);
}
} // namespace GiftArt
