/*
 * Builds the power-up page over the home screen: a background, the coin balance and one row for
 * each of three powers. A table of PowerRow entries tells BuildRow which UIPowerUp fields belong
 * to which power, so the same code fills them all. Clicks go to UIPowerUp, which holds the texts,
 * pictures and animators it needs to show the result. The page is left inactive and stored in
 * UIHome together with its component.
 */
#include "content/ui/Panels.h"

#include <string>

#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "engine/fx/Animator.h"
#include "game/powerups/UIPowerUp.h"
#include "game/screens/UIHome.h"
#include "game/toolkit/Actions.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The rows, top to bottom, under the balance card.
constexpr float FIRST_ROW_Y = 150;
// Counted downward from FIRST_ROW_Y, so the three rows sit at 150, -138 and -426.
constexpr float ROW_STEP = 288;
// Inside a row: the name and value on the left, the buy button on the right, the five levels below.
constexpr Vector2 ROW_ICON_POSITION{-262, 70};
constexpr float ROW_ICON = 64;
constexpr float ROW_TEXT_X = -210;
constexpr float ROW_NAME_Y = 88;
constexpr float ROW_VALUE_Y = 46;
constexpr Vector2 BUY_POSITION{200, 66};
constexpr float LEVELS_Y = -52;
constexpr float LEVEL_STEP = 120;
// Not owned: faded toward the card's grey; owned: the picture as drawn.
constexpr Color LOCKED = Color::FromHex(0xA9B6C6, 0.45f);
constexpr Color UNLOCKED = WHITE;
// The not-enough-coins shake: a few quick swings about the resting place.
constexpr float ROW_SHAKE_OFFSET = 22;

// Swings the target about its resting place (local position 0), so a shake restarted mid-swing
// still ends there.
Task SwingClip(Ref<GameObject> target) {
    if (!target) co_return;
    Ref<Transform> holder = &target->transform;
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing) {
        Task right = Actions::Move(holder, {ROW_SHAKE_OFFSET, 0, 0}, SHAKE_STEP);
        co_await right;
        Task left = Actions::Move(holder, {-ROW_SHAKE_OFFSET, 0, 0}, SHAKE_STEP);
        co_await left;
    }
    Task back = Actions::Move(holder, {0, 0, 0}, SHAKE_STEP);
    co_await back;
}

// Describes one power. The last five fields are pointers to members, naming the places in
// UIPowerUp where BuildRow stores what it makes. The price and value fields have the same type, so
// the compiler won't notice if the two are swapped.
struct PowerRow {
    std::string_view power;
    const char* name;
    std::string_view icon;
    Color accent;
    UIPowerUp::Pictures UIPowerUp::*pictures;
    Ref<GameObject> UIPowerUp::*button;
    Ref<Text> UIPowerUp::*price;
    Ref<Text> UIPowerUp::*value;
    Ref<Animator> UIPowerUp::*shake;
};

// Label takes the centre of its area, so the left edge given here is shifted by half the width:
// -210 with a width of 310 gives a centre of -55. Names and values of different widths thus share
// one left edge.
Text& LeftLabel(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string text,
                int fontSize, Color color) {
    Text& label = Label(engine, std::move(name), parent, {offset.x + size.x * 0.5f, offset.y}, size, std::move(text),
                        fontSize, color);
    label.align = TextAlign::Left;
    return label;
}

