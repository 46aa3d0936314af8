#pragma once
// A collected coin flies from where it was taken to the run's coin counter: a few coin pictures on the run's panel,
// reused in turn, each gliding along a slight arc and shrinking as it goes. Purely a picture: the coin is counted
// when it is collected, not when it lands.

#include <array>

#include "engine/base/ProcessWide.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

class CoinFlight : public Behaviour {
public:
    static constexpr int FLYERS = 6;
    static constexpr float FLIGHT_SECONDS = 0.45f;

    static inline ProcessWide<Ref<CoinFlight>> Instance;

    // Pictures on the panel, hidden while they are not flying; their local places are canvas units from the middle.
    std::array<Ref<GameObject>, FLYERS> flyers;
    // Where they land, in the same units.
    Vector2 target{0, 0};

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

    // Sends a coin from this world point; the oldest flight gives up its picture when all are in the air.
    void Launch(const Vector3& world);
    // The scene's hook for collected coins.
    static void FromCoin(const Vector3& world);

private:
    struct Flight {
        Vector2 from{0, 0};
        float elapsed = 0;
        bool isFlying = false;
    };
    std::array<Flight, FLYERS> flights{};
    int next = 0;
};
