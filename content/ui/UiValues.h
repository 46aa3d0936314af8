#pragma once
// The menus' scene values: sizes and resting places on the 720 x 1280 canvas (origin at the
// centre, y up), colours and font sizes. The sequences move objects between absolute places: 0 is
// every object's resting place, so each moving object is a full-canvas holder whose content sits
// where it shows, and the content is placed so that the off-screen places (x = +-400 for the
// buttons and score boxes, y = 350 for the logo, x = +-600 for the button rows, x = +-400 for the
// hints) take it wholly outside the canvas.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace UiValues {

// ---- Palette ----------------------------------------------------------------------------------
constexpr Color INK = Color::FromHex(0x1B3A57);
constexpr Color INK_SOFT = Color::FromHex(0x5C7A99);
constexpr Color WHITE = Color::FromHex(0xFFFFFF);
constexpr Color GOLD = Color::FromHex(0xFFC93C);
constexpr Color GOLD_DEEP = Color::FromHex(0xF29E1F);
constexpr Color ORANGE = Color::FromHex(0xFF9A3C);
constexpr Color ORANGE_DEEP = Color::FromHex(0xFF6A2B);
constexpr Color TEAL = Color::FromHex(0x35D0BA);
constexpr Color TEAL_DEEP = Color::FromHex(0x14A596);
constexpr Color BLUE = Color::FromHex(0x5AA9FF);
constexpr Color BLUE_DEEP = Color::FromHex(0x2F7BE5);
constexpr Color GREEN = Color::FromHex(0x5FD97A);
constexpr Color GREEN_DEEP = Color::FromHex(0x2FAF55);
constexpr Color CORAL = Color::FromHex(0xFF7A85);
constexpr Color CORAL_DEEP = Color::FromHex(0xE9475A);
constexpr Color SHADOW = Color::FromHex(0x10263D, 0.30f);
// Backdrops behind the dialog, the settings page and the pause card; their alpha is set by code.
constexpr Color DIM = Color::FromHex(0x0C1B2B, 0);
constexpr Color PAUSE_DIM = Color::FromHex(0x0C1B2B, 0.55f);
// The overlay is a picture; its colour only carries the faded alpha.
constexpr Color LOADING_COLOR = Color::FromHex(0xFFFFFF, 0);

// ---- Canvas sorting ---------------------------------------------------------------------------
constexpr int MENU_CANVAS_ORDER = 0;
constexpr int POPUP_CANVAS_ORDER = 10;
constexpr int LOADING_CANVAS_ORDER = 100;

// ---- Fonts ------------------------------------------------------------------------------------
constexpr int TITLE_FONT = 112;
constexpr int HEADING_FONT = 52;
constexpr int SCORE_FONT = 56;
constexpr int CLOCK_FONT = 54;
constexpr int LABEL_FONT = 28;
constexpr int BUTTON_FONT = 38;
constexpr int BODY_FONT = 34;
constexpr int SMALL_FONT = 26;
constexpr int RECORD_FONT = 23;

