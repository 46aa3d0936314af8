#include "content/ui/CanvasContent.h"

#include <functional>
#include <string>
#include <string_view>

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Navigation.h"
#include "game/powerups/UIPowerUp.h"
#include "game/screens/Buttons.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "game/screens/Tutorial.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIPurchase.h"
#include "game/screens/UISettings.h"
#include "game/services/AdService.h"
#include "game/services/CropSharing.h"
#include "game/services/IncentiveService.h"
#include "game/services/SocialService.h"
#include "game/toolkit/Actions.h"

namespace {
using namespace UiValues;
using UiArt::Padded;

const Vector2 CANVAS_SIZE{Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT};

int PictureOf(Engine& engine, std::string_view name) {
    return engine.GetPictures().Find(name);
}

// ---- Building blocks --------------------------------------------------------------------------

// An element centred at offset from its parent's centre.
GameObject& Element(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>().sizeDelta = size;
    object.transform.SetLocalPosition({offset.x, offset.y, 0});
    return object;
}

// An element whose resting place (local position 0) is `place` on a full-canvas parent, so the
// sequences can move it to absolute positions such as (-400, 0, 0).
GameObject& Resting(Engine& engine, std::string name, Transform* parent, Vector2 place, Vector2 size) {
    GameObject& object = Element(engine, std::move(name), parent, {0, 0}, size);
    auto* rect = object.GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = Vector2(0.5f) + place / CANVAS_SIZE;
    return object;
}

// An element that fills its parent.
GameObject& FullScreen(Engine& engine, std::string name, Transform* parent) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return object;
}

Image& AddPicture(Engine& engine, GameObject& object, std::string_view picture, bool isTarget = true) {
    Image& image = object.AddComponent<Image>();
    image.picture = PictureOf(engine, picture);
    image.raycastTarget = isTarget;
    return image;
}

// A flat colour, drawn as the white picture tinted, so its alpha blends like every picture's.
Image& AddColour(Engine& engine, GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.picture = PictureOf(engine, UiArt::WHITE_PIXEL);
    image.color = color;
    return image;
}

Text& AddText(GameObject& object, std::string text, int fontSize, Color color) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Text& Label(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string text,
            int fontSize, Color color) {
    return AddText(Element(engine, std::move(name), parent, offset, size), std::move(text), fontSize, color);
}

// A shaded picture button; the element covers the picture with its shadow room.
GameObject& PictureButton(Engine& engine, std::string name, Transform* parent, Vector2 offset, float diameter,
                          std::string_view picture, std::function<void()> onClick) {
    GameObject& object = Element(engine, std::move(name), parent, offset, Padded({diameter, diameter}));
    AddPicture(engine, object, picture);
    object.AddComponent<Button>().onClick = std::move(onClick);
    return object;
}

// A pill button with a text label; returns the label so callers can hold it.
Text& PillButton(Engine& engine, GameObject& object, std::string_view picture, std::string labelName, std::string label,
                 std::function<void()> onClick) {
    AddPicture(engine, object, picture);
    object.AddComponent<Button>().onClick = std::move(onClick);
    return Label(engine, std::move(labelName), &object.transform, {0, 3},
                 object.GetComponent<RectTransform>()->sizeDelta, std::move(label), BUTTON_FONT, WHITE);
}

// The title text with a soft drop under it, for headings on coloured ground.
void Heading(Engine& engine, Transform* parent, Vector2 offset, Vector2 size, std::string text, int fontSize,
             Color color, Color shadow) {
    Label(engine, "titleShadow", parent, offset + Vector2(0, -TITLE_SHADOW_DROP), size, text, fontSize, shadow);
    Label(engine, "title", parent, offset, size, std::move(text), fontSize, color);
}

ParticleSystem& Burst(Engine& engine, std::string name, Transform* parent, Vector2 offset, Color color, int count) {
    GameObject& object = Element(engine, std::move(name), parent, offset, {10, 10});
    auto& burst = object.AddComponent<ParticleSystem>(96);
    burst.startColor = color;
    burst.burstCount = count;
    burst.speedMin = 260;
    burst.speedMax = 620;
    burst.lifetimeMin = 0.5f;
    burst.lifetimeMax = 0.9f;
    burst.sizeMin = 14;
    burst.sizeMax = 30;
    burst.gravity = {0, -900};
    burst.picture = PictureOf(engine, UiArt::SPARK);
    burst.unscaledTime = true;
    return burst;
}

