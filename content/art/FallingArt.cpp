#include "content/art/FallingArt.h"

#include <string>

#include "content/art/Icons.h"
#include "engine/render/Art.h"
#include "engine/render/Pictures.h"

namespace FallingArt {
namespace {
constexpr Color SHADOW = Color::FromHex(0x1B3A57, 0.30f);
// The block is tinted by its palette colour, so it is drawn in light greys: white shows the colour
// itself and the darker bottom rim a deeper shade of it.
constexpr Color BLOCK_TOP = Color::FromHex(0xF2F2F2);
constexpr Color BLOCK_BOTTOM = Color::FromHex(0xD6D6D6);
constexpr Color BLOCK_RIM = Color::FromHex(0xA8A8A8);
constexpr Color GOLD = Color::FromHex(0xFFC83D);
constexpr Color SHIELD_LIGHT = Color::FromHex(0x6FC3FF);
constexpr Color SHIELD_DEEP = Color::FromHex(0x2F7BE5);
constexpr Color SLOW_LIGHT = Color::FromHex(0xB59CFF);
constexpr Color SLOW_DEEP = Color::FromHex(0x7A4FE0);
constexpr Color BULLET_LIGHT = Color::FromHex(0xFF9E80);
constexpr Color BULLET_DEEP = Color::FromHex(0xF2504B);
constexpr Color SHINE = Color::FromHex(0xFFFFFF, 0.6f);
// Tinting darkens white, so the block's shine is drawn in the palette colour's brightest form and
// shows against a body a shade darker.
constexpr Color BLOCK_SHINE = Color::FromHex(0xFFFFFF, 0.9f);

constexpr int TILE = 128;

Picture DrawBlock() {
    const float body = 92, at = (TILE - body) / 2, radius = 20;
    Picture block(TILE, TILE);
    const Art::Rect rect{at, at, body, body};
    Art::DropShadow(block, rect, radius, 12, {0, 6}, SHADOW);
    Art::FillRoundedRect(block, rect, radius, BLOCK_RIM);
    Art::FillLinearGradient(block, {at, at, body, body - 8}, radius, BLOCK_TOP, BLOCK_BOTTOM, 90);
    Art::FillCapsule(block, {at + 18, at + 15}, {at + 44, at + 15}, 7, BLOCK_SHINE);
    Art::FillCircle(block, {at + 58, at + 15}, 3.5f, BLOCK_SHINE);
    return block;
}

Picture DrawCoin() {
    Picture coin(TILE, TILE);
    const glm::vec2 centre{TILE / 2.0f, TILE / 2.0f};
    Art::DropShadowCircle(coin, centre, 50, 10, {0, 5}, SHADOW);
    Icons::Coin(coin, {14, 14, 100, 100}, GOLD);
    return coin;
}

// A round badge in the power's colours with a white rim, a shine and the power's glyph.
Picture DrawBadge(const Color& light, const Color& deep, Icons::Draw icon) {
    Picture badge(TILE, TILE);
    const glm::vec2 centre{TILE / 2.0f, TILE / 2.0f};
    Art::DropShadowCircle(badge, centre, 50, 10, {0, 5}, SHADOW);
    Art::FillCircle(badge, centre, 50, Color::White());
    Art::FillRadialGradient(badge, centre, 43, light, deep);
    Art::StrokeArc(badge, centre, 36, 5, 200, 250, SHINE);
    icon(badge, {centre.x - 26, centre.y - 26, 52, 52}, Color::White());
    return badge;
}

Picture DrawGlow() {
    Picture glow(TILE, TILE);
    Art::FillRadialGradient(glow, {TILE / 2.0f, TILE / 2.0f}, TILE / 2.0f - 1, Color::FromHex(0xFFFFFF, 0.55f),
                            Color::FromHex(0xFFFFFF, 0));
    return glow;
}

Picture DrawBullet() {
    const int width = 32, height = 64;
    Picture bullet(width, height);
    // A hot white core in an orange sheath and a wide glow: bright against the sky and the blocks alike.
    Art::FillRadialGradient(bullet, {16, 32}, 16, Color::FromHex(0xFFE082, 0.95f), Color::FromHex(0xFF8F00, 0));
    Art::FillCapsule(bullet, {16, 20}, {16, 46}, 8, Color::FromHex(0xFF6D00));
    Art::FillCapsule(bullet, {16, 19}, {16, 42}, 5, Color::FromHex(0xFFFFFF));
    return bullet;
}

void AddOnce(Pictures& pictures, std::string_view name, Picture (*draw)()) {
    if (pictures.Find(name) == Pictures::NONE) pictures.Add(std::string(name), draw);
}
} // namespace

void Generate(Pictures& pictures) {
    AddOnce(pictures, BLOCK, DrawBlock);
    AddOnce(pictures, COIN, DrawCoin);
    AddOnce(pictures, GLOW, DrawGlow);
    AddOnce(pictures, BULLET, DrawBullet);
    AddOnce(pictures, SHIELD_PICKUP, [] { return DrawBadge(SHIELD_LIGHT, SHIELD_DEEP, Icons::Shield); });
    AddOnce(pictures, SLOW_MOTION_PICKUP, [] { return DrawBadge(SLOW_LIGHT, SLOW_DEEP, Icons::Hourglass); });
    AddOnce(pictures, BULLET_PICKUP, [] { return DrawBadge(BULLET_LIGHT, BULLET_DEEP, Icons::Bullet); });
}
} // namespace FallingArt
