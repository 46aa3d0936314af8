/*
 * Paints the interface's buttons, cards, badges and icons in code and registers each under a name
 * with the picture set. Generate is the way in: it pairs names with small recipes that call the
 * shared painters with sizes and colours. RoundButton, Pill and Card paint from the back forwards
 * on a canvas from Canvas, with the shape starting at MARGIN so its shadow has room. Glyphs,
 * dialog icons, the halo and the alert badge have no such border and use their canvas up to its
 * edges. AddOnce skips names the set already has, so Generate can be called again on the same set.
 */
#include "content/art/UiArt.h"

#include <array>
#include <string>

#include "content/art/Icons.h"
#include "content/art/PlayfieldArt.h"
#include "content/ui/UiValues.h"
#include "engine/render/Art.h"
#include "engine/render/Pictures.h"

namespace UiArt {
namespace {
using namespace UiValues;

// Blur and drop both use up the MARGIN border around a shape, and Card goes further still with a
// blur of 16 and a drop of 8. Check MARGIN before raising either, or shadows may be cut off at the
// canvas edge.
constexpr float SHADOW_BLUR = 12;
constexpr glm::vec2 SHADOW_DROP{0, 6};
constexpr Color GLOSS = Color::FromHex(0xFFFFFF, 0.28f);
// The bottom shade also serves as the rim colour of the white round buttons and the setting row,
// so changing it affects more than the cards.
constexpr Color CARD_TOP = Color::FromHex(0xFFFFFF);
constexpr Color CARD_BOTTOM = Color::FromHex(0xEEF4FB);
constexpr Color CARD_EDGE = Color::FromHex(0xD5E2F0);
constexpr Color BOX_LIGHT = Color::FromHex(0xFFB74D);
constexpr Color BOX_DARK = Color::FromHex(0xFF7A2F);
constexpr Color FACE = Color::FromHex(0x3A2A24);

// Takes the size of the bare shape, not of the picture. Fractions of a pixel are dropped by the
// cast, which matters for sizes such as RESUME_DIAMETER * 0.7f.
Picture Canvas(Vector2 shape) {
    Vector2 size = Padded(shape);
    return Picture(static_cast<int>(size.x), static_cast<int>(size.y));
}

// A raised disc: shadow, a darker rim along the bottom, the face graded top to bottom and a gloss.
Picture RoundButton(float diameter, Color top, Color bottom, Icons::Draw icon, Color iconColor = WHITE,
                    float iconShare = 0.5f) {
    Picture picture = Canvas({diameter, diameter});
    const float r = diameter * 0.5f;
    const glm::vec2 centre{MARGIN + r, MARGIN + r};
    Art::DropShadowCircle(picture, centre, r, SHADOW_BLUR, SHADOW_DROP, SHADOW);
    Art::FillCircle(picture, centre, r, bottom);
    // The face is inset 3 at the sides and 1 at the top but ends 7 above the bottom: at diameter
    // 100 it covers 1 to 93 of the height. The strip of the darker disc left below is what makes
    // the button look raised.
    Art::FillLinearGradient(picture, {MARGIN + 3, MARGIN + 1, diameter - 6, diameter - 8}, r, top, bottom, 90);
    // The gloss sits left of the centre and climbs slightly to the right. At diameter 100 it runs
    // from 19 left of the centre, 17 below the top, to 5 right of it, 13 below the top.
    Art::FillCapsule(picture, {centre.x - r * 0.38f, MARGIN + r * 0.34f}, {centre.x + r * 0.1f, MARGIN + r * 0.26f},
                     r * 0.16f, GLOSS);
    // A null icon gives a plain disc. Otherwise the icon gets a centred square, moved down by 1:
    // diameter 100 with a share of 0.5 gives a side of 50.
    if (icon) {
        const float side = diameter * iconShare;
        icon(picture, {centre.x - side * 0.5f, centre.y - side * 0.5f + 1, side, side}, iconColor);
    }
    return picture;
}

// A raised pill (or rounded box) with the same shading as the round buttons.
Picture Pill(Vector2 shape, float radius, Color top, Color bottom) {
    Picture picture = Canvas(shape);
    const Art::Rect body{MARGIN, MARGIN, shape.x, shape.y};
    Art::DropShadow(picture, body, radius, SHADOW_BLUR, SHADOW_DROP, SHADOW);
    Art::FillRoundedRect(picture, body, radius, bottom);
    // Starts 1 below the top and is 7 shorter than the body, so 6 pixels of the bottom colour show
    // as a rim. The radius shrinks by 2 to follow the inset at the sides.
    Art::FillLinearGradient(picture, {MARGIN + 2, MARGIN + 1, shape.x - 4, shape.y - 7}, radius - 2, top, bottom, 90);
    // The gloss starts where the left corner's curve ends and stops at 45% of the width, so the
    // radius should stay below that. A 300 by 80 pill with radius 40 has it from 40 to 135, 16
    // below the top.
    Art::FillCapsule(picture, {MARGIN + radius, MARGIN + shape.y * 0.2f},
                     {MARGIN + shape.x * 0.45f, MARGIN + shape.y * 0.2f}, shape.y * 0.08f, GLOSS);
    return picture;
}

// A white card with a hairline edge, optionally with a coloured band along its top.
Picture Card(Vector2 shape, float radius, Color edge = CARD_EDGE, float edgeWidth = 2, float alpha = 1) {
    Picture picture = Canvas(shape);
    const Art::Rect body{MARGIN, MARGIN, shape.x, shape.y};
    // SHADOW and the edge have an alpha of their own, so it is multiplied by the card's; the
    // opaque face colours simply take the card's alpha. That way a see-through card such as
    // HINT_CARD at 0.82 fades as a whole.
    Art::DropShadow(picture, body, radius, SHADOW_BLUR + 4, {0, 8}, SHADOW.WithAlpha(SHADOW.a * alpha));
    Art::FillLinearGradient(picture, body, radius, CARD_TOP.WithAlpha(alpha), CARD_BOTTOM.WithAlpha(alpha), 90);
    // Stroked last so the edge lies over the gradient, and it follows the whole outline. BEST_CARD
    // and SHARE_CARD use it for their coloured frames, 4 wide instead of 2.
    Art::StrokeRoundedRect(picture, body, radius, edgeWidth, edge.WithAlpha(edge.a * alpha));
    return picture;
}

// A white glow that reaches zero alpha exactly at the canvas edge, so it needs no margin and shows
// no square border.
Picture Halo(float diameter) {
    Picture picture(static_cast<int>(diameter), static_cast<int>(diameter));
    const float r = diameter * 0.5f;
    Art::FillRadialGradient(picture, {r, r}, r, Color::FromHex(0xFFFFFF, 1), Color::FromHex(0xFFFFFF, 0));
    return picture;
}

// The icon gets the whole canvas as its rectangle, so the picture is exactly as large as the side
// passed in.
Picture Glyph(float side, Icons::Draw icon, Color color) {
    Picture picture(static_cast<int>(side), static_cast<int>(side));
    icon(picture, {0, 0, side, side}, color);
    return picture;
}

// Icon on a soft disc of its own colour, for the dialog.
Picture DialogIcon(Icons::Draw icon, Color color) {
    const float side = DIALOG_ICON;
    Picture picture(static_cast<int>(side), static_cast<int>(side));
    Art::FillCircle(picture, {side * 0.5f, side * 0.5f}, side * 0.5f, color.WithAlpha(0.16f));
    // A width of 0.64 with 0.18 on the left centres the icon across the disc. The top gap is only
    // 0.16, against 0.2 below, so it sits slightly above the middle.
    icon(picture, {side * 0.18f, side * 0.16f, side * 0.64f, side * 0.64f}, color);
    return picture;
}

// Three dots in a row, sized by the shorter side of the rectangle. With a side of 50 they sit at
// -15, 0 and 15 from the centre with radius 5, leaving gaps of 5. It has the same parameters as
// the Icons functions so RoundButton can take it as an icon.
void IconMore(Picture& picture, const Art::Rect& rect, const Color& color) {
    const float side = std::min(rect.width, rect.height);
    const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    for (float dx : {-0.3f, 0.0f, 0.3f})
        Art::FillCircle(picture, {centre.x + dx * side, centre.y}, side * 0.1f, color);
}

// A cut stone fitted into the largest centred square: flat top, widest at 40% of the height,
// pointed at 92%. The facet reuses the outline's top left corner and is painted afterwards in
// translucent white, whatever colour is passed, so it reads as a highlight on any stone.
void IconGem(Picture& picture, const Art::Rect& rect, const Color& color) {
    const float s = std::min(rect.width, rect.height), x = rect.x + (rect.width - s) / 2,
                y = rect.y + (rect.height - s) / 2;
    const std::array<glm::vec2, 5> outline{{{x + s * 0.2f, y + s * 0.2f},
                                            {x + s * 0.8f, y + s * 0.2f},
                                            {x + s * 0.98f, y + s * 0.4f},
                                            {x + s * 0.5f, y + s * 0.92f},
                                            {x + s * 0.02f, y + s * 0.4f}}};
    Art::FillPolygon(picture, outline, color);
    const std::array<glm::vec2, 3> facet{
        {{x + s * 0.2f, y + s * 0.2f}, {x + s * 0.5f, y + s * 0.2f}, {x + s * 0.32f, y + s * 0.4f}}};
    Art::FillPolygon(picture, facet, Color::FromHex(0xFFFFFF, 0.45f));
}

// A fingertip pressing: a ring with a dot, the mark of "hold here".
void IconTouch(Picture& picture, const Art::Rect& rect, const Color& color) {
    const float s = std::min(rect.width, rect.height);
    const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    // The ring ends at 0.3 and the dot at 0.2, so a clear gap of 0.1 of the side separates them.
    // The ring's alpha scales with the colour's own, keeping it fainter than the dot.
    Art::FillRing(picture, centre, s * 0.3f, s * 0.4f, color.WithAlpha(color.a * 0.55f));
    Art::FillCircle(picture, centre, s * 0.2f, color);
}

// Flips the picture left to right in place. Only the left half is walked, because going over the
// full width would swap each pair back again. At width 72, columns 0 to 35 trade with 71 to 36;
// with an odd width the middle column stays put. Every channel moves, so the transparency flips
// along with the colour.
void Mirror(Picture& picture) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width / 2; ++x) {
            uint8_t* a = picture.At(x, y);
            uint8_t* b = picture.At(picture.width - 1 - x, y);
            for (int c = 0; c < Picture::CHANNELS; ++c)
                std::swap(a[c], b[c]);
        }
}