template <typename T> std::function<void()> Call(Ref<T> target, void (T::*handler)()) {
    return [target, handler] {
        if (T* live = target.Get()) (live->*handler)();
    };
}

std::function<void()> Shared(void (Buttons::*handler)()) {
    return [handler] {
        if (Buttons* buttons = Buttons::Instance.Get()) (buttons->*handler)();
    };
}

// The coin shop's not-enough-coins shake: a few quick swings of the balance card about its place.
// Swings about the card's fixed place, not where it stands: a shake restarted mid-swing must still end there.
Task ShakeClip(Ref<GameObject> target) {
    if (!target) co_return;
    Ref<Transform> card = &target->transform;
    const Vector3 rest{BALANCE_POSITION.x, BALANCE_POSITION.y, 0};
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing) {
        Task right = Actions::Move(card, rest + Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await right;
        Task left = Actions::Move(card, rest - Vector3(SHAKE_OFFSET, 0, 0), SHAKE_STEP);
        co_await left;
    }
    Task back = Actions::Move(card, rest, SHAKE_STEP);
    co_await back;
}

void InfoCard(Engine& engine, Transform* parent, float y, std::string_view icon, std::string heading,
              std::string body) {
    GameObject& card = Element(engine, "info", parent, {0, y}, Padded(INFO_CARD_SIZE));
    AddPicture(engine, card, UiArt::INFO_CARD, false);
    AddPicture(engine, Element(engine, "icon", &card.transform, {-INFO_CARD_SIZE.x * 0.5f + 70, 0}, {64, 64}), icon,
               false);
    Label(engine, "heading", &card.transform, {40, 24}, {460, 50}, std::move(heading), BODY_FONT, INK);
    Label(engine, "body", &card.transform, {40, -26}, {460, 40}, std::move(body), SMALL_FONT, INK_SOFT);
}

// ---- Home screen ------------------------------------------------------------------------------

void BuildLogo(Engine& engine, UIHome& home, Transform* panel) {
    GameObject& logo = Resting(engine, "logoParent", panel, LOGO_PARENT_POSITION, LOGO_PARENT_SIZE);
    AddPicture(engine, Element(engine, "logo", &logo.transform, LOGO_POSITION, Padded(LOGO_SIZE)), UiArt::LOGO, false);
    Heading(engine, &logo.transform, TITLE_POSITION, TITLE_SIZE, "SKELMO", TITLE_FONT, WHITE, INK.WithAlpha(0.35f));
    home.logoParent = logo;
}

GameObject& ScoreBox(Engine& engine, std::string name, Transform* panel, Vector2 place, std::string_view card,
                     std::string caption, std::string valueName, Text*& value) {
    GameObject& box = Resting(engine, std::move(name), panel, place, Padded(SCORE_CARD_SIZE));
    AddPicture(engine, box, card, false);
    Label(engine, "caption", &box.transform, {0, SCORE_LABEL_Y}, {SCORE_CARD_SIZE.x, 40}, std::move(caption),
          LABEL_FONT, INK_SOFT);
    value = &Label(engine, std::move(valueName), &box.transform, {0, SCORE_VALUE_Y}, {SCORE_CARD_SIZE.x, 70}, "00:00",
                   SCORE_FONT, INK);
    return box;
}

