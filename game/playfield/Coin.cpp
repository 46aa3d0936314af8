/*
 * Handles a bullet reaching a coin: the first hit spends the bullet, pays one unit of currency,
 * counts the coin and starts the inherited fade that ends by deactivating it.
 */
#include "game/playfield/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/services/Counters.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/RunLog.h"
#include "game/powerups/Bullet.h"
#include "game/screens/UIPurchase.h"

namespace {
EventCounter coinsCollectedCounter{"coinsCollected"};
} // namespace

void Coin::OnEnable() {
    // Pooled coins are reused, so a mark left from an earlier collection would make this one
    // ignore bullets.
    isTaken = false;
    FallingPickup::OnEnable();
}

void Coin::OnTriggerEnter2D(GameObject& other) {
    if (other.layer != Bullet::LAYER || isTaken) return;
    isTaken = true;
    other.SetActive(false);
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, 1);
    UIPurchase::UpdateCurrencyInfo();
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->coin);
    coinsCollectedCounter.Count();
    if (RunRecord* run = RunLog::Latest()) run->coins += 1;
    StartTask(Destroying());
}