// ---- Home screen ------------------------------------------------------------------------------
// The logo: the box character over the title. It slides up 350, so all of it lies above y = 290.
constexpr Vector2 LOGO_PARENT_POSITION{0, 410};
constexpr Vector2 LOGO_PARENT_SIZE{620, 240};
constexpr Vector2 LOGO_POSITION{0, 58};
constexpr Vector2 LOGO_SIZE{150, 130};
// The box's body centre on the logo, from the logo's centre.
constexpr Vector2 LOGO_CHARACTER_OFFSET{0, -15};
// The falling blocks beside the box on the logo: place, side, colour, first tilt and spin (degrees a second).
struct LogoBlock {
    Vector2 offset;
    float side;
    Color color;
    float tilt, spin;
};
inline constexpr LogoBlock LOGO_BLOCKS[] = {{{-62, 40}, 30, BLUE_DEEP, 12, 40}, {{62, 22}, 26, TEAL_DEEP, -8, -55}};
constexpr Vector2 TITLE_POSITION{0, -64};
constexpr Vector2 TITLE_SIZE{620, 110};
constexpr float TITLE_SHADOW_DROP = 6;
// Top corners: settings on the left, coin shop on the right.
constexpr Vector2 SETTINGS_POSITION{-282, 566};
constexpr Vector2 SHOP_POSITION{282, 566};
constexpr Vector2 CORNER_BUTTON_SIZE{104, 104};
constexpr Vector2 ALERT_OFFSET{38, 38};
constexpr Vector2 ALERT_SIZE{40, 40};
// Score boxes, inner edges 20 from the centre line.
constexpr Vector2 SCORE_POSITION{-150, 146};
constexpr Vector2 BEST_SCORE_POSITION{150, 146};
constexpr Vector2 SCORE_CARD_SIZE{260, 150};
constexpr float SCORE_LABEL_Y = 38;
constexpr float SCORE_VALUE_Y = -18;
constexpr Vector2 RECORD_BADGE_POSITION{196, 236};
constexpr Vector2 RECORD_BADGE_SIZE{250, 60};
constexpr float RECORD_BADGE_TILT = 10;
// Under the score boxes, shown after a game over: the share card and, when a video is ready, the offer.
constexpr Vector2 SHARE_POSITION{-140, 8};
constexpr Vector2 SHARE_PILL_SIZE{250, 80};
// The share card: the framed best score at the pill's place, and its share button beside it once opened.
constexpr Vector2 SHARE_CARD_SIZE{250, 96};
constexpr Vector2 SHARE_BUTTON_OFFSET{280, 0};
constexpr Vector2 SHARE_BUTTON_SIZE{230, 80};
constexpr float SHARE_OPEN_ZOOM = 1.08f;
constexpr int SHARE_SCORE_FONT = 44;
constexpr float SHARE_STEP_TIME = 0.12f;
// The game service's views: one row card per line, from the first row's place down.
constexpr Vector2 ROW_CARD_SIZE{600, 84};
constexpr float LEADERBOARD_FIRST_Y = 420;
constexpr int LONG_TITLE_FONT = 44;
constexpr float LEADERBOARD_STEP = 94;
constexpr float ACHIEVEMENTS_FIRST_Y = 400;
constexpr float ACHIEVEMENTS_STEP = 128;
constexpr Vector2 ACHIEVEMENT_ROW_SIZE{600, 112};
constexpr Vector2 WATCH_VIDEO_POSITION{140, 8};
constexpr Vector2 WATCH_VIDEO_PILL_SIZE{250, 80};
// Play on the left of the centre line, power-up on the right.
constexpr Vector2 PLAY_POSITION{-126, -196};
constexpr float PLAY_DIAMETER = 224;
constexpr float PLAY_HALO_DIAMETER = 268;
constexpr Vector2 POWER_UP_POSITION{158, -196};
constexpr float POWER_UP_DIAMETER = 168;
constexpr float POWER_UP_HALO_DIAMETER = 204;
constexpr float BUTTON_CAPTION_DROP = 26;
// The glow's alpha at rest; the slide-in fades it back to this.
constexpr float HALO_ALPHA = 0.3f;
// The two rows that the settings toggle swaps; 456 wide so that x = 600 clears the canvas.
constexpr float ROW_Y = -572;
constexpr float ROW_BUTTON_SIZE = 96;
constexpr float ROW_GAP = 24;
constexpr float MORE_ROW_START_X = -600;
constexpr Vector2 COIN_BURST_POSITION{140, 8};

