#include "game/powerups/ShieldCracks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/powerups/Shield.h"

void ShieldCracks::OnEnable() {
    shown = UNKNOWN;
    Update();
}

void ShieldCracks::Update() {
    // currentHit is 1 plus the hits absorbed since the shield went up.
    const int absorbed = std::max(0, Shield::currentHit - 1);
    if (absorbed == shown) return;
    shown = absorbed;
    for (std::size_t i = 0; i < cracks.size(); ++i)
        if (GameObject* crack = cracks[i].Get()) crack->SetActive(static_cast<int>(i) < absorbed);
}
