/*
 * Polls the power-up state once per frame and writes to the scene mostly what has changed. Read
 * builds a snapshot from the power-up classes without touching any member; Update compares it with
 * what was last drawn, switches the body and badge when the kind of power changes, and has Format
 * rebuild the text when the amount changes. The bar is rescaled on every frame in which a power
 * shows.
 */
#include "game/screens/PowerIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GlobalData.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/SlowMotion.h"

PowerIndicator::Reading PowerIndicator::Read() {
    Reading reading;
    const PowerUpManager* powers = PowerUpManager::Instance.Get();
    // The default Reading has power None, so outside a run Update hides the readout.
    if (!powers || !GlobalData::isInGamePlay) return reading;
    if (SlowMotion::isInSlowMotion) {
        // With a power of 5 s and a timer at 3.27 s, 1.73 s are left: the value shows 1.8 and the
        // fraction is 0.346. The max keeps a timer that has passed the end at 0.
        const float left = std::max(0.0f, powers->currentSlowMotionPower - powers->slowMotionTimer);
        // Tenths, rounded up, so the readout reaches 0.0 s only when it ends.
        return {Shown::SlowMotion, std::ceil(left * 10) / 10,
                powers->currentSlowMotionPower > 0 ? left / powers->currentSlowMotionPower : 0};
    }
    if (Shield::isInShieldMode) {
        // currentHit starts at 1 and the shield breaks once it passes the limit: limit - currentHit + 1 hits remain.
        const int limit = powers->currentShieldTolaranceLimit;
        // With a limit of 3 and currentHit at 2, 2 hits remain and the bar stands at two thirds.
        const int left = std::max(0, limit - Shield::currentHit + 1);
        return {Shown::Shield, static_cast<double>(left),
                limit > 0 ? static_cast<float>(left) / static_cast<float>(limit) : 0};
    }
    if (const BulletManager* emitter = BulletManager::Instance.Get()) {
        const int limit = powers->currentBulletLimit;
        const int left = std::max(0, limit - emitter->currentBulletsShooted);
        // Once the last bullet is fired this falls through to the empty reading. With a shot count
        // of 0 or more, left > 0 also means limit > 0, so the division needs no check of its own.
        if (left > 0)
            return {Shown::Bullets, static_cast<double>(left), static_cast<float>(left) / static_cast<float>(limit)};
    }
    return reading;
}

void PowerIndicator::Format(const Reading& reading, std::string& out) {
    if (reading.power == Shown::SlowMotion) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f s", reading.amount);
        out.assign(text);
        return;
    }
    // Hits and bullets are whole counts held exactly in the double.
    const int left = static_cast<int>(reading.amount);
    out = std::to_string(left);
    if (reading.power == Shown::Shield) out += left == 1 ? " HIT" : " HITS";
}

void PowerIndicator::Update() {
    const Reading reading = Read();
    // shown starts as None, so a first reading of None leaves the body as the scene set it.
    if (reading.power != shown) {
        shown = reading.power;
        if (GameObject* object = body.Get()) object->SetActive(shown != Shown::None);
        if (Image* image = badge.Get()) {
            const int picture = shown == Shown::SlowMotion ? slowMotionPicture
                                : shown == Shown::Shield   ? shieldPicture
                                                           : bulletPicture;
            if (picture != Pictures::NONE) image->picture = picture;
        }
    }
    if (shown == Shown::None) return;
    // The Text pointer is part of the comparison so that a different Text object gets its text
    // even when the amount is unchanged. formattedText is only compared, not dereferenced.
    if (Text* text = value.Get();
        text && (text != formattedText || reading.power != formattedPower || reading.amount != formattedAmount)) {
        Format(reading, text->text);
        formattedText = text;
        formattedPower = reading.power;
        formattedAmount = reading.amount;
    }
    // The clamp matters if hits left exceed the limit: currentHit at 0 with a limit of 3 would
    // give 4/3.
    if (GameObject* object = bar.Get())
        object->transform.SetLocalScale({std::clamp(reading.fraction, 0.0f, 1.0f), 1, 1});
}