void BuildScores(Engine& engine, UIHome& home, Transform* panel) {
    Text* scoreText = nullptr;
    Text* bestText = nullptr;
    home.score =
        ScoreBox(engine, "score", panel, SCORE_POSITION, UiArt::SCORE_CARD, "SCORE", "UIGameOverScore", scoreText);
    GameObject& best = ScoreBox(engine, "bestScore", panel, BEST_SCORE_POSITION, UiArt::BEST_CARD, "BEST",
                                "UIGameOverBestScore", bestText);
    AddPicture(engine, Element(engine, "trophy", &best.transform, {-66, SCORE_LABEL_Y}, {40, 40}), UiArt::TROPHY_ICON,
               false);
    home.bestScore = best;
    home.UIGameOverScore = scoreText;
    home.UIGameOverBestScore = bestText;

    GameObject& record = Element(engine, "newRecord", panel, RECORD_BADGE_POSITION, Padded(RECORD_BADGE_SIZE));
    AddPicture(engine, record, UiArt::RECORD_BADGE, false);
    record.transform.SetLocalEulerAngles({0, 0, -RECORD_BADGE_TILT});
    Label(engine, "text", &record.transform, {0, 3}, RECORD_BADGE_SIZE, "NEW BEST!", LABEL_FONT, WHITE);
    record.SetActive(false);
    home.newRecord = record;

    GameObject& share = Element(engine, "cropSharing", panel, SHARE_POSITION, Padded(SHARE_PILL_SIZE));
    share.AddComponent<CropSharing>();
    AddPicture(engine, share, UiArt::BLUE_PILL);
    share.AddComponent<Button>().onClick = Shared(&Buttons::Share);
    AddPicture(engine, Element(engine, "icon", &share.transform, {-72, 2}, {44, 44}), UiArt::SHARE_ICON, false);
    Label(engine, "text", &share.transform, {22, 3}, {160, 60}, "SHARE", BUTTON_FONT, WHITE);
    share.SetActive(false);
    home.cropSharing = share;
}

// A round button on a holder: the glow behind, the face, and the holder carries the click.
GameObject& HaloButton(Engine& engine, std::string name, Transform* panel, Vector2 place, float diameter,
                       float haloDiameter, std::string_view picture, std::string haloName, Image*& halo,
                       std::function<void()> onClick) {
    GameObject& holder = Resting(engine, std::move(name), panel, place, Padded({diameter, diameter}));
    holder.AddComponent<Button>().onClick = std::move(onClick);
    Image& glow = AddPicture(
        engine, Element(engine, std::move(haloName), &holder.transform, {0, 0}, {haloDiameter, haloDiameter}),
        UiArt::HALO, false);
    glow.color = WHITE.WithAlpha(HALO_ALPHA);
    halo = &glow;
    AddPicture(engine, FullScreen(engine, "face", &holder.transform), picture);
    return holder;
}

void BuildPlayRow(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    Image* playGlow = nullptr;
    Image* powerGlow = nullptr;
    home.playButton = HaloButton(engine, "playButton", panel, PLAY_POSITION, PLAY_DIAMETER, PLAY_HALO_DIAMETER,
                                 UiArt::PLAY_BUTTON, "playButtonImage", playGlow, Call(self, &UIHome::Play));
    GameObject& power =
        HaloButton(engine, "powerUpButton", panel, POWER_UP_POSITION, POWER_UP_DIAMETER, POWER_UP_HALO_DIAMETER,
                   UiArt::POWER_UP_BUTTON, "powerUpButtonImage", powerGlow, Call(self, &UIHome::PowerUp));
    GameObject& alert = Element(engine, "powerAlert", &power.transform,
                                {POWER_UP_DIAMETER * 0.34f, POWER_UP_DIAMETER * 0.34f}, ALERT_SIZE);
    AddPicture(engine, alert, UiArt::ALERT_BADGE, false);
    alert.SetActive(false);
    home.powerUpButton = power;
    home.powerAlert = alert;
    home.playButtonImage = playGlow;
    home.powerUpButtonImage = powerGlow;

    GameObject& video = Element(engine, "watchVideo", panel, WATCH_VIDEO_POSITION, Padded(WATCH_VIDEO_PILL_SIZE));
    AddPicture(engine, video, UiArt::GOLD_PILL);
    video.AddComponent<Button>().onClick = Call(self, &UIHome::WatchVideo);
    AddPicture(engine, Element(engine, "icon", &video.transform, {-78, 2}, {52, 52}), UiArt::VIDEO_ICON, false);
    Label(engine, "text", &video.transform, {8, 3}, {100, 60}, "+20", BUTTON_FONT, WHITE);
    AddPicture(engine, Element(engine, "coin", &video.transform, {80, 2}, {48, 48}), UiArt::COIN_ICON, false);
    video.SetActive(false);
    home.watchVideo = video;

    home.coinParticle = Burst(engine, "coinParticle", panel, COIN_BURST_POSITION, GOLD, 28);
}

