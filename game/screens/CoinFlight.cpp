/*
 * Animates collected coins with a fixed ring of pictures. FromCoin passes a world point to Launch,
 * which converts it to canvas units and fills the next slot; Update then moves each flying slot
 * until it lands and hides its picture.
 */
#include "game/screens/CoinFlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/tasks/Time.h"
#include "engine/ui/UISystem.h"

namespace {
constexpr float ARC_HEIGHT = 60;
constexpr float LANDING_SCALE = 0.6f;
} // namespace

void CoinFlight::Awake() {
    if (!Instance) Instance = this;
    for (const Ref<GameObject>& flyer : flyers)
        if (flyer) flyer->SetActive(false);
}

void CoinFlight::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CoinFlight::OnDisable() {
    // Update does not run on a disabled behaviour, so flights are dropped here rather than left to
    // hang and resume when the panel returns.
    for (std::size_t i = 0; i < flyers.size(); ++i) {
        flights[i].isFlying = false;
        if (flyers[i]) flyers[i]->SetActive(false);
    }
}

void CoinFlight::FromCoin(const Vector3& world) {
    if (CoinFlight* flight = Instance.Get(); flight && flight->GetGameObject().ActiveInHierarchy())
        flight->Launch(world);
}

void CoinFlight::Launch(const Vector3& world) {
    const Camera* camera = Camera::main.Get();
    if (!camera) return;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Canvas places count from the middle: on a screen 1080 wide, x = 810 becomes 270 to the right
    // before scaling.
    const Vector2 middle{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f};
    Flight& flight = flights[static_cast<std::size_t>(next)];
    flight = {UISystem::ScreenToCanvas(Vector2{screen.x, screen.y} - middle), 0, true};
    if (GameObject* flyer = flyers[static_cast<std::size_t>(next)].Get()) {
        flyer->transform.SetLocalPosition({flight.from.x, flight.from.y, 0});
        flyer->transform.SetLocalScale({1, 1, 1});
        flyer->SetActive(true);
    }
    // Slots are taken in turn, 0 to 5 and back to 0, so the one reused is the one launched longest
    // ago.
    next = (next + 1) % FLYERS;
}

void CoinFlight::Update() {
    for (std::size_t i = 0; i < flights.size(); ++i) {
        Flight& flight = flights[i];
        if (!flight.isFlying) continue;
        GameObject* flyer = flyers[i].Get();
        flight.elapsed += Time::deltaTime;
        // Capping at 1 makes the last frame land exactly on the target, however long that frame
        // was.
        const float t = std::min(1.0f, flight.elapsed / FLIGHT_SECONDS);
        // Slow out of the collection, fast into the counter.
        const float eased = t * t;
        Vector2 at = flight.from + (target - flight.from) * eased;
        // The arc adds nothing at either end and the full 60 units at t = 0.5, where 4 * 0.5 * 0.5
        // is 1.
        at.y += ARC_HEIGHT * 4 * t * (1 - t);
        const float scale = 1 + (LANDING_SCALE - 1) * t;
        if (flyer) {
            flyer->transform.SetLocalPosition({at.x, at.y, 0});
            flyer->transform.SetLocalScale({scale, scale, 1});
        }
        if (t >= 1) {
            flight.isFlying = false;
            if (flyer) flyer->SetActive(false);
        }
    }
}
