/*
 * Assembles the home screen as one full-screen root panel carrying a UIHome component. BuildHome
 * makes that component first, then passes it with the panel's transform through a chain of
 * builders; they hang their objects under the panel and store in UIHome's fields the ones it must
 * reach later. Clicks run the other way, from Button components through Call into UIHome methods.
 * The order of the builders is also the stacking order, since later children lie over earlier
 * ones. The alerts, the video pill, the firework bursts and the second button row are created
 * inactive.
 */
#include "content/ui/Panels.h"

#include "content/PlayfieldContent.h"
#include "content/art/CharacterArt.h"
#include "content/art/PlayfieldArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/economy/CharacterSkin.h"
#include "game/economy/PurchaseManager.h"
#include "game/screens/GameOverMoment.h"
#include "game/screens/UIHome.h"
#include "game/toolkit/CelebrationParticleSystem.h"
#include "game/toolkit/SimpleRotation.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The holder kept in home.logoParent has two children: the title and the "logo" element. That
// element has no picture of its own; it groups the blocks and the character so that they move
// together, while the title hangs on the holder directly.
void BuildLogo(Engine& engine, UIHome& home, Transform* panel) {
    GameObject& logo = Resting(engine, "logoParent", panel, LOGO_PARENT_POSITION, LOGO_PARENT_SIZE);
    GameObject& picture = Element(engine, "logo", &logo.transform, LOGO_POSITION, Padded(LOGO_SIZE));
    // Two small blocks spin beside the box, in opposite directions.
    for (const LogoBlock& block : LOGO_BLOCKS) {
        GameObject& spinner = Element(engine, "logoBlock", &picture.transform, block.offset, {block.side, block.side});
        Image& face = spinner.AddComponent<Image>();
        face.color = block.color;
        // The rounding follows the block's size, so blocks of different sides keep the same look:
        // a side of 50 gives a radius of 12.
        face.cornerRadius = block.side * 0.24f;
        face.raycastTarget = false;
        spinner.transform.SetLocalEulerAngles({0, 0, block.tilt});
        spinner.AddComponent<SimpleRotation>().rotationSpeed = block.spin;
    }
    // The box on the logo wears the current character.
    const float side = PlayfieldArt::BOX_BODY * CharacterArt::Scale();
    GameObject& character = Element(engine, "logoCharacter", &picture.transform, LOGO_CHARACTER_OFFSET, {side, side});
    // The default item's picture is only the starting value. The skin component keeps a reference
    // to the image, which is how the box can change to the current character.
    auto& skin = character.AddComponent<CharacterSkin>();
    skin.path = PlayfieldContent::CHARACTER_PATH;
    skin.image = AddPicture(engine, character, CharacterArt::PictureName(PurchaseManager::DEFAULT_ITEM), false);
    Heading(engine, &logo.transform, TITLE_POSITION, TITLE_SIZE, "SKELMO", TITLE_FONT, WHITE, INK.WithAlpha(0.35f));
    home.logoParent = logo;
}

// Builds one card with a caption above its time and returns the card. The time's Text goes back
// through the value reference, which is set before the return, so a caller may pass in a null
// pointer and use it as soon as the call is done.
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

// Fireworks around the NEW BEST badge for as long as it shows: bursts in turn from a small pool.
void BuildCelebration(Engine& engine, Transform& badge) {
    GameObject& object = Element(engine, "celebration", &badge, {0, 0}, {10, 10});
    auto& celebration = object.AddComponent<CelebrationParticleSystem>();
    celebration.maxWaitForNextParticle = CELEBRATION_WAIT;
    celebration.minRandomXRange = -CELEBRATION_RANGE.x;
    celebration.maxRandomXRange = CELEBRATION_RANGE.x;
    // The range is lopsided, so bursts favour the space above the badge: a vertical range of 100
    // would allow heights from -30 to 100.
    celebration.minRandomYRange = -CELEBRATION_RANGE.y * 0.3f;
    celebration.maxRandomYRange = CELEBRATION_RANGE.y;
    for (const Color& colour : CELEBRATION_COLOURS) {
        ParticleSystem& burst = Burst(engine, "firework", &object.transform, {0, 0}, colour, CELEBRATION_BURST);
        burst.gravity = {0, -500};
        // Bursts wait in the pool inactive. The pool holds one burst for each colour, so adding a
        // colour also adds a burst.
        burst.GetGameObject().SetActive(false);
        celebration.particleSystems.emplace_back(burst);
    }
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

    GameObject& record = RecordBadge(engine, panel, RECORD_BADGE_POSITION);
    record.transform.SetLocalEulerAngles({0, 0, -RECORD_BADGE_TILT});
    home.newRecord = record;
    BuildCelebration(engine, record.transform);
    // This component sits on the panel itself and refers to the same score text and badge that
    // UIHome holds. It has to be set up after ScoreBox and RecordBadge have made them, and
    // replacing either object means updating both components.
    auto& moment = panel->GetGameObject().AddComponent<GameOverMoment>();
    moment.scoreText = *scoreText;
    moment.newRecord = record;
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
    // Hands the glow back to the caller, as the returned holder gives no direct access to it.
    halo = &glow;
    // Added after the glow so that the face lies over it. It fills the holder, so its size follows
    // the diameter while the glow keeps its own.
    AddPicture(engine, FullScreen(engine, "face", &holder.transform), picture);
    return holder;
}