// An exclamation mark laid out in fractions of the rectangle: in a 100 by 100 one the bar's line
// runs from 24 to 56 down and the dot is centred at 76 with radius 8.
void AlertMark(Picture& picture, const Art::Rect& rect, const Color& color) {
    const float cx = rect.x + rect.width * 0.5f;
    Art::FillCapsule(picture, {cx, rect.y + rect.height * 0.24f}, {cx, rect.y + rect.height * 0.56f},
                     rect.width * 0.14f, color);
    Art::FillCircle(picture, {cx, rect.y + rect.height * 0.76f}, rect.width * 0.08f, color);
}

// The white disc goes down first and the coral one, 3 smaller in radius, covers its middle, which
// leaves a white ring 3 wide. The width of ALERT_SIZE is used for both directions, so the badge is
// always square.
Picture AlertBadge() {
    const float side = ALERT_SIZE.x;
    Picture picture(static_cast<int>(side), static_cast<int>(side));
    Art::FillCircle(picture, {side * 0.5f, side * 0.5f}, side * 0.5f, WHITE);
    Art::FillCircle(picture, {side * 0.5f, side * 0.5f}, side * 0.5f - 3, CORAL_DEEP);
    AlertMark(picture, {0, 0, side, side}, WHITE);
    return picture;
}

