#pragma once
// The menus' generated pictures: round and pill buttons with their glyphs and soft shadows, cards,
// badges, the hint cards, the sound and music icons, the dialog icons and the loading screen. Each
// shape is drawn with a margin for its shadow; UiArt::Padded gives the picture size for a shape.

#include <string_view>

#include "engine/base/Math.h"

class Pictures;

namespace UiArt {
// Pixels of shadow room around every shape, on each side.
constexpr float MARGIN = 14;

// The picture size, in canvas units (one pixel per unit), of a shape of this size.
inline Vector2 Padded(Vector2 shape) {
    return shape + Vector2(2 * MARGIN);
}

// Round buttons with a white glyph; the name says the glyph.
constexpr std::string_view PLAY_BUTTON = "ui.button.play";
constexpr std::string_view POWER_UP_BUTTON = "ui.button.powerUp";
constexpr std::string_view RESUME_BUTTON = "ui.button.resume";
constexpr std::string_view PAUSE_BUTTON = "ui.button.pause";
constexpr std::string_view SETTINGS_BUTTON = "ui.button.settings";
constexpr std::string_view SHOP_BUTTON = "ui.button.shop";
constexpr std::string_view LEADERBOARD_BUTTON = "ui.button.leaderboard";
constexpr std::string_view ACHIEVEMENT_BUTTON = "ui.button.achievement";
constexpr std::string_view RATE_BUTTON = "ui.button.rate";
constexpr std::string_view MORE_BUTTON = "ui.button.more";
constexpr std::string_view LIKE_BUTTON = "ui.button.like";
constexpr std::string_view FOLLOW_BUTTON = "ui.button.follow";
constexpr std::string_view LESS_BUTTON = "ui.button.less";
constexpr std::string_view CLOSE_BUTTON = "ui.button.close";
constexpr std::string_view BACK_BUTTON = "ui.button.back";
constexpr std::string_view HOME_BUTTON = "ui.button.home";
constexpr std::string_view REPLAY_BUTTON = "ui.button.replay";
// Pills that carry a text label.
constexpr std::string_view GREEN_PILL = "ui.pill.green";
constexpr std::string_view CORAL_PILL = "ui.pill.coral";
constexpr std::string_view GOLD_PILL = "ui.pill.gold";
constexpr std::string_view BLUE_PILL = "ui.pill.blue";
constexpr std::string_view SETTING_ROW = "ui.pill.settingRow";
// Glow behind the play and power-up buttons (its alpha is the image's).
constexpr std::string_view HALO = "ui.halo";
// Cards.
constexpr std::string_view SCORE_CARD = "ui.card.score";
constexpr std::string_view BEST_CARD = "ui.card.best";
constexpr std::string_view DIALOG_CARD = "ui.card.dialog";
constexpr std::string_view PAGE_CARD = "ui.card.page";
constexpr std::string_view CLOCK_CARD = "ui.card.clock";
constexpr std::string_view HINT_CARD = "ui.card.hint";
constexpr std::string_view INFO_CARD = "ui.card.info";
constexpr std::string_view SHARE_CARD = "ui.card.share";
constexpr std::string_view ROW_CARD = "ui.card.row";
constexpr std::string_view ACHIEVEMENT_CARD = "ui.card.achievement";
// Badges and small glyphs.
constexpr std::string_view ALERT_BADGE = "ui.badge.alert";
constexpr std::string_view RECORD_BADGE = "ui.badge.record";
constexpr std::string_view WARNING_ICON = "ui.icon.warning";
constexpr std::string_view RATE_ICON = "ui.icon.rate";
constexpr std::string_view SUCCESS_ICON = "ui.icon.success";
constexpr std::string_view RUBY_ICON = "ui.icon.ruby";
constexpr std::string_view COIN_ICON = "ui.icon.coin";
constexpr std::string_view TROPHY_ICON = "ui.icon.trophy";
constexpr std::string_view VIDEO_ICON = "ui.icon.video";
constexpr std::string_view SHARE_ICON = "ui.icon.share";
constexpr std::string_view SHIELD_ICON = "ui.icon.shield";
constexpr std::string_view HOURGLASS_ICON = "ui.icon.hourglass";
constexpr std::string_view BULLET_ICON = "ui.icon.bullet";
constexpr std::string_view LEFT_ARROW = "ui.icon.left";
constexpr std::string_view RIGHT_ARROW = "ui.icon.right";
constexpr std::string_view HAND_ICON = "ui.icon.hand";
constexpr std::string_view SPARK = "ui.spark";
// Plain white, tinted by its image colour: backdrops and panel grounds.
constexpr std::string_view WHITE_PIXEL = "ui.white";
constexpr std::string_view LOADING = "ui.loading";
// The sound manager looks these four up by name.
constexpr std::string_view SOUND_ON = "soundOnSprite";
constexpr std::string_view SOUND_OFF = "soundOffSprite";
constexpr std::string_view MUSIC_ON = "musicOnSprite";
constexpr std::string_view MUSIC_OFF = "musicOffSprite";

// Draws every menu picture once per engine (skips those already drawn).
void Generate(Pictures& pictures);
} // namespace UiArt
