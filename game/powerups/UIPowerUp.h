#pragma once
// The power-up level page of the home screen. Levels live in the wallet as owned catalogue items
// ("BulletPower0".."BulletPower4" and so on); this page re-reads them and applies each power's
// level value to the power-up manager, and shows the home screen's marker when an upgrade is
// affordable.

#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/Object.h"
#include "engine/ProcessWide.h"

class UIPowerUp : public Behaviour {
public:
    static constexpr int LEVEL_COUNT = 5;
    static constexpr std::string_view BULLET_POWER = "BulletPower";
    static constexpr std::string_view SHIELD_POWER = "ShieldPower";
    static constexpr std::string_view SLOW_MOTION_POWER = "SlowMotionPower";

    static inline ProcessWide<Ref<UIPowerUp>> Instance;
    // The page is open; the back key closes it first. Lives for the process.
    static inline ProcessWide<bool> isPageOpen = false;

    // Coin price of level i (level 0 is never bought).
    std::array<int, LEVEL_COUNT> powerUpValues{100, 100, 150, 300, 500};
    // Shows the wallet balance; optional.
    Ref<Text> currentCoins;

    void Awake() override;
    // Opening the page marks it open and refreshes it.
    void OnEnable() override;

    // Re-reads the owned levels and applies them to the power-up manager.
    void CheckCurrentPowers();
    // Closes the page.
    void Back();

    // The highest owned level of a power (items named power + level), 0 when none is owned.
    static int OwnedLevel(std::string_view power);
};