// A gold pill with a star 16 in from each end and the middle left empty. The stars are half the
// badge's height and sit 1 above the centre: for a height of 60, the side is 30 and the top is at
// 14. Positions include MARGIN because Pill's canvas has that border.
Picture RecordBadge() {
    Picture picture = Pill(RECORD_BADGE_SIZE, RECORD_BADGE_SIZE.y * 0.5f, GOLD, GOLD_DEEP);
    const float side = RECORD_BADGE_SIZE.y * 0.5f;
    const float y = MARGIN + (RECORD_BADGE_SIZE.y - side) * 0.5f - 1;
    Icons::Star(picture, {MARGIN + 16, y, side, side}, WHITE);
    Icons::Star(picture, {MARGIN + RECORD_BADGE_SIZE.x - 16 - side, y, side, side}, WHITE);
    return picture;
}

// A blue backdrop with a soft glow and a small orange box with a face. All is placed in pixels of
// a fixed 360 by 640 canvas, with the box's centre at 46% of the height.
Picture Loading() {
    const int width = 360, height = 640;
    Picture picture(width, height);
    Art::FillLinearGradient(picture, {0, 0, float(width), float(height)}, 0, BLUE, BLUE_DEEP, 90);
    const glm::vec2 centre{width * 0.5f, height * 0.46f};
    // The glow's radius of 220 is more than the 180 from the centre to either side, so it runs off
    // the left and right edges while fading out fully above and below.
    Art::FillRadialGradient(picture, centre, 220, Color::FromHex(0xFFFFFF, 0.22f), Color::FromHex(0xFFFFFF, 0));
    const float side = 88;
    const Art::Rect box{centre.x - side / 2, centre.y - side / 2, side, side};
    Art::DropShadow(picture, box, 22, 12, {0, 6}, SHADOW);
    Art::FillRoundedRect(picture, box, 22, BOX_DARK);
    // Stops 8 short of the box's bottom, so the darker fill beneath shows as a rim, as on the
    // buttons.
    Art::FillLinearGradient(picture, {box.x, box.y, side, side - 8}, 22, BOX_LIGHT, ORANGE, 90);
    // Eyes at 28 and 60 are both 16 from the box's middle at 44, where the mouth is centred too.
    // The white glints are moved the same way in both eyes, right and up, so the face looks in one
    // direction.
    for (float eyeX : {box.x + 28, box.x + 60}) {
        Art::FillCircle(picture, {eyeX, box.y + 40}, 7.5f, FACE);
        Art::FillCircle(picture, {eyeX + 2.5f, box.y + 37}, 2.4f, WHITE);
    }
    Art::StrokeArc(picture, {box.x + 44, box.y + 52}, 10, 4.5f, 25, 155, FACE);
    return picture;
}