void BuildCorners(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    GameObject& settings = Resting(engine, "settingsButton", panel, SETTINGS_POSITION, Padded(CORNER_BUTTON_SIZE));
    AddPicture(engine, settings, UiArt::SETTINGS_BUTTON);
    settings.AddComponent<Button>().onClick = Call(self, &UIHome::Settings);
    home.settingsButton = settings;

    GameObject& shop = Resting(engine, "inapButton", panel, SHOP_POSITION, Padded(CORNER_BUTTON_SIZE));
    AddPicture(engine, shop, UiArt::SHOP_BUTTON);
    shop.AddComponent<Button>().onClick = Call(self, &UIHome::Purchase);
    GameObject& alert = Element(engine, "purchaseAlert", &shop.transform, ALERT_OFFSET, ALERT_SIZE);
    AddPicture(engine, alert, UiArt::ALERT_BADGE, false);
    alert.SetActive(false);
    home.inapButton = shop;
    home.purchaseAlert = alert;
}

void BuildButtonRows(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    const float step = ROW_BUTTON_SIZE + ROW_GAP;
    const Vector2 rowSize{4 * ROW_BUTTON_SIZE + 3 * ROW_GAP, Padded({0, ROW_BUTTON_SIZE}).y};

    GameObject& main = Resting(engine, "buttons", panel, {0, ROW_Y}, rowSize);
    PictureButton(engine, "Leaderboard", &main.transform, {-1.5f * step, 0}, ROW_BUTTON_SIZE, UiArt::LEADERBOARD_BUTTON,
                  Call(self, &UIHome::Leaderboard));
    PictureButton(engine, "Achievement", &main.transform, {-0.5f * step, 0}, ROW_BUTTON_SIZE, UiArt::ACHIEVEMENT_BUTTON,
                  Call(self, &UIHome::Achievement));
    PictureButton(engine, "Rate", &main.transform, {0.5f * step, 0}, ROW_BUTTON_SIZE, UiArt::RATE_BUTTON,
                  Call(self, &UIHome::Rate));
    PictureButton(engine, "ToggleSettingsButton", &main.transform, {1.5f * step, 0}, ROW_BUTTON_SIZE,
                  UiArt::MORE_BUTTON, Call(self, &UIHome::ToggleSettingsButton));
    home.buttons = main;

    GameObject& more = Resting(engine, "settingsMoreButton", panel, {0, ROW_Y}, rowSize);
    more.transform.SetLocalPosition({MORE_ROW_START_X, 0, 0});
    PictureButton(engine, "Like", &more.transform, {-step, 0}, ROW_BUTTON_SIZE, UiArt::LIKE_BUTTON,
                  Call(self, &UIHome::Like));
    PictureButton(engine, "Follow", &more.transform, {0, 0}, ROW_BUTTON_SIZE, UiArt::FOLLOW_BUTTON,
                  Call(self, &UIHome::Follow));
    PictureButton(engine, "ToggleSettingsButton", &more.transform, {step, 0}, ROW_BUTTON_SIZE, UiArt::LESS_BUTTON,
                  Call(self, &UIHome::ToggleSettingsButton));
    more.SetActive(false);
    home.settingsMoreButton = more;
}

// One switch of the settings page: the whole row is the button, the icon is the home screen's.
Image& SettingRow(Engine& engine, Transform* page, std::string name, Vector2 offset, std::string caption,
                  std::string iconName, std::string_view picture, std::function<void()> onClick) {
    GameObject& row = Element(engine, std::move(name), page, offset, Padded(SETTING_ROW_SIZE));
    AddPicture(engine, row, UiArt::SETTING_ROW);
    row.AddComponent<Button>().onClick = std::move(onClick);
    Image& icon = AddPicture(engine,
                             Element(engine, std::move(iconName), &row.transform, {-SETTING_ROW_SIZE.x * 0.5f + 70, 0},
                                     {SETTING_ICON, SETTING_ICON}),
                             picture, false);
    Label(engine, "caption", &row.transform, {40, 2}, {260, 60}, std::move(caption), BUTTON_FONT, INK);
    return icon;
}

