/*
 * Paints the pictures of the reward screens, such as the gift box, buttons, cards, discs and power
 * level tiles, and registers them by name with Pictures. Generate is the entry point: it gives
 * AddOnce a recipe for each name, either a plain function or a lambda that fills in colours, sizes
 * or an icon. Shapes with a shadow are drawn on a Canvas and start at (MARGIN, MARGIN), while
 * glyphs, discs, the glow and the ground fill their picture with no margin. Raised, Ribbon and
 * FillEllipse are shared building blocks, and the white glyphs come from Icons.
 */
#include "content/art/RewardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/art/Icons.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "engine/render/Art.h"
#include "engine/render/Pictures.h"

#include <glm/geometric.hpp>

namespace RewardArt {
namespace {
using namespace UiValues;
using UiArt::MARGIN;

constexpr float SHADOW_BLUR = 12;
constexpr glm::vec2 SHADOW_DROP{0, 6};
constexpr Color GLOSS = Color::FromHex(0xFFFFFF, 0.3f);
constexpr Color RIBBON_EDGE = Color::FromHex(0xE08A12);
constexpr Color GIFT_LIGHT = Color::FromHex(0xFF8E98);
constexpr Color PURPLE = Color::FromHex(0xB58CFF);
constexpr Color PURPLE_DEEP = Color::FromHex(0x7D4FE6);
constexpr Color CARD_TOP = Color::FromHex(0xFFFFFF);
constexpr Color CARD_BOTTOM = Color::FromHex(0xEEF4FB);
constexpr Color CARD_EDGE = Color::FromHex(0xD5E2F0);
// The highest level, itself included: levels 0 to 4 make five tiles for each power.
constexpr int MAX_LEVEL = 4;

Picture Canvas(Vector2 shape) {
    const Vector2 size = UiArt::Padded(shape);
    return Picture(static_cast<int>(size.x), static_cast<int>(size.y));
}

// A raised rounded shape graded top to bottom with a gloss, the look of every button of the menus.
void Raised(Picture& picture, const Art::Rect& body, float radius, Color top, Color bottom) {
    Art::DropShadow(picture, body, radius, SHADOW_BLUR, SHADOW_DROP, SHADOW);
    Art::FillRoundedRect(picture, body, radius, bottom);
    // The inset leaves the bottom colour visible as a thin outline, 2 pixels at the sides and 1 at
    // the top, and as a 6 pixel lip below that makes the shape look raised.
    Art::FillLinearGradient(picture, {body.x + 2, body.y + 1, body.width - 4, body.height - 7}, radius - 2, top, bottom,
                            90);
    Art::FillCapsule(picture, {body.x + radius, body.y + body.height * 0.2f},
                     {body.x + body.width * 0.45f, body.y + body.height * 0.2f}, body.height * 0.08f, GLOSS);
}

// An ellipse of these half axes, turned by degrees (clockwise on the picture).
void FillEllipse(Picture& picture, glm::vec2 centre, glm::vec2 halfAxes, float degrees, Color color) {
    // Walks 40 points, 9 degrees apart, scales each to the half axes, then turns it and moves it
    // to the centre. With half axes (46, 30) and -28 degrees the first point (46, 0) becomes about
    // (40.6, -21.6), so the right end rises.
    constexpr int POINTS = 40;
    std::array<glm::vec2, POINTS> outline;
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    for (int i = 0; i < POINTS; ++i) {
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / POINTS;
        const glm::vec2 p{std::cos(a) * halfAxes.x, std::sin(a) * halfAxes.y};
        outline[static_cast<std::size_t>(i)] = {centre.x + p.x * std::cos(turn) - p.y * std::sin(turn),
                                                centre.y + p.x * std::sin(turn) + p.y * std::cos(turn)};
    }
    Art::FillPolygon(picture, outline, color);
}

// The gold ribbon running down a part of the box, with darker edges.
void Ribbon(Picture& picture, float centreX, float top, float height, float width) {
    Art::FillRoundedRect(picture, {centreX - width * 0.5f, top, width, height}, 0, RIBBON_EDGE);
    // The gold is 3 pixels narrower on each side, which leaves the edges: a width of 46 shows 40
    // of gold. Its gradient runs across the ribbon, not down it.
    Art::FillLinearGradient(picture, {centreX - width * 0.5f + 3, top, width - 6, height}, 0, GOLD, GOLD_DEEP, 0);
}

Picture GiftBody() {
    Picture picture = Canvas(GIFT_BODY_SIZE);
    const Art::Rect body{MARGIN, MARGIN, GIFT_BODY_SIZE.x, GIFT_BODY_SIZE.y};
    const float radius = 20;
    Art::DropShadow(picture, body, radius, SHADOW_BLUR, SHADOW_DROP, SHADOW);
    Art::FillRoundedRect(picture, body, radius, CORAL_DEEP);
    Art::FillLinearGradient(picture, {body.x + 2, body.y, body.width - 4, body.height - 8}, radius, CORAL, CORAL_DEEP,
                            90);
    // Stops 4 pixels above the body's bottom, so the dark lower edge still passes under the
    // ribbon.
    Ribbon(picture, body.x + body.width * 0.5f, body.y, body.height - 4, 46);
    // The lid's shadow falls across the top of the box.
    Art::FillLinearGradient(picture, {body.x, body.y, body.width, 22}, 0, Color::FromHex(0x7A1020, 0.35f),
                            Color::FromHex(0x7A1020, 0), 90);
    // An upright streak of gloss near the left side, added after the lid's shadow so that it is
    // not darkened by it.
    Art::FillCapsule(picture, {body.x + 26, body.y + 50}, {body.x + 26, body.y + body.height - 40}, 9, GLOSS);
    return picture;
}

// The lid with the bow on it: two loops and a knot above a band as wide as the box and a little more.
Picture GiftLid() {
    Picture picture = Canvas(GIFT_LID_SIZE);
    const float centreX = MARGIN + GIFT_LID_SIZE.x * 0.5f;
    const float lidHeight = 66;
    // The band takes the lowest 66 pixels of the lid's shape; the height above it is room for the
    // bow.
    const Art::Rect lid{MARGIN, MARGIN + GIFT_LID_SIZE.y - lidHeight, GIFT_LID_SIZE.x, lidHeight};
    const float knotY = lid.y - 4;

    for (float side : {-1.0f, 1.0f}) {
        // Each loop leans out and up from the knot, with the fold of the ribbon darker inside it.
        const glm::vec2 loop{centreX + side * 44, knotY - 26};
        // The sign mirrors the tilt: the right loop turns by -28 and the left by 28 degrees, so
        // the outer end of both points upwards.
        const float lean = side * -28;
        Art::FillCapsule(picture, {centreX, knotY}, {centreX + side * 58, lid.y + 10}, 15, RIBBON_EDGE);
        FillEllipse(picture, loop, {46, 30}, lean, RIBBON_EDGE);
        FillEllipse(picture, {loop.x, loop.y - 2}, {42, 26}, lean, GOLD);
        // The offsets are multiplied by side to keep the loops mirrored: the dark fold moves 6
        // pixels towards the knot and the light spot 10 away from it.
        FillEllipse(picture, {loop.x - side * 6, loop.y + 3}, {22, 11}, lean, RIBBON_EDGE);
        FillEllipse(picture, {loop.x + side * 10, loop.y - 14}, {12, 5}, lean, Color::FromHex(0xFFFFFF, 0.45f));
    }
    // The lid and its shadow come after the loops, so that the bow seems to rise from behind the
    // band. The knot is drawn last, over the place where the loops meet.
    Art::DropShadow(picture, lid, 18, SHADOW_BLUR, SHADOW_DROP, SHADOW);
    Art::FillRoundedRect(picture, lid, 18, CORAL_DEEP);
    Art::FillLinearGradient(picture, {lid.x + 2, lid.y, lid.width - 4, lid.height - 7}, 18, GIFT_LIGHT, CORAL_DEEP, 90);
    Ribbon(picture, centreX, lid.y, lid.height - 5, 50);
    Art::FillCapsule(picture, {lid.x + 24, lid.y + 16}, {lid.x + 90, lid.y + 16}, 6, GLOSS);
    Art::FillCircle(picture, {centreX, knotY}, 22, RIBBON_EDGE);
    Art::FillCircle(picture, {centreX, knotY - 2}, 18, GOLD);
    Art::FillCircle(picture, {centreX - 6, knotY - 8}, 5, Color::FromHex(0xFFFFFF, 0.5f));
    return picture;
}

// Soft gold light with rays turning out of it, behind the box.
Picture GiftGlow() {
    const float side = GIFT_GLOW_DIAMETER;
    Picture picture(static_cast<int>(side), static_cast<int>(side));
    const glm::vec2 centre{side * 0.5f, side * 0.5f};
    constexpr int RAYS = 12;
    for (int ray = 0; ray < RAYS; ++ray) {
        const float angle = static_cast<float>(ray) * 2 * std::numbers::pi_v<float> / RAYS;
        // Half of a ray's width. Twelve rays stand 30 degrees apart and 0.45 of 15 is 6.75, so
        // each ray is 13.5 degrees wide with 16.5 free before the next.
        const float half = std::numbers::pi_v<float> / RAYS * 0.45f;
        const float reach = side * 0.5f;
        const std::array<glm::vec2, 3> wedge{
            {centre,
             {centre.x + std::cos(angle - half) * reach, centre.y + std::sin(angle - half) * reach},
             {centre.x + std::cos(angle + half) * reach, centre.y + std::sin(angle + half) * reach}}};
        Art::FillPolygon(picture, wedge, Color::FromHex(0xFFF3C4, 0.3f));
    }
    Art::FillRadialGradient(picture, centre, side * 0.5f, Color::FromHex(0xFFE38A, 0.85f), Color::FromHex(0xFFE38A, 0));
    // The rays fade out toward the rim instead of ending at it.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Distance of the pixel's middle from the centre, as a share of the radius: 0 at the
            // centre, 1 at the rim and more than 1 in the corners.
            const float distance =
                glm::length(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre) /
                (side * 0.5f);
            // The cube keeps the inner part nearly whole and drops quickly near the rim: 0.875
            // remains at half the radius and about 0.27 at 0.9. The clamp turns the negative
            // values in the corners into 0.
            const float keep = std::clamp(1 - distance * distance * distance, 0.0f, 1.0f);
            uint8_t* pixel = picture.At(x, y);
            // Only the alpha byte is scaled and the colour stays as it is. The cast drops the
            // fraction, so 200 at half the radius becomes 175.
            pixel[3] = static_cast<uint8_t>(static_cast<float>(pixel[3]) * keep);
        }
    return picture;
}

Picture GiftGround() {
    constexpr int WIDTH = 360, HEIGHT = 640;
    Picture picture(WIDTH, HEIGHT);
    Art::FillLinearGradient(picture, {0, 0, float(WIDTH), float(HEIGHT)}, 0, Color::FromHex(0x7A5CF0),
                            Color::FromHex(0x4B2FB8), 90);
    // The radius of 240 is more than half the width, so the light runs off both sides and fades
    // out only above and below.
    Art::FillRadialGradient(picture, {WIDTH * 0.5f, HEIGHT * 0.45f}, 240, Color::FromHex(0xFFFFFF, 0.16f),
                            Color::FromHex(0xFFFFFF, 0));
    // A few soft confetti dots.
    constexpr std::array<glm::vec3, 9> DOTS{{{40, 90, 7},
                                             {300, 60, 5},
                                             {320, 200, 8},
                                             {30, 300, 5},
                                             {335, 420, 6},
                                             {60, 520, 8},
                                             {250, 590, 5},
                                             {120, 40, 4},
                                             {200, 130, 3}}};
    // Each entry holds x, y and the radius.
    for (const glm::vec3& dot : DOTS)
        Art::FillCircle(picture, {dot.x, dot.y}, dot.z, Color::FromHex(0xFFFFFF, 0.18f));
    return picture;
}

Picture OfferPill(Color top, Color bottom) {
    Picture picture = Canvas(OFFER_PILL_SIZE);
    // A corner radius of half the height gives the pill its round ends.
    Raised(picture, {MARGIN, MARGIN, OFFER_PILL_SIZE.x, OFFER_PILL_SIZE.y}, OFFER_PILL_SIZE.y * 0.5f, top, bottom);
    return picture;
}

Picture Glyph(Icons::Draw icon) {
    Picture picture(static_cast<int>(GLYPH_SIZE), static_cast<int>(GLYPH_SIZE));
    // The icon gets the whole picture as its rectangle, so the only space around the glyph is what
    // its own design leaves.
    icon(picture, {0, 0, GLYPH_SIZE, GLYPH_SIZE}, WHITE);
    return picture;
}

// A white card with a hairline edge, like the menus' cards.
Picture WhiteCard(Vector2 size) {
    Picture picture = Canvas(size);
    const Art::Rect body{MARGIN, MARGIN, size.x, size.y};
    Art::DropShadow(picture, body, 32, SHADOW_BLUR + 4, {0, 8}, SHADOW);
    Art::FillLinearGradient(picture, body, 32, CARD_TOP, CARD_BOTTOM, 90);
    Art::StrokeRoundedRect(picture, body, 32, 2, CARD_EDGE);
    return picture;
}

Picture BottomBar() {
    Picture picture = Canvas(BOTTOM_BAR_SIZE);
    const Art::Rect body{MARGIN, MARGIN, BOTTOM_BAR_SIZE.x, BOTTOM_BAR_SIZE.y};
    Art::DropShadow(picture, body, 44, SHADOW_BLUR + 4, {0, 8}, SHADOW);
    // The fill is slightly see-through, unlike WhiteCard's, so a little of what lies behind the
    // bar shows.
    Art::FillLinearGradient(picture, body, 44, CARD_TOP.WithAlpha(0.96f), CARD_BOTTOM.WithAlpha(0.96f), 90);
    Art::StrokeRoundedRect(picture, body, 44, 2, CARD_EDGE);
    return picture;
}

// A round disc of its colour with a white glyph, the mark at the start of an offer row.
Picture Disc(Color top, Color bottom, Icons::Draw icon) {
    Picture picture(static_cast<int>(OFFER_DISC), static_cast<int>(OFFER_DISC));
    const float r = OFFER_DISC * 0.5f;
    Art::FillCircle(picture, {r, r}, r, bottom);
    // Leaves 5 pixels of the darker disc at the bottom but only 1 at the top, for the same raised
    // look as the buttons.
    Art::FillLinearGradient(picture, {2, 1, OFFER_DISC - 4, OFFER_DISC - 6}, r, top, bottom, 90);
    // The glyph is centred across (0.22 + 0.56 + 0.22) but sits a little high, with 0.2 of the
    // disc above it and 0.24 below.
    icon(picture, {OFFER_DISC * 0.22f, OFFER_DISC * 0.2f, OFFER_DISC * 0.56f, OFFER_DISC * 0.56f}, WHITE);
    return picture;
}

// Ties a power's name to its tile colours and glyph. The name becomes part of the picture's name
// through LevelTile, so callers must use the same spelling.
struct PowerLook {
    std::string_view power;
    Color top, bottom;
    Icons::Draw icon;
};

// One level of a power: its glyph on a tile of the power's colour, and level + 1 pips under it.
Picture LevelTilePicture(const PowerLook& look, int level) {
    Picture picture = Canvas({LEVEL_TILE, LEVEL_TILE});
    const Art::Rect body{MARGIN, MARGIN, LEVEL_TILE, LEVEL_TILE};
    Raised(picture, body, 24, look.top, look.bottom);
    const float glyph = LEVEL_TILE * 0.5f;
    look.icon(picture, {body.x + (LEVEL_TILE - glyph) * 0.5f, body.y + 12, glyph, glyph}, WHITE);
    const int pips = level + 1;
    const float gap = 14;
    // Centres the row of pips under the glyph. For level 4 there are 5 pips, so the first is 14 *
    // 4 / 2 = 28 left of the middle and the last 28 right of it; level 0 has a single pip in the
    // middle.
    const float firstX = body.x + LEVEL_TILE * 0.5f - gap * static_cast<float>(pips - 1) * 0.5f;
    for (int pip = 0; pip < pips; ++pip)
        Art::FillCircle(picture, {firstX + gap * static_cast<float>(pip), body.y + LEVEL_TILE - 18}, 4.5f, WHITE);
    return picture;
}

const std::array<PowerLook, 3>& PowerLooks() {
    // Static because the recipes made in Generate keep references to these entries; a local array
    // would leave them dangling.
    static const std::array<PowerLook, 3> looks{{
        {"BulletPower", ORANGE, ORANGE_DEEP, Icons::Bullet},
        {"ShieldPower", TEAL, TEAL_DEEP, Icons::Shield},
        {"SlowMotionPower", BLUE, BLUE_DEEP, Icons::Hourglass},
    }};
    return looks;
}

// A template, so that it takes plain functions as well as lambdas with captures, and wraps either
// one as a Pictures::Recipe. A name already present is left as it is, which makes repeated calls
// to Generate harmless.
template <typename Draw> void AddOnce(Pictures& pictures, std::string_view name, Draw draw) {
    if (pictures.Find(name) != Pictures::NONE) return;
    pictures.Add(std::string(name), Pictures::Recipe(std::move(draw)));
}
} // namespace