// A small glow with a solid core of radius 6, so the centre stays bright when it is shown tiny.
Picture Spark() {
    Picture picture(32, 32);
    Art::FillRadialGradient(picture, {16, 16}, 16, Color::FromHex(0xFFFFFF, 1), Color::FromHex(0xFFFFFF, 0));
    Art::FillCircle(picture, {16, 16}, 6, WHITE);
    return picture;
}

// A template, so that both plain functions and lambdas of any type fit; each is wrapped as a
// Pictures::Recipe rather than called here.
template <typename Draw> void AddOnce(Pictures& pictures, std::string_view name, Draw draw) {
    // The sound manager may have reserved a stand-in under this name: draw over it.
    if (pictures.Has(name)) return;
    pictures.Add(std::string(name), Pictures::Recipe(std::move(draw)));
}
} // namespace

// The entries don't depend on each other, so their order is free, but each name must be unique: a
// second entry with the same name would be skipped by AddOnce.
void Generate(Pictures& pictures) {
    // The lambdas below capture this by value, so a recipe stays valid even if it runs after
    // Generate has returned.
    const float row = ROW_BUTTON_SIZE;
    AddOnce(pictures, PLAY_BUTTON,
            [] { return RoundButton(PLAY_DIAMETER, ORANGE, ORANGE_DEEP, Icons::Play, WHITE, 0.56f); });
    AddOnce(pictures, POWER_UP_BUTTON,
            [] { return RoundButton(POWER_UP_DIAMETER, TEAL, TEAL_DEEP, Icons::Lightning, WHITE, 0.54f); });
    AddOnce(pictures, RESUME_BUTTON,
            [] { return RoundButton(RESUME_DIAMETER, GREEN, GREEN_DEEP, Icons::Play, WHITE, 0.56f); });
    AddOnce(pictures, PAUSE_BUTTON,
            [] { return RoundButton(PAUSE_BUTTON_SIZE, WHITE, CARD_BOTTOM, Icons::Pause, INK, 0.5f); });
    AddOnce(pictures, SETTINGS_BUTTON,
            [] { return RoundButton(CORNER_BUTTON_SIZE.x, WHITE, CARD_BOTTOM, Icons::Gear, INK, 0.56f); });
    AddOnce(pictures, SHOP_BUTTON,
            [] { return RoundButton(CORNER_BUTTON_SIZE.x, GOLD, GOLD_DEEP, Icons::Cart, WHITE, 0.56f); });
    AddOnce(pictures, LEADERBOARD_BUTTON, [row] { return RoundButton(row, BLUE, BLUE_DEEP, Icons::Leaderboard); });
    AddOnce(pictures, ACHIEVEMENT_BUTTON, [row] { return RoundButton(row, BLUE, BLUE_DEEP, Icons::Medal); });
    AddOnce(pictures, RATE_BUTTON, [row] { return RoundButton(row, BLUE, BLUE_DEEP, Icons::Star); });
    AddOnce(pictures, MORE_BUTTON, [row] { return RoundButton(row, WHITE, CARD_BOTTOM, IconMore, INK); });
    AddOnce(pictures, LIKE_BUTTON, [row] { return RoundButton(row, BLUE, BLUE_DEEP, Icons::Like); });
    AddOnce(pictures, FOLLOW_BUTTON, [row] { return RoundButton(row, BLUE, BLUE_DEEP, Icons::Follow); });
    AddOnce(pictures, LESS_BUTTON, [row] { return RoundButton(row, WHITE, CARD_BOTTOM, Icons::Back, INK, 0.46f); });
    AddOnce(pictures, CLOSE_BUTTON,
            [] { return RoundButton(UiValues::CLOSE_BUTTON_SIZE, CORAL, CORAL_DEEP, Icons::Close, WHITE, 0.44f); });
    AddOnce(pictures, BACK_BUTTON,
            [] { return RoundButton(CORNER_BUTTON_SIZE.x, WHITE, CARD_BOTTOM, Icons::Back, INK, 0.5f); });
    // Home and replay share one size, 70% of the resume button, so change both together to keep
    // them matched.
    AddOnce(pictures, HOME_BUTTON, [] { return RoundButton(RESUME_DIAMETER * 0.7f, BLUE, BLUE_DEEP, Icons::Home); });
    AddOnce(pictures, REPLAY_BUTTON,
            [] { return RoundButton(RESUME_DIAMETER * 0.7f, ORANGE, ORANGE_DEEP, Icons::Replay); });

    AddOnce(pictures, GREEN_PILL,
            [] { return Pill(DIALOG_BUTTON_SIZE, DIALOG_BUTTON_SIZE.y * 0.5f, GREEN, GREEN_DEEP); });
    AddOnce(pictures, CORAL_PILL,
            [] { return Pill(DIALOG_BUTTON_SIZE, DIALOG_BUTTON_SIZE.y * 0.5f, CORAL, CORAL_DEEP); });
    AddOnce(pictures, GOLD_PILL,
            [] { return Pill(WATCH_VIDEO_PILL_SIZE, WATCH_VIDEO_PILL_SIZE.y * 0.5f, GOLD, GOLD_DEEP); });
    AddOnce(pictures, BLUE_PILL, [] { return Pill(SHARE_PILL_SIZE, SHARE_PILL_SIZE.y * 0.5f, BLUE, BLUE_DEEP); });
    AddOnce(pictures, SETTING_ROW, [] { return Pill(UiValues::SETTING_ROW_SIZE, 28, WHITE, CARD_BOTTOM); });
    AddOnce(pictures, HALO, [] { return Halo(PLAY_HALO_DIAMETER); });

    AddOnce(pictures, SCORE_CARD, [] { return Card(UiValues::SCORE_CARD_SIZE, 30); });
    AddOnce(pictures, BEST_CARD, [] { return Card(UiValues::SCORE_CARD_SIZE, 30, GOLD, 4); });
    AddOnce(pictures, SHARE_CARD, [] { return Card(UiValues::SHARE_CARD_SIZE, 28, BLUE, 4); });
    AddOnce(pictures, ROW_CARD, [] { return Card(UiValues::ROW_CARD_SIZE, 24); });
    AddOnce(pictures, ACHIEVEMENT_CARD, [] { return Card(UiValues::ACHIEVEMENT_ROW_SIZE, 28); });
    AddOnce(pictures, DIALOG_CARD, [] { return Card(UiValues::DIALOG_CARD_SIZE, 40); });
    AddOnce(pictures, PAGE_CARD, [] { return Card(UiValues::PAGE_CARD_SIZE, 40); });
    // A radius of half the height rounds the ends fully, giving the card the outline of a pill.
    AddOnce(pictures, CLOCK_CARD, [] { return Card(UiValues::CLOCK_CARD_SIZE, UiValues::CLOCK_CARD_SIZE.y * 0.5f); });
    AddOnce(pictures, HINT_CARD, [] { return Card(UiValues::HINT_CARD_SIZE, 36, CARD_EDGE, 2, 0.82f); });
    AddOnce(pictures, INFO_CARD, [] { return Card(UiValues::INFO_CARD_SIZE, 30); });

    AddOnce(pictures, ALERT_BADGE, AlertBadge);
    AddOnce(pictures, RECORD_BADGE, RecordBadge);
    AddOnce(pictures, WARNING_ICON, [] { return DialogIcon(Icons::Warning, GOLD_DEEP); });
    AddOnce(pictures, RATE_ICON, [] { return DialogIcon(Icons::Star, GOLD_DEEP); });
    AddOnce(pictures, SUCCESS_ICON, [] { return DialogIcon(Icons::Trophy, GREEN_DEEP); });
    AddOnce(pictures, RUBY_ICON, [] { return DialogIcon(IconGem, CORAL_DEEP); });
    AddOnce(pictures, COIN_ICON, [] { return Glyph(64, Icons::Coin, GOLD); });
    AddOnce(pictures, TROPHY_ICON, [] { return Glyph(40, Icons::Trophy, GOLD_DEEP); });
    AddOnce(pictures, VIDEO_ICON, [] { return Glyph(52, Icons::Video, WHITE); });
    AddOnce(pictures, SHIELD_ICON, [] { return Glyph(64, Icons::Shield, TEAL_DEEP); });
    AddOnce(pictures, HOURGLASS_ICON, [] { return Glyph(64, Icons::Hourglass, BLUE_DEEP); });
    AddOnce(pictures, BULLET_ICON, [] { return Glyph(64, Icons::Bullet, ORANGE_DEEP); });
    AddOnce(pictures, SHARE_ICON, [] { return Glyph(44, Icons::Share, WHITE); });
    AddOnce(pictures, LEFT_ARROW, [] { return Glyph(72, Icons::Back, INK); });
    AddOnce(pictures, RIGHT_ARROW, [] {
        // The back arrow is drawn and then flipped, so the two arrows stay exact mirror images if
        // Icons::Back changes.
        Picture arrow = Glyph(72, Icons::Back, INK);
        Mirror(arrow);
        return arrow;
    });
    AddOnce(pictures, HAND_ICON, [] { return Glyph(96, IconTouch, ORANGE_DEEP); });
    AddOnce(pictures, SPARK, Spark);
    AddOnce(pictures, WHITE_PIXEL, [] {
        Picture white(2, 2);
        white.Fill(WHITE);
        return white;
    });
    AddOnce(pictures, LOADING, Loading);
    // The off states use the softer ink and their own icons, at the same size as the on states, so
    // switching between them doesn't shift the layout.
    AddOnce(pictures, SOUND_ON, [] { return Glyph(SETTING_ICON, Icons::SoundOn, INK); });
    AddOnce(pictures, SOUND_OFF, [] { return Glyph(SETTING_ICON, Icons::SoundOff, INK_SOFT); });
    AddOnce(pictures, MUSIC_ON, [] { return Glyph(SETTING_ICON, Icons::MusicOn, INK); });
    AddOnce(pictures, MUSIC_OFF, [] { return Glyph(SETTING_ICON, Icons::MusicOff, INK_SOFT); });
}
} // namespace UiArt