void BuildRow(Engine& engine, UIPowerUp& page, Transform* parent, float y, const PowerRow& row) {
    Ref<UIPowerUp> self = page;
    const Vector2 size = Padded(RewardArt::POWER_ROW_SIZE);
    // Made with Resting because SwingClip moves this holder about local 0; the row's own height is
    // kept outside that position.
    GameObject& holder = Resting(engine, std::string(row.power) + "Row", parent, {0, y}, size);
    AddPicture(engine, holder, RewardArt::POWER_ROW, false);
    auto& shake = holder.AddComponent<Animator>();
    shake.AddClip(std::string(UIPowerUp::NOT_ENOUGH_COINS), SwingClip);
    page.*row.shake = shake;

    AddPicture(engine, Element(engine, "icon", &holder.transform, ROW_ICON_POSITION, {ROW_ICON, ROW_ICON}), row.icon,
               false);
    LeftLabel(engine, "name", &holder.transform, {ROW_TEXT_X, ROW_NAME_Y}, {310, 48}, row.name, BODY_FONT, INK);
    page.*row.value = LeftLabel(engine, "levelValue", &holder.transform, {ROW_TEXT_X, ROW_VALUE_Y}, {260, 40}, "",
                                LABEL_FONT, row.accent);

    // Behind the buy button: what shows once the last level is owned and the button is gone.
    Label(engine, "max", &holder.transform, BUY_POSITION, {180, 60}, "MAX", BUTTON_FONT, row.accent);
    // The object's name is the bare power id, and it is this object that the click passes to
    // PowerButton.
    GameObject& buy =
        Element(engine, std::string(row.power), &holder.transform, BUY_POSITION, Padded(RewardArt::BUY_BUTTON_SIZE));
    AddPicture(engine, buy, RewardArt::BUY_BUTTON);
    Ref<GameObject> buyRef = buy;
    // Both Refs are checked at the time of the click, so a click does nothing if the page or the
    // button no longer exists.
    buy.AddComponent<Button>().onClick = [self, buyRef] {
        if (self && buyRef) self->PowerButton(*buyRef);
    };
    AddPicture(engine, Element(engine, "coin", &buy.transform, {-52, 2}, {44, 44}), UiArt::COIN_ICON, false);
    page.*row.price = Label(engine, "price", &buy.transform, {22, 3}, {110, 60}, "", BUTTON_FONT, WHITE);
    page.*row.button = buy;

    // The level pictures carry the catalogue ids of their levels.
    for (int level = 0; level < UIPowerUp::LEVEL_COUNT; ++level) {
        // Centres five tiles on the row: levels 0 to 4 land at -240, -120, 0, 120 and 240. The 2
        // is the middle index, so it has to change along with LEVEL_COUNT.
        const float x = LEVEL_STEP * (static_cast<float>(level) - 2);
        GameObject& picture = Element(engine, std::string(row.power) + std::to_string(level), &holder.transform,
                                      {x, LEVELS_Y}, Padded({RewardArt::LEVEL_TILE, RewardArt::LEVEL_TILE}));
        (page.*row.pictures)[static_cast<std::size_t>(level)] =
            AddPicture(engine, picture, RewardArt::LevelTile(row.power, level), false);
    }
}
} // namespace

void BuildPowerUpPage(Engine& engine, UIHome& home, Transform* panel) {
    GameObject& page = FullScreen(engine, "powerUp", panel);
    auto& powers = page.AddComponent<UIPowerUp>();
    Ref<UIPowerUp> self = powers;
    powers.lockedColor = LOCKED;
    powers.unlockedColor = UNLOCKED;
    // Comes first among the page's children so that it covers the home screen but not the page's
    // own content.
    AddColour(engine, FullScreen(engine, "background", &page.transform), TEAL_DEEP);
    Heading(engine, &page.transform, PANEL_TITLE_POSITION, {440, 90}, "POWER-UPS", HEADING_FONT, WHITE,
            INK.WithAlpha(0.35f));
    PictureButton(engine, "Back", &page.transform, PANEL_BACK_POSITION, CORNER_BUTTON_SIZE.x, UiArt::BACK_BUTTON,
                  Call(self, &UIPowerUp::Back));

    // The balance on a holder that rests at the canvas centre, so its shake swings about 0 like the rows'.
    GameObject& balance = Resting(engine, "balanceHolder", &page.transform, {0, 0}, {0, 0});
    Text* coins = nullptr;
    BalanceCard(engine, &balance.transform, "currentCoins", "0", coins);
    powers.currentCoins = *coins;
    // Uses the same clip name as the rows, so the balance and a row can be shaken by the same
    // request.
    auto& anim = balance.AddComponent<Animator>();
    anim.AddClip(std::string(UIPowerUp::NOT_ENOUGH_COINS), SwingClip);
    powers.anim = anim;

    // The order here is the order on screen. Each entry must name fields of its own power
    // throughout, as a field from another power would also compile.
    const PowerRow rows[] = {
        {UIPowerUp::SHIELD_POWER, "SHIELD", UiArt::SHIELD_ICON, TEAL_DEEP, &UIPowerUp::shieldPowers,
         &UIPowerUp::shieldPowerButtonParent, &UIPowerUp::shieldPowerButtonValue, &UIPowerUp::shieldPowerLevelValue,
         &UIPowerUp::shieldPowerRowAnim},
        {UIPowerUp::SLOW_MOTION_POWER, "SLOW MOTION", UiArt::HOURGLASS_ICON, BLUE_DEEP, &UIPowerUp::slowMoPowers,
         &UIPowerUp::slowMoPowerButtonParent, &UIPowerUp::slowMoPowerButtonValue, &UIPowerUp::slowMoPowerLevelValue,
         &UIPowerUp::slowMoPowerRowAnim},
        {UIPowerUp::BULLET_POWER, "BULLETS", UiArt::BULLET_ICON, ORANGE_DEEP, &UIPowerUp::bulletPowers,
         &UIPowerUp::bulletPowerButtonParent, &UIPowerUp::bulletPowerButtonValue, &UIPowerUp::bulletPowerLevelValue,
         &UIPowerUp::bulletPowerRowAnim},
    };
    // The count is written out, so a new entry in the table also needs this bound raised.
    for (int i = 0; i < 3; ++i)
        BuildRow(engine, powers, &page.transform, FIRST_ROW_Y - ROW_STEP * static_cast<float>(i), rows[i]);

    page.SetActive(false);
    home.powerUp = page;
    home.uiPowerUp = powers;
}
} // namespace Panels