void BuildSettings(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    GameObject& object = FullScreen(engine, "UISettings", panel);
    auto& settings = object.AddComponent<UISettings>();
    Ref<UISettings> panelRef = settings;

    GameObject& backdrop = FullScreen(engine, "settingBG", &object.transform);
    settings.settingBG = AddColour(engine, backdrop, DIM);

    GameObject& page = Element(engine, "settingPage", &object.transform, {0, 0}, Padded(PAGE_CARD_SIZE));
    AddPicture(engine, page, UiArt::PAGE_CARD);
    settings.settingPage = page;
    Label(engine, "title", &page.transform, PAGE_TITLE_POSITION, {PAGE_CARD_SIZE.x, 70}, "SETTINGS", HEADING_FONT, INK);
    home.UISound = SettingRow(engine, &page.transform, "Sound", SOUND_ROW_POSITION, "SOUND", "UISound", UiArt::SOUND_ON,
                              Call(self, &UIHome::Sound));
    home.UIMusic = SettingRow(engine, &page.transform, "Music", MUSIC_ROW_POSITION, "MUSIC", "UIMusic", UiArt::MUSIC_ON,
                              Call(self, &UIHome::Music));
    PictureButton(engine, "Close", &page.transform, PAGE_CLOSE_POSITION, CLOSE_BUTTON_SIZE, UiArt::CLOSE_BUTTON,
                  Call(panelRef, &UISettings::Close));
    Label(engine, "tip", &page.transform, PAGE_FOOTER_POSITION, {PAGE_CARD_SIZE.x - 60, 50},
          "HOLD LEFT OR RIGHT TO TILT", SMALL_FONT, INK_SOFT);
    object.SetActive(false);
    home.uiSettings = settings;
}

// The power-up page: the balance, what each power does, and the way back.
void BuildPowerUpPage(Engine& engine, UIHome& home, Transform* panel) {
    GameObject& page = FullScreen(engine, "powerUp", panel);
    auto& powers = page.AddComponent<UIPowerUp>();
    Ref<UIPowerUp> self = powers;
    AddColour(engine, FullScreen(engine, "background", &page.transform), TEAL_DEEP);
    Heading(engine, &page.transform, PANEL_TITLE_POSITION, {440, 90}, "POWER-UPS", HEADING_FONT, WHITE,
            INK.WithAlpha(0.35f));
    PictureButton(engine, "Back", &page.transform, PANEL_BACK_POSITION, CORNER_BUTTON_SIZE.x, UiArt::BACK_BUTTON,
                  Call(self, &UIPowerUp::Back));
    GameObject& balance = Element(engine, "balance", &page.transform, BALANCE_POSITION, Padded(BALANCE_CARD_SIZE));
    AddPicture(engine, balance, UiArt::BEST_CARD, false);
    AddPicture(engine, Element(engine, "coin", &balance.transform, {-130, 0}, {84, 84}), UiArt::COIN_ICON, false);
    powers.currentCoins = Label(engine, "currentCoins", &balance.transform, {40, 0}, {260, 80}, "0", SCORE_FONT, INK);
    InfoCard(engine, &page.transform, INFO_FIRST_Y, UiArt::SHIELD_ICON, "SHIELD", "ABSORBS BLOCK HITS");
    InfoCard(engine, &page.transform, INFO_FIRST_Y - INFO_STEP, UiArt::HOURGLASS_ICON, "SLOW MOTION",
             "SLOWS EVERYTHING DOWN");
    InfoCard(engine, &page.transform, INFO_FIRST_Y - 2 * INFO_STEP, UiArt::BULLET_ICON, "BULLETS", "SHOOTS THE BLOCKS");
    page.SetActive(false);
    home.powerUp = page;
    home.uiPowerUp = powers;
}

GameObject& BuildHome(Engine& engine) {
    GameObject& panel = FullScreen(engine, "UIHome", nullptr);
    auto& home = panel.AddComponent<UIHome>();
    BuildLogo(engine, home, &panel.transform);
    BuildCorners(engine, home, &panel.transform);
    BuildScores(engine, home, &panel.transform);
    BuildPlayRow(engine, home, &panel.transform);
    BuildButtonRows(engine, home, &panel.transform);
    // Last, so they lie over everything else of the panel.
    BuildPowerUpPage(engine, home, &panel.transform);
    BuildSettings(engine, home, &panel.transform);
    return panel;
}

// ---- Swappable panels -------------------------------------------------------------------------

