/*
 * Turns store ownership into power levels, and coins into the next level. CheckCurrentPowers takes
 * the three rows through ReadRow, which redraws a row and returns its level; that level picks the
 * limits copied into PowerUpManager and decides the home screen's marker. A purchase runs from
 * PowerButton through BuyNextLevel to the store and back to CheckCurrentPowers, so page and powers
 * are read again from ownership instead of being adjusted in place. RowOf ties each power to its
 * widgets, which lets the same routines serve all three.
 */
#include "game/powerups/UIPowerUp.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/screens/UIHome.h"

namespace {
// The level value of a table, the last entry standing in for levels the table does not reach.
template <typename T> T AtLevel(const std::vector<T>& table, int level, T fallback) {
    // Checked first because an empty table would give the clamp an upper bound of -1, below its
    // lower bound. With five entries, level 7 reads index 4 and level -2 reads index 0.
    if (table.empty()) return fallback;
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

GameObject* PowerAlert() {
    return UIHome::Instance ? UIHome::Instance->powerAlert.Get() : nullptr;
}

void PlaySound(Ref<AudioSource> SoundManager::*clip) {
    // The member pointer is applied only once a manager is found, so callers can name a clip
    // without checking for one.
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->*clip);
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
    // A later owned level overwrites an earlier one, so gaps do not matter: owning just levels 0
    // and 3 gives 3.
    for (int i = 0; i < LEVEL_COUNT; ++i)
        if (StoreManager::IsPurchased(std::string(power) + std::to_string(i))) level = i;
    return level;
}

std::string UIPowerUp::LevelValueText(std::string_view power, int level) {
    const PowerUpManager* powers = PowerUpManager::Instance.Get();
    if (!powers) return "";
    if (power == BULLET_POWER) return std::to_string(AtLevel(powers->bulletLimits, level, 0)) + " BULLETS";
    if (power == SHIELD_POWER) {
        const int hits = AtLevel(powers->shieldTolaranceLimits, level, 0);
        return std::to_string(hits) + (hits == 1 ? " HIT" : " HITS");
    }
    const float seconds = AtLevel(powers->slowMotionTimes, level, 0.0f);
    // Adding 0.5 before the cut rounds to the nearest whole second: 7.6 reads as 8 s.
    return std::to_string(static_cast<int>(seconds + 0.5f)) + " s";
}

UIPowerUp::Row UIPowerUp::RowOf(std::string_view power) {
    if (power == BULLET_POWER)
        return {BULLET_POWER,           &bulletPowers,      &bulletPowerButtonParent, &bulletPowerButtonValue,
                &bulletPowerLevelValue, &bulletPowerRowAnim};
    if (power == SHIELD_POWER)
        return {SHIELD_POWER,           &shieldPowers,      &shieldPowerButtonParent, &shieldPowerButtonValue,
                &shieldPowerLevelValue, &shieldPowerRowAnim};
    return {SLOW_MOTION_POWER,       &slowMoPowers,          &slowMoPowerButtonParent,
            &slowMoPowerButtonValue, &slowMoPowerLevelValue, &slowMoPowerRowAnim};
}

// The returned view points into the picture object's name or into `built`, so it is good only
// while that string lives unchanged; the next call with the same buffer may overwrite it.
std::string_view UIPowerUp::LevelId(const Row& row, int level, std::string& built) {
    // The pictures carry the ids (read in place: the page reads them at every run's start); a row built without
    // them falls back to the ids' pattern, made in `built`.
    if (const Image* picture = (*row.pictures)[static_cast<std::size_t>(level)].Get())
        return picture->GetGameObject().name;
    built = std::string(row.power) + std::to_string(level);
    return built;
}

int UIPowerUp::ReadRow(const Row& row) {
    int level = 0;
    std::string built;
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const bool isOwned = StoreManager::IsPurchased(LevelId(row, i, built));
        if (isOwned) level = i;
        if (Image* picture = (*row.pictures)[static_cast<std::size_t>(i)].Get())
            picture->color = isOwned ? unlockedColor : lockedColor;
    }
    // Set from the level rather than per owned picture, so a row with nothing owned shows the first
    // price too, and the button comes back if the top level is no longer owned.
    const bool hasNextLevel = level + 1 < LEVEL_COUNT;
    if (GameObject* button = row.button->Get()) button->SetActive(hasNextLevel);
    // Prices are indexed by the level being bought: a row at level 1 shows entry 2, which is 150.
    // At level 4 there is no entry 5, so the text is left as it was behind the hidden button.
    if (Text* price = row.price->Get(); price && hasNextLevel)
        price->text = std::to_string(powerUpValues[static_cast<std::size_t>(level) + 1]);
    if (Text* value = row.value->Get()) value->text = LevelValueText(row.power, level);
    return level;
}

