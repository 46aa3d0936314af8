#include "game/powerups/UIPowerUp.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/screens/UIHome.h"

namespace {
// The level value of a table, the last entry standing in for levels the table does not reach.
template <typename T> T AtLevel(const std::vector<T>& table, int level, T fallback) {
    if (table.empty()) return fallback;
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

GameObject* PowerAlert() {
    return UIHome::Instance ? UIHome::Instance->powerAlert.Get() : nullptr;
}
} // namespace

void UIPowerUp::Awake() {
    if (!Instance) Instance = this;
}

void UIPowerUp::OnEnable() {
    isPageOpen = true;
    CheckCurrentPowers();
}

int UIPowerUp::OwnedLevel(std::string_view power) {
    int level = 0;
    char id[48];
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        std::snprintf(id, sizeof id, "%.*s%d", static_cast<int>(power.size()), power.data(), i);
        if (StoreManager::IsPurchased(id)) level = i;
    }
    return level;
}

void UIPowerUp::CheckCurrentPowers() {
    const int balance = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
    if (currentCoins) currentCoins->text = std::to_string(balance);

    PowerUpManager* powers = PowerUpManager::Instance.Get();
    const int bulletLevel = OwnedLevel(BULLET_POWER);
    if (powers) powers->currentBulletLimit = AtLevel(powers->bulletLimits, bulletLevel, powers->currentBulletLimit);
    GameObject* alert = PowerAlert();
    if (alert) alert->SetActive(false);
    const int shieldLevel = OwnedLevel(SHIELD_POWER);
    if (powers)
        powers->currentShieldTolaranceLimit =
            AtLevel(powers->shieldTolaranceLimits, shieldLevel, powers->currentShieldTolaranceLimit);
    const int slowLevel = OwnedLevel(SLOW_MOTION_POWER);
    if (powers)
        powers->currentSlowMotionPower = AtLevel(powers->slowMotionTimes, slowLevel, powers->currentSlowMotionPower);

    for (int level : {shieldLevel, slowLevel, bulletLevel}) {
        const bool isAffordable =
            level + 1 < LEVEL_COUNT && balance >= powerUpValues[static_cast<std::size_t>(level + 1)];
        if (isAffordable && alert) alert->SetActive(true);
    }
}

void UIPowerUp::Back() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button);
    isPageOpen = false;
    GetGameObject().SetActive(false);
}