std::string LevelTile(std::string_view power, int level) {
    // BulletPower at level 3 gives reward.level.BulletPower3. Neither argument is checked, and
    // Generate registers only the listed powers at levels 0 to MAX_LEVEL.
    return "reward.level." + std::string(power) + std::to_string(level);
}

void Generate(Pictures& pictures) {
    AddOnce(pictures, GIFT_BODY, GiftBody);
    AddOnce(pictures, GIFT_LID, GiftLid);
    AddOnce(pictures, GIFT_GLOW, GiftGlow);
    AddOnce(pictures, GIFT_GROUND, GiftGround);
    AddOnce(pictures, REPLAY_BUTTON, [] {
        Picture picture = Canvas({REPLAY_BUTTON_SIZE, REPLAY_BUTTON_SIZE});
        const float r = REPLAY_BUTTON_SIZE * 0.5f;
        const glm::vec2 centre{MARGIN + r, MARGIN + r};
        Art::DropShadowCircle(picture, centre, r, SHADOW_BLUR, SHADOW_DROP, SHADOW);
        Art::FillCircle(picture, centre, r, ORANGE_DEEP);
        Art::FillLinearGradient(picture, {MARGIN + 3, MARGIN + 1, REPLAY_BUTTON_SIZE - 6, REPLAY_BUTTON_SIZE - 8}, r,
                                ORANGE, ORANGE_DEEP, 90);
        // The gloss rises slightly to the right, from 0.34 to 0.26 of the radius below the top,
        // and lies mostly left of the centre.
        Art::FillCapsule(picture, {centre.x - r * 0.38f, MARGIN + r * 0.34f}, {centre.x + r * 0.1f, MARGIN + r * 0.26f},
                         r * 0.16f, GLOSS);
        const float glyph = REPLAY_BUTTON_SIZE * 0.5f;
        // The glyph is half the button's size and sits 1 pixel below the exact centre.
        Icons::Replay(picture, {centre.x - glyph * 0.5f, centre.y - glyph * 0.5f + 1, glyph, glyph}, WHITE);
        return picture;
    });
    // The pills differ only in their colours; the lambda supplies them because a recipe is called
    // without arguments.
    AddOnce(pictures, GIFT_PILL, [] { return OfferPill(CORAL, CORAL_DEEP); });
    AddOnce(pictures, CHARACTER_PILL, [] { return OfferPill(PURPLE, PURPLE_DEEP); });
    AddOnce(pictures, GIFT_GLYPH, [] { return Glyph(Icons::Gift); });
    AddOnce(pictures, STAR_GLYPH, [] { return Glyph(Icons::Star); });
    AddOnce(pictures, OFFER_ROW, [] { return WhiteCard(OFFER_ROW_SIZE); });
    AddOnce(pictures, POWER_ROW, [] { return WhiteCard(POWER_ROW_SIZE); });
    AddOnce(pictures, BUY_BUTTON, [] {
        Picture picture = Canvas(BUY_BUTTON_SIZE);
        Raised(picture, {MARGIN, MARGIN, BUY_BUTTON_SIZE.x, BUY_BUTTON_SIZE.y}, BUY_BUTTON_SIZE.y * 0.5f, GREEN,
               GREEN_DEEP);
        return picture;
    });
    AddOnce(pictures, OFFER_BUTTON, [] {
        Picture picture = Canvas(OFFER_BUTTON_SIZE);
        Raised(picture, {MARGIN, MARGIN, OFFER_BUTTON_SIZE.x, OFFER_BUTTON_SIZE.y}, OFFER_BUTTON_SIZE.y * 0.5f, GREEN,
               GREEN_DEEP);
        return picture;
    });
    AddOnce(pictures, GIFT_DISC, [] { return Disc(CORAL, CORAL_DEEP, Icons::Gift); });
    AddOnce(pictures, CHARACTER_DISC, [] { return Disc(PURPLE, PURPLE_DEEP, Icons::Star); });
    AddOnce(pictures, VIDEO_DISC, [] { return Disc(GOLD, GOLD_DEEP, Icons::Video); });
    AddOnce(pictures, LIKE_DISC, [] { return Disc(BLUE, BLUE_DEEP, Icons::Like); });
    AddOnce(pictures, BOTTOM_BAR, BottomBar);
    AddOnce(pictures, SHARE_BUTTON, [] {
        Picture picture = Canvas({SHARE_BUTTON_SIZE, SHARE_BUTTON_SIZE});
        const float r = SHARE_BUTTON_SIZE * 0.5f;
        Art::DropShadowCircle(picture, {MARGIN + r, MARGIN + r}, r, SHADOW_BLUR, SHADOW_DROP, SHADOW);
        Art::FillCircle(picture, {MARGIN + r, MARGIN + r}, r, BLUE_DEEP);
        Art::FillLinearGradient(picture, {MARGIN + 3, MARGIN + 1, SHARE_BUTTON_SIZE - 6, SHARE_BUTTON_SIZE - 8}, r,
                                BLUE, BLUE_DEEP, 90);
        // A square of side r that starts half a radius in is centred in the button, apart from 1
        // pixel downwards.
        Icons::Share(picture, {MARGIN + r * 0.5f, MARGIN + r * 0.5f + 1, r, r}, WHITE);
        return picture;
    });
    // Registers 15 tiles, three powers at five levels. The recipe may hold look by reference
    // because the entries are static, but it must copy level, which changes and ends with the
    // loop.
    for (const PowerLook& look : PowerLooks())
        for (int level = 0; level <= MAX_LEVEL; ++level)
            AddOnce(pictures, LevelTile(look.power, level), [&look, level] { return LevelTilePicture(look, level); });
}
} // namespace RewardArt