GameObject& PanelHeader(Engine& engine, std::string name, std::string title, std::function<void()> onBack) {
    GameObject& panel = FullScreen(engine, std::move(name), nullptr);
    AddColour(engine, FullScreen(engine, "background", &panel.transform), BLUE_DEEP);
    Heading(engine, &panel.transform, PANEL_TITLE_POSITION, {440, 90}, std::move(title), HEADING_FONT, WHITE,
            INK.WithAlpha(0.35f));
    PictureButton(engine, "Back", &panel.transform, PANEL_BACK_POSITION, CORNER_BUTTON_SIZE.x, UiArt::BACK_BUTTON,
                  std::move(onBack));
    return panel;
}

GameObject& BuildPurchase(Engine& engine) {
    GameObject& panel = PanelHeader(engine, "UIPurchase", "COIN SHOP", nullptr);
    auto& shop = panel.AddComponent<UIPurchase>();
    // The back button answers for its own panel: the registered Instance may be another, older shop.
    panel.FindInChildren("Back")->GetComponent<Button>()->onClick = Call(Ref<UIPurchase>(shop), &UIPurchase::Back);

    GameObject& balance = Element(engine, "balance", &panel.transform, BALANCE_POSITION, Padded(BALANCE_CARD_SIZE));
    AddPicture(engine, balance, UiArt::BEST_CARD, false);
    balance.GetComponent<RectTransform>()->sizeDelta = Padded(BALANCE_CARD_SIZE);
    AddPicture(engine, Element(engine, "coin", &balance.transform, {-130, 0}, {84, 84}), UiArt::COIN_ICON, false);
    // The panel is made afresh each time it opens, so the balance read here is the one on screen.
    shop.currency = Label(engine, "currency", &balance.transform, {40, 0}, {260, 80},
                          std::to_string(StoreManager::GetBalance("VIRTUAL_CURRENCY")), SCORE_FONT, INK);
    auto& anim = balance.AddComponent<Animator>();
    anim.AddClip("triggerToNotEnoughCoin", ShakeClip);
    shop.notEnoughVCAnim = anim;

    InfoCard(engine, &panel.transform, INFO_FIRST_Y, UiArt::COIN_ICON, "COLLECT IN RUNS", "ONE COIN EVERY 25 BLOCKS");
    InfoCard(engine, &panel.transform, INFO_FIRST_Y - INFO_STEP, UiArt::POWER_UP_BUTTON, "SPEND ON POWER-UPS",
             "LEVEL UP YOUR POWERS");
    InfoCard(engine, &panel.transform, INFO_FIRST_Y - 2 * INFO_STEP, UiArt::SHOP_BUTTON, "COIN PACKS",
             "NOT IN THIS VERSION");
    return panel;
}

// Panels whose screens come later: an honest card that says so and leads back.
GameObject& Placeholder(Engine& engine, std::string name, std::string title, std::string body) {
    GameObject& panel = PanelHeader(engine, std::move(name), std::move(title), Shared(&Buttons::Home));
    GameObject& card = Element(engine, "card", &panel.transform, {0, 0}, Padded(PLACEHOLDER_CARD_SIZE));
    AddPicture(engine, card, UiArt::PAGE_CARD, false);
    Label(engine, "body", &card.transform, {0, 60}, {PLACEHOLDER_CARD_SIZE.x - 60, 80}, std::move(body), BODY_FONT,
          INK);
    PictureButton(engine, "Replay", &card.transform, {-90, -120}, RESUME_DIAMETER * 0.7f, UiArt::REPLAY_BUTTON,
                  Shared(&Buttons::Replay));
    PictureButton(engine, "Home", &card.transform, {90, -120}, RESUME_DIAMETER * 0.7f, UiArt::HOME_BUTTON,
                  Shared(&Buttons::Home));
    return panel;
}

// ---- Run panels -------------------------------------------------------------------------------

GameObject& BuildGamePlay(Engine& engine, Transform* canvas) {
    GameObject& panel = FullScreen(engine, "UIGamePlay", canvas);
    GameObject& clock = Element(engine, "clock", &panel.transform, CLOCK_POSITION, Padded(CLOCK_CARD_SIZE));
    AddPicture(engine, clock, UiArt::CLOCK_CARD, false);
    Label(engine, "UIGamePlayScore", &clock.transform, {0, 2}, CLOCK_CARD_SIZE, "00:00", CLOCK_FONT, INK);
    PictureButton(engine, "Pause", &panel.transform, PAUSE_POSITION, PAUSE_BUTTON_SIZE, UiArt::PAUSE_BUTTON, [] {
        if (GameManager* game = GameManager::Instance.Get()) game->DoPause();
    });
    GameObject& record = Element(engine, "newRecord", &panel.transform, RUN_RECORD_POSITION, Padded(RECORD_BADGE_SIZE));
    AddPicture(engine, record, UiArt::RECORD_BADGE, false);
    Label(engine, "text", &record.transform, {0, 3}, RECORD_BADGE_SIZE, "NEW BEST!", LABEL_FONT, WHITE);
    record.SetActive(false);
    Burst(engine, "bestScoreParticle", &panel.transform, RUN_RECORD_POSITION, GOLD, 36);
    panel.SetActive(false);
    return panel;
}