void UIPowerUp::CheckCurrentPowers() {
    const int balance = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
    if (currentCoins) currentCoins->text = std::to_string(balance);

    PowerUpManager* powers = PowerUpManager::Instance.Get();
    const int bulletLevel = ReadRow(RowOf(BULLET_POWER));
    // The current limit is its own fallback, so an empty table leaves it unchanged.
    if (powers) powers->currentBulletLimit = AtLevel(powers->bulletLimits, bulletLevel, powers->currentBulletLimit);
    GameObject* alert = PowerAlert();
    // Switched off first because the loop below can only switch it on; one affordable upgrade is
    // enough.
    if (alert) alert->SetActive(false);
    const int shieldLevel = ReadRow(RowOf(SHIELD_POWER));
    if (powers)
        powers->currentShieldTolaranceLimit =
            AtLevel(powers->shieldTolaranceLimits, shieldLevel, powers->currentShieldTolaranceLimit);
    const int slowLevel = ReadRow(RowOf(SLOW_MOTION_POWER));
    if (powers)
        powers->currentSlowMotionPower = AtLevel(powers->slowMotionTimes, slowLevel, powers->currentSlowMotionPower);

    for (int level : {shieldLevel, slowLevel, bulletLevel}) {
        // With 150 coins and rows at levels 1, 2 and 4, only the first qualifies: its next price
        // is 150, the second's is 300, and the third has no next level.
        const bool isAffordable =
            level + 1 < LEVEL_COUNT && balance >= powerUpValues[static_cast<std::size_t>(level) + 1];
        if (isAffordable && alert) alert->SetActive(true);
    }
}

void UIPowerUp::PowerButton(GameObject& button) {
    PlaySound(&SoundManager::button);
    // Other names stop here, since RowOf would take them for slow motion.
    if (button.name == BULLET_POWER || button.name == SHIELD_POWER || button.name == SLOW_MOTION_POWER)
        BuyNextLevel(RowOf(button.name));
}

void UIPowerUp::BuyNextLevel(const Row& row) {
    // Read again at each press, so the price and the item follow what is owned now, not what the
    // page last drew.
    const int level = ReadRow(row);
    // The top level has no next one; its button is hidden, but a call may still come.
    if (level + 1 >= LEVEL_COUNT) return;
    const int price = powerUpValues[static_cast<std::size_t>(level) + 1];
    if (StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY) < price) {
        PlaySound(&SoundManager::notEnoughVC);
        if (anim) anim->SetTrigger(NOT_ENOUGH_COINS);
        if (Animator* shake = row.shake->Get()) shake->SetTrigger(NOT_ENOUGH_COINS);
        return;
    }
    std::string built;
    StoreManager::Buy(LevelId(row, level + 1, built));
    // Prefers the page the home screen holds, so that one is refreshed even when the call came
    // through another instance.
    UIPowerUp* page = UIHome::Instance && UIHome::Instance->uiPowerUp ? UIHome::Instance->uiPowerUp.Get() : this;
    page->CheckCurrentPowers();
}

void UIPowerUp::Back() {
    PlaySound(&SoundManager::button);
    // Stays down until OnEnable raises it at the next opening.
    isPageOpen = false;
    GetGameObject().SetActive(false);
}