void BuildPlayRow(Engine& engine, UIHome& home, Transform* panel) {
    // The click handlers hold this Ref to the component instead of a plain pointer.
    Ref<UIHome> self = home;
    Image* playGlow = nullptr;
    Image* powerGlow = nullptr;
    home.playButton = HaloButton(engine, "playButton", panel, PLAY_POSITION, PLAY_DIAMETER, PLAY_HALO_DIAMETER,
                                 UiArt::PLAY_BUTTON, "playButtonImage", playGlow, Call(self, &UIHome::Play));
    GameObject& power =
        HaloButton(engine, "powerUpButton", panel, POWER_UP_POSITION, POWER_UP_DIAMETER, POWER_UP_HALO_DIAMETER,
                   UiArt::POWER_UP_BUTTON, "powerUpButtonImage", powerGlow, Call(self, &UIHome::PowerUp));
    // Places the badge toward the upper right, just inside the round rim: for a diameter of 100
    // the offset is 34 each way, about 48 from the centre where the rim is at 50.
    GameObject& alert = Element(engine, "powerAlert", &power.transform,
                                {POWER_UP_DIAMETER * 0.34f, POWER_UP_DIAMETER * 0.34f}, ALERT_SIZE);
    AddPicture(engine, alert, UiArt::ALERT_BADGE, false);
    alert.SetActive(false);
    home.powerUpButton = power;
    home.powerAlert = alert;
    // Despite their names, these two fields hold the glows behind the buttons, not the pictures on
    // their faces. The pointers are filled in by the HaloButton calls above, so they can't be
    // stored any earlier.
    home.playButtonImage = playGlow;
    home.powerUpButtonImage = powerGlow;

    // The pill's parts are placed by hand around its centre: the icon spans -104 to -52, the text
    // -42 to 58 and the coin 56 to 104. A longer text than "+20" needs these numbers changed
    // together.
    GameObject& video = Element(engine, "watchVideo", panel, WATCH_VIDEO_POSITION, Padded(WATCH_VIDEO_PILL_SIZE));
    AddPicture(engine, video, UiArt::GOLD_PILL);
    video.AddComponent<Button>().onClick = Call(self, &UIHome::WatchVideo);
    AddPicture(engine, Element(engine, "icon", &video.transform, {-78, 2}, {52, 52}), UiArt::VIDEO_ICON, false);
    Label(engine, "text", &video.transform, {8, 3}, {100, 60}, "+20", BUTTON_FONT, WHITE);
    AddPicture(engine, Element(engine, "coin", &video.transform, {80, 2}, {48, 48}), UiArt::COIN_ICON, false);
    video.SetActive(false);
    home.watchVideo = video;

    // The burst hangs on the panel rather than on the video pill, so it doesn't depend on the pill
    // being active.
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
    // A child of the shop button, so it moves with it; it stays inactive until something turns it
    // on through home.purchaseAlert.
    GameObject& alert = Element(engine, "purchaseAlert", &shop.transform, ALERT_OFFSET, ALERT_SIZE);
    AddPicture(engine, alert, UiArt::ALERT_BADGE, false);
    alert.SetActive(false);
    home.inapButton = shop;
    home.purchaseAlert = alert;
}

void BuildButtonRows(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    // Distance between neighbouring button centres. With a size of 100 and a gap of 20 the step is
    // 120, the four centres fall at -180, -60, 60 and 180, and the outer edges at 230 match half
    // of the row width of 460.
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

    // Shares its resting place and size with the main row, and the two take turns there. Its three
    // buttons use the same step, centred on the middle one.
    GameObject& more = Resting(engine, "settingsMoreButton", panel, {0, ROW_Y}, rowSize);
    // Local position 0 is the resting place of an object made by Resting, so this sets the row
    // aside horizontally, ready to move in, without changing where it belongs.
    more.transform.SetLocalPosition({MORE_ROW_START_X, 0, 0});
    PictureButton(engine, "Like", &more.transform, {-step, 0}, ROW_BUTTON_SIZE, UiArt::LIKE_BUTTON,
                  Call(self, &UIHome::Like));
    PictureButton(engine, "Follow", &more.transform, {0, 0}, ROW_BUTTON_SIZE, UiArt::FOLLOW_BUTTON,
                  Call(self, &UIHome::Follow));
    // Calls the same method as the button of that name in the main row, so one toggle serves both
    // directions.
    PictureButton(engine, "ToggleSettingsButton", &more.transform, {step, 0}, ROW_BUTTON_SIZE, UiArt::LESS_BUTTON,
                  Call(self, &UIHome::ToggleSettingsButton));
    more.SetActive(false);
    home.settingsMoreButton = more;
}
} // namespace

GameObject& BuildHome(Engine& engine) {
    GameObject& panel = FullScreen(engine, "UIHome", nullptr);
    // Must exist before the builders run, because they write into its fields and bind their clicks
    // to it.
    auto& home = panel.AddComponent<UIHome>();
    BuildLogo(engine, home, &panel.transform);
    BuildCorners(engine, home, &panel.transform);
    BuildScores(engine, home, &panel.transform);
    BuildPlayRow(engine, home, &panel.transform);
    BuildButtonRows(engine, home, &panel.transform);
    BuildOfferStrip(engine, home, &panel.transform);
    // Over the rows, so its open share button lies above whatever shares its place.
    BuildShareCard(engine, home, &panel.transform);
    // Last, so they lie over everything else of the panel.
    BuildPowerUpPage(engine, home, &panel.transform);
    BuildSettings(engine, home, &panel.transform);
    return panel;
}
} // namespace Panels