GameObject& Hint(Engine& engine, std::string name, Transform* panel, Vector2 place, std::string_view arrow,
                 float arrowX) {
    GameObject& hint = Resting(engine, std::move(name), panel, place, Padded(HINT_CARD_SIZE));
    AddPicture(engine, hint, UiArt::HINT_CARD, false);
    AddPicture(engine, Element(engine, "touch", &hint.transform, {0, 40}, {96, 96}), UiArt::HAND_ICON, false);
    AddPicture(engine, Element(engine, "arrow", &hint.transform, {arrowX, 40}, {72, 72}), arrow, false);
    Label(engine, "text", &hint.transform, {0, -70}, {HINT_CARD_SIZE.x, 50}, "HOLD", HEADING_FONT, INK);
    return hint;
}

GameObject& BuildTutorial(Engine& engine, Transform* gamePlay) {
    GameObject& panel = FullScreen(engine, "tutorial", gamePlay);
    auto& tutorial = panel.AddComponent<Tutorial>();
    tutorial.left = Hint(engine, "left", &panel.transform, LEFT_HINT_POSITION, UiArt::LEFT_ARROW, -100);
    tutorial.right = Hint(engine, "right", &panel.transform, RIGHT_HINT_POSITION, UiArt::RIGHT_ARROW, 100);
    panel.SetActive(false);
    return panel;
}

GameObject& BuildPause(Engine& engine, Transform* canvas) {
    GameObject& panel = FullScreen(engine, "UIPause", canvas);
    AddColour(engine, panel, PAUSE_DIM);
    GameObject& card = Element(engine, "card", &panel.transform, {0, 0}, Padded(PAUSE_CARD_SIZE));
    AddPicture(engine, card, UiArt::PAGE_CARD, false);
    Label(engine, "title", &card.transform, PAUSE_TITLE_POSITION, {PAUSE_CARD_SIZE.x, 80}, "PAUSED", HEADING_FONT, INK);
    PictureButton(engine, "Resume", &card.transform, RESUME_POSITION, RESUME_DIAMETER, UiArt::RESUME_BUTTON,
                  Shared(&Buttons::Resume));
    Label(engine, "caption", &card.transform, RESUME_CAPTION_POSITION, {PAUSE_CARD_SIZE.x, 50}, "RESUME", LABEL_FONT,
          INK_SOFT);
    panel.SetActive(false);
    return panel;
}

// ---- Dialog and overlay -----------------------------------------------------------------------

