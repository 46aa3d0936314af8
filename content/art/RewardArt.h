#pragma once
// The pictures of the rewards: the free gift's box (body and lid drawn apart, so the lid can fly
// off when it opens), the glow behind it, the offer pills and rows of the home and game-over
// screens, and the power-up level tiles (one per power and level, its pips counting the level).

#include <string>
#include <string_view>

#include "engine/base/Math.h"

class Pictures;

namespace RewardArt {
constexpr std::string_view GIFT_BODY = "reward.gift.body";
constexpr std::string_view GIFT_LID = "reward.gift.lid";
constexpr std::string_view GIFT_GLOW = "reward.gift.glow";
constexpr std::string_view GIFT_GROUND = "reward.gift.ground";
// The offer pills of the home screen's strip.
constexpr std::string_view GIFT_PILL = "reward.pill.gift";
constexpr std::string_view CHARACTER_PILL = "reward.pill.character";
// White glyphs for the pills.
constexpr std::string_view GIFT_GLYPH = "reward.glyph.gift";
constexpr std::string_view STAR_GLYPH = "reward.glyph.star";
// The game-over panel's offer rows and their action pills.
constexpr std::string_view OFFER_ROW = "reward.row.offer";
constexpr std::string_view OFFER_BUTTON = "reward.row.button";
// Round icon discs at the start of each offer row.
constexpr std::string_view GIFT_DISC = "reward.disc.gift";
constexpr std::string_view CHARACTER_DISC = "reward.disc.character";
constexpr std::string_view VIDEO_DISC = "reward.disc.video";
constexpr std::string_view LIKE_DISC = "reward.disc.like";
// The bottom bar of the game-over panel and its round share button.
constexpr std::string_view BOTTOM_BAR = "reward.bar.bottom";
constexpr std::string_view SHARE_BUTTON = "reward.button.share";
constexpr std::string_view REPLAY_BUTTON = "reward.button.replay";

// The power-up page: a card per power and its buy button.
constexpr std::string_view POWER_ROW = "reward.power.row";
constexpr std::string_view BUY_BUTTON = "reward.power.buy";

// Shape sizes (the pictures add UiArt::MARGIN of shadow room on each side where they cast one).
constexpr Vector2 GIFT_BODY_SIZE{240, 190};
constexpr Vector2 GIFT_LID_SIZE{272, 150};
constexpr float GIFT_GLOW_DIAMETER = 520;
constexpr Vector2 OFFER_PILL_SIZE{320, 76};
constexpr Vector2 OFFER_ROW_SIZE{620, 118};
constexpr Vector2 OFFER_BUTTON_SIZE{150, 72};
constexpr float OFFER_DISC = 84;
constexpr Vector2 BOTTOM_BAR_SIZE{680, 264};
constexpr float SHARE_BUTTON_SIZE = 96;
constexpr float REPLAY_BUTTON_SIZE = 164;
constexpr float LEVEL_TILE = 96;
constexpr Vector2 POWER_ROW_SIZE{660, 262};
constexpr Vector2 BUY_BUTTON_SIZE{196, 76};
constexpr float GLYPH_SIZE = 46;

// The level tile of a power ("BulletPower", "ShieldPower", "SlowMotionPower") at level 0..4.
std::string LevelTile(std::string_view power, int level);

// Draws every reward picture once per picture set (skips those already drawn).
void Generate(Pictures& pictures);
} // namespace RewardArt
