#pragma once
// The power-up level page of the home screen. Each power has a row of five level pictures, named
// after the catalogue items of the levels ("BulletPower0".."BulletPower4" and so on); owning an
// item is owning that level, and a row's level is its last owned picture. The page tints the
// pictures, shows each level's value and the next price, sells the next level for coins, applies
// the levels to the power-up manager and lights the home screen's marker when an upgrade is
// affordable.

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Animator;
class GameObject;
class Image;
class Text;

class UIPowerUp : public Behaviour {
public:
    static constexpr int LEVEL_COUNT = 5;
    static constexpr std::string_view BULLET_POWER = "BulletPower";
    static constexpr std::string_view SHIELD_POWER = "ShieldPower";
    static constexpr std::string_view SLOW_MOTION_POWER = "SlowMotionPower";
    static constexpr std::string_view NOT_ENOUGH_COINS = "triggerToNotEnoughCoin";

    using Pictures = std::array<Ref<Image>, LEVEL_COUNT>;

    static inline ProcessWide<Ref<UIPowerUp>> Instance;
    // The page is open; the back key closes it first. Lives for the process.
    static inline ProcessWide<bool> isPageOpen = false;

    // Tints of a level picture that is not owned / owned.
    Color lockedColor = Color::FromHex(0x9AA8B8, 0.5f);
    Color unlockedColor = Color::FromHex(0xFFFFFF);
    // Shows the wallet balance.
    Ref<Text> currentCoins;
    // Per power: the five level pictures, the buy button, its price and the level's value in words.
    Pictures bulletPowers;
    Ref<GameObject> bulletPowerButtonParent;
    Ref<Text> bulletPowerButtonValue;
    Ref<Text> bulletPowerLevelValue;
    Pictures shieldPowers;
    Ref<GameObject> shieldPowerButtonParent;
    Ref<Text> shieldPowerButtonValue;
    Ref<Text> shieldPowerLevelValue;
    Pictures slowMoPowers;
    Ref<GameObject> slowMoPowerButtonParent;
    Ref<Text> slowMoPowerButtonValue;
    Ref<Text> slowMoPowerLevelValue;
    // Coin price of level i (level 0 is never bought); the catalogue sells the levels at these prices.
    static constexpr std::array<int, LEVEL_COUNT> POWER_UP_VALUES{100, 100, 150, 300, 500};
    std::array<int, LEVEL_COUNT> powerUpValues = POWER_UP_VALUES;
    // The page's not-enough-coins feedback, and each row's own shake.
    Ref<Animator> anim;
    Ref<Animator> bulletPowerRowAnim;
    Ref<Animator> shieldPowerRowAnim;
    Ref<Animator> slowMoPowerRowAnim;

    void Awake() override;
    // Opening the page marks it open and refreshes it.
    void OnEnable() override;

    // Re-reads the owned levels: tints, prices, values and balance on the page, the levels' values
    // in the power-up manager, and the home screen's marker.
    void CheckCurrentPowers();
    // The buy buttons' handler: the button's name ("BulletPower", "ShieldPower", "SlowMotionPower")
    // picks the row whose next level it buys.
    void PowerButton(GameObject& button);
    // Closes the page.
    void Back();

    // The highest owned level of a power (items named power + level), 0 when none is owned.
    static int OwnedLevel(std::string_view power);
    // A level's value as the player reads it: "150 BULLETS", "3 HITS", "8 s".
    static std::string LevelValueText(std::string_view power, int level);

private:
    struct Row {
        std::string_view power;
        Pictures* pictures;
        Ref<GameObject>* button;
        Ref<Text>* price;
        Ref<Text>* value;
        Ref<Animator>* shake;
    };
    Row RowOf(std::string_view power);
    // Tints the row's pictures and sets its button and texts; returns its level.
    int ReadRow(const Row& row);
    void BuyNextLevel(const Row& row);
    // The catalogue id of the row's level picture.
    static std::string_view LevelId(const Row& row, int level, std::string& built);
};