// ---- Settings panel ---------------------------------------------------------------------------
constexpr Vector2 PAGE_CARD_SIZE{560, 560};
constexpr Vector2 PAGE_TITLE_POSITION{0, 200};
constexpr Vector2 SETTING_ROW_SIZE{440, 112};
constexpr Vector2 SOUND_ROW_POSITION{0, 60};
constexpr Vector2 MUSIC_ROW_POSITION{0, -76};
constexpr float SETTING_ICON = 72;
constexpr Vector2 PAGE_CLOSE_POSITION{244, 244};
constexpr float CLOSE_BUTTON_SIZE = 84;
constexpr Vector2 PAGE_FOOTER_POSITION{0, -208};
// The ON / OFF word at the right end of a switch row.
constexpr Vector2 SWITCH_STATE_SIZE{110, 60};

// ---- Gameplay and pause -----------------------------------------------------------------------
constexpr Vector2 CLOCK_POSITION{0, 560};
constexpr Vector2 CLOCK_CARD_SIZE{250, 92};
constexpr Vector2 PAUSE_POSITION{-286, 560};
constexpr float PAUSE_BUTTON_SIZE = 92;
constexpr Vector2 RUN_RECORD_POSITION{0, 450};
// The run's coins at the top right, and under them the power in force with what is left of it.
constexpr Vector2 COIN_COUNTER_POSITION{262, 560};
constexpr Vector2 COIN_COUNTER_SIZE{160, 84};
constexpr float COUNTER_ICON = 52;
constexpr float COUNTER_ICON_X = 42; // from the card's left edge
constexpr Vector2 POWER_INDICATOR_POSITION{252, 462};
constexpr Vector2 POWER_INDICATOR_SIZE{180, 84};
constexpr float POWER_BADGE = 48;
constexpr Vector2 POWER_BAR_SIZE{124, 8};
constexpr float POWER_BAR_Y = -24;
// The pause card: resume in the middle, the two switches under it, home at the foot.
constexpr Vector2 PAUSE_CARD_SIZE{540, 760};
constexpr Vector2 PAUSE_TITLE_POSITION{0, 300};
constexpr Vector2 RESUME_POSITION{0, 130};
constexpr float RESUME_DIAMETER = 190;
constexpr Vector2 RESUME_CAPTION_POSITION{0, 10};
constexpr Vector2 PAUSE_SWITCH_SIZE{440, 100};
constexpr Vector2 PAUSE_SOUND_POSITION{0, -90};
constexpr Vector2 PAUSE_MUSIC_POSITION{0, -200};
constexpr Vector2 PAUSE_HOME_POSITION{0, -316};
constexpr Vector2 PAUSE_HOME_SIZE{300, 84};
// The card's entrance: from this scale to rest, in real time since the run's clock is stopped.
constexpr float PAUSE_ENTRANCE_SCALE = 0.7f;
constexpr float PAUSE_ENTRANCE_SECONDS = 0.18f;

// ---- Play hints -------------------------------------------------------------------------------
// Low on the two halves, under the platform and clear of its stand, so the lane the blocks fall through stays open.
constexpr Vector2 LEFT_HINT_POSITION{-182, -540};
constexpr Vector2 RIGHT_HINT_POSITION{182, -540};
constexpr Vector2 HINT_CARD_SIZE{280, 150};

// ---- Pop-up dialog ----------------------------------------------------------------------------
constexpr Vector2 DIALOG_CARD_SIZE{600, 500};
constexpr Vector2 DIALOG_ICON_POSITION{0, 150};
constexpr float DIALOG_ICON = 120;
constexpr Vector2 DIALOG_DETAILS_POSITION{0, 10};
constexpr Vector2 DIALOG_DETAILS_SIZE{520, 130};
constexpr Vector2 SUBMIT_POSITION{-136, -160};
constexpr Vector2 CANCEL_POSITION{136, -160};
constexpr Vector2 DIALOG_BUTTON_SIZE{236, 90};