void BuildPopUp(Engine& engine) {
    GameObject& holder = engine.CreateObject("PopUp");
    auto& popUp = holder.AddComponent<PopUp>();
    Ref<PopUp> self = popUp;

    GameObject& canvas = engine.CreateObject("PopUpCanvas", &holder.transform);
    canvas.AddComponent<Canvas>().sortingOrder = POPUP_CANVAS_ORDER;
    popUp.canvas = canvas;
    // A UI-named layer so the report lists the dialog among the open panels.
    GameObject& layer = FullScreen(engine, "UIPopUp", &canvas.transform);
    popUp.panel = AddColour(engine, FullScreen(engine, "panel", &layer.transform), DIM);

    GameObject& box = Element(engine, "popUpBox", &layer.transform, {0, 0}, Padded(DIALOG_CARD_SIZE));
    AddPicture(engine, box, UiArt::DIALOG_CARD, false);
    popUp.popUpBox = box;
    auto icon = [&](std::string name, std::string_view picture) -> Ref<GameObject> {
        GameObject& object =
            Element(engine, std::move(name), &box.transform, DIALOG_ICON_POSITION, {DIALOG_ICON, DIALOG_ICON});
        AddPicture(engine, object, picture, false);
        object.SetActive(false);
        return object;
    };
    popUp.rateImage = icon("rateImage", UiArt::RATE_ICON);
    popUp.successImage = icon("successImage", UiArt::SUCCESS_ICON);
    popUp.warningImage = icon("warningImage", UiArt::WARNING_ICON);
    popUp.rubyImage = icon("rubyImage", UiArt::RUBY_ICON);
    popUp.details =
        Label(engine, "details", &box.transform, DIALOG_DETAILS_POSITION, DIALOG_DETAILS_SIZE, "", BODY_FONT, INK);

    GameObject& submit = Element(engine, "submit", &box.transform, SUBMIT_POSITION, Padded(DIALOG_BUTTON_SIZE));
    popUp.submitTextValue =
        PillButton(engine, submit, UiArt::GREEN_PILL, "submitTextValue", "", Call(self, &PopUp::Submit));
    GameObject& cancel = Element(engine, "cancel", &box.transform, CANCEL_POSITION, Padded(DIALOG_BUTTON_SIZE));
    popUp.cancelTextValue =
        PillButton(engine, cancel, UiArt::CORAL_PILL, "cancelTextValue", "", Call(self, &PopUp::Cancel));
    popUp.submit = submit;
    popUp.cancel = cancel;
}

// The navigator and its overlay outlive reloads, so the overlay covers the reload and fades out
// over the new scene.
Navigation& NavigatorFor(Engine& engine) {
    if (Navigation* live = Navigation::Instance.Get()) return *live;
    GameObject& holder = engine.CreateObject("Navigation");
    holder.DontDestroyOnLoad();
    auto& navigation = holder.AddComponent<Navigation>();
    GameObject& canvas = engine.CreateObject("LoadingCanvas", &holder.transform);
    canvas.AddComponent<Canvas>().sortingOrder = LOADING_CANVAS_ORDER;
    GameObject& overlay = FullScreen(engine, "panel", &canvas.transform);
    Image& image = AddPicture(engine, overlay, UiArt::LOADING);
    image.color = LOADING_COLOR;
    navigation.canvas = canvas;
    navigation.panel = image;
    canvas.SetActive(false);
    return navigation;
}

void BuildServices(Engine& engine) {
    engine.CreateObject("AdService").AddComponent<AdService>();
    engine.CreateObject("SocialService").AddComponent<SocialService>();
    engine.CreateObject("IncentiveService").AddComponent<IncentiveService>();
}
} // namespace

void BuildCanvas(Engine& engine) {
    UiArt::Generate(engine.GetPictures());
    engine.BeginConstruction();

    GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().sortingOrder = MENU_CANVAS_ORDER;
    root.AddComponent<Buttons>();
    auto& ui = root.AddComponent<UI>();
    ui.canvas = root;
    ui.homeMenuTemplate = Recipe("UIHome", BuildHome);
    ui.purchasePageTemplate = Recipe("UIPurchase", BuildPurchase);
    ui.gameOverTemplate = Recipe("UIGameOver", [](Engine& e) -> GameObject& {
        return Placeholder(e, "UIGameOver", "GAME OVER", "PLAY AGAIN OR GO HOME");
    });
    ui.freeGiftTemplate = Recipe("UIFreeGift", [](Engine& e) -> GameObject& {
        return Placeholder(e, "UIFreeGift", "FREE GIFT", "NO GIFT TO OPEN YET");
    });
    ui.characterGiftTemplate = Recipe("UICharacterGift", [](Engine& e) -> GameObject& {
        return Placeholder(e, "UICharacterGift", "NEW CHARACTER", "NO CHARACTER TO UNLOCK YET");
    });

    GameObject& gamePlay = BuildGamePlay(engine, &root.transform);
    ui.UIGamePlay = gamePlay;
    // The hints belong to the run: when the gameplay panel goes after a game over they go with it, and
    // they start over when it comes back for the next run.
    ui.tutorial = BuildTutorial(engine, &gamePlay.transform);
    GameObject& home = engine.Instantiate(ui.homeMenuTemplate, &root.transform);
    ui.currentActivePanel = home;
    ui.UIPause = BuildPause(engine, &root.transform);

    BuildPopUp(engine);
    NavigatorFor(engine).currentActivePanel = home;
    BuildServices(engine);
    engine.EndConstruction();
}