// ---- Coin shop and placeholder panels ---------------------------------------------------------
constexpr Vector2 PANEL_BACK_POSITION{-282, 566};
constexpr Vector2 PANEL_TITLE_POSITION{0, 566};
constexpr Vector2 BALANCE_POSITION{0, 380};
constexpr Vector2 BALANCE_CARD_SIZE{420, 150};
constexpr Vector2 INFO_CARD_SIZE{600, 150};
constexpr float INFO_FIRST_Y = 150;
constexpr float INFO_STEP = 180;

// The shop: the carousel of characters between the balance and the action button. The row stands
// above the screen's middle, where the held-key finger of the desktop lands, so holding a key
// presses no card.
// The NEW BEST fireworks: seconds between bursts, how far from the badge they go off, their colours.
constexpr float CELEBRATION_WAIT = 0.35f;
constexpr Vector2 CELEBRATION_RANGE{260, 220};
constexpr int CELEBRATION_BURST = 26;
inline constexpr Color CELEBRATION_COLOURS[] = {GOLD, CORAL, TEAL, BLUE};

// The character gift: what opening it costs (below every character's shop price, so a surprise
// character is always a bargain), the van's resting place, where the box rides on its bed, the
// opening's wiggles and lid, and the showcase of the character won.
constexpr int CHARACTER_GIFT_PRICE = 50;
constexpr Vector2 GIFT_SUBTITLE_POSITION{0, 440};
constexpr Vector2 GIFT_VAN_PLACE{0, 40};
constexpr Vector2 GIFT_BOX_ON_VAN{61, 56};
constexpr Vector2 GIFT_LID_OFFSET{0, 66};
constexpr int GIFT_WIGGLES = 6;
constexpr float GIFT_WIGGLE_DEGREES = 9;
constexpr float GIFT_WIGGLE_STEP = 0.09f;
constexpr float GIFT_LID_TIME = 0.3f;
constexpr float GIFT_LID_RISE = 120;
constexpr float GIFT_GLOW = 460;
constexpr float GIFT_GLOW_SPIN = 30;
constexpr float GIFT_SHOWCASE_SCALE = 1.6f;
constexpr Vector2 GIFT_NAME_OFFSET{0, -230};
constexpr Vector2 GIFT_USE_PLACE{0, -400};
constexpr Vector2 GIFT_USE_SIZE{300, 100};
constexpr float GIFT_USE_PRICE_X = 22;
constexpr float GIFT_USE_COIN_X = -50;
constexpr float GIFT_USE_CAPTION_Y = 90;

constexpr Vector2 SHOP_CAROUSEL_POSITION{0, 120};
constexpr Vector2 SHOP_CAROUSEL_SIZE{720, 300};
constexpr float SHOP_ITEM_STEP = 200;
constexpr float SHOP_SELECTED_SIZE = 1.6f;
constexpr Vector2 SHOP_CARD_SIZE{130, 170};
constexpr float SHOP_CARD_ALPHA = 0.16f;
constexpr float SHOP_CARD_RADIUS = 24;
constexpr float SHOP_CARD_PICTURE = 124;
constexpr Vector2 SHOP_CARD_PICTURE_OFFSET{0, 22};
constexpr Vector2 SHOP_CARD_NAME_OFFSET{0, -50};
constexpr Vector2 SHOP_CARD_COIN_OFFSET{-30, -72};
constexpr Vector2 SHOP_CARD_PRICE_OFFSET{8, -72};
constexpr int SHOP_CARD_FONT = 20;
constexpr Vector2 SHOP_ACTION_POSITION{0, -130};
constexpr Vector2 SHOP_ACTION_SIZE{300, 100};
constexpr Vector2 SHOP_ACTION_COIN_OFFSET{-80, 3};
constexpr float SHOP_INFO_FIRST_Y = -300;
constexpr Vector2 PLACEHOLDER_CARD_SIZE{560, 560};
// The not-enough-coins shake of the balance card.
constexpr float SHAKE_OFFSET = 18;
constexpr float SHAKE_STEP = 0.05f;
constexpr int SHAKE_SWINGS = 3;

} // namespace UiValues
