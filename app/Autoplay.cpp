#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/tasks/Time.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/ShieldMode.h"
#include "game/powerups/SlowMotion.h"
#include "game/screens/UIHome.h"

// The bot looks at the falling objects each frame, predicts where each will cross the box's line,
// and tries a handful of short plans ("slide one way for d seconds, then stand"). It takes the plan
// that stays clear longest, and among clear ones the plan that ends nearest a coin or pickup (or the
// centre), away from the edges. It acts only by pressing and releasing on the screen's halves, and
// taps Play on the home menu once the menu has slid back in. All state is fixed-size: no heap use
// per frame.
namespace {
constexpr int MAX_HAZARDS = 256;
constexpr int MAX_GOALS = 32;
constexpr float HORIZON = 1.4f;
// Extra clearance around every block, in world units.
constexpr float MARGIN = 0.12f;
// Stay this far inside the death lines at the screen's edges.
constexpr float EDGE_KEEP_OUT = 0.55f;
constexpr float EDGE_COMFORT = 1.2f;
constexpr std::array<float, 9> DURATIONS{0.04f, 0.08f, 0.14f, 0.2f, 0.3f, 0.42f, 0.6f, 0.85f, HORIZON};
// Frames to wait once the home menu is back before pressing Play, as a person would.
constexpr int MENU_SETTLE_FRAMES = 40;

struct Falling {
    float x, y, speed, radius;
};

struct Plan {
    int direction;
    float duration;
};

std::array<Falling, MAX_HAZARDS> hazards;
std::array<Falling, MAX_GOALS> goals;
int hazardCount = 0;
int goalCount = 0;
// -1 / +1: a finger is held on that half; 0: no finger.
int heldSide = 0;
int menuFrames = 0;
bool isTapping = false;
Vector2 tapPoint{0, 0};
// The consent form's accept button, found by name once and then only checked: a search by name
// every frame walks every object.
Ref<GameObject> consentAccept;

GameObject* ActiveConsentAccept(const Engine& engine) {
    if (!consentAccept) consentAccept = engine.Find("ConsentAccept", false);
    GameObject* accept = consentAccept.Get();
    return accept && accept->ActiveInHierarchy() ? accept : nullptr;
}

float HalfExtent(const GameObject& object) {
    const Vector3 scale = object.transform.LossyScale();
    const float s = std::max(std::abs(scale.x), std::abs(scale.y));
    if (const auto* box = object.GetComponent<BoxCollider2D>()) return 0.5f * std::hypot(box->size.x, box->size.y) * s;
    if (const auto* circle = object.GetComponent<CircleCollider2D>()) return circle->radius * s;
    return 0.4f;
}

void Collect(const Engine& engine) {
    hazardCount = goalCount = 0;
    for (const auto& owned : engine.Objects()) {
        const GameObject& object = *owned;
        if (!object.ActiveInHierarchy()) continue;
        const Vector3 at = object.transform.Position();
        if (const auto* block = object.GetComponent<Enemy>()) {
            if (hazardCount < MAX_HAZARDS)
                hazards[hazardCount++] = {at.x, at.y, block->currentSpeed, HalfExtent(object)};
            continue;
        }
        float speed = -1;
        if (const auto* coin = object.GetComponent<Coin>())
            speed = coin->currentSpeed;
        else if (const auto* slow = object.GetComponent<SlowMotion>())
            speed = slow->currentSpeed;
        else if (const auto* shield = object.GetComponent<ShieldMode>())
            speed = shield->currentSpeed;
        else if (const auto* bullets = object.GetComponent<BulletMode>())
            speed = bullets->currentSpeed;
        if (speed >= 0 && goalCount < MAX_GOALS) goals[goalCount++] = {at.x, at.y, speed, HalfExtent(object)};
    }
}

// The box's x at time t under the plan.
float XAt(float x0, float velocity, const Plan& plan, float t) {
    return x0 + static_cast<float>(plan.direction) * velocity * std::min(t, plan.duration);
}

// The first time the plan touches a block or leaves the safe band; HORIZON when it stays clear.
float FirstContact(const Plan& plan, float x0, float y0, float velocity, float halfBox, float edge) {
    float first = HORIZON;
    // Leaving the band near the edges counts as a contact when the box crosses it.
    if (plan.direction != 0) {
        const float limit = static_cast<float>(plan.direction) * edge;
        const float distance = (limit - x0) * static_cast<float>(plan.direction);
        if (distance <= 0) return 0;
        const float t = distance / velocity;
        if (t < plan.duration) first = std::min(first, t);
    }
    for (int i = 0; i < hazardCount; ++i) {
        const Falling& h = hazards[i];
        const float reach = h.radius + halfBox + MARGIN;
        const float speed = std::max(h.speed, 0.5f);
        float t0 = (h.y - y0 - reach) / speed;
        const float t1 = (h.y - y0 + reach) / speed;
        if (t1 < 0 || t0 > first) continue;
        t0 = std::max(t0, 0.0f);
        // The box path is linear until the plan's end, then still: test both ends and the corner.
        const float a = XAt(x0, velocity, plan, t0) - h.x;
        const float b = XAt(x0, velocity, plan, t1) - h.x;
        bool hit = std::abs(a) < reach || std::abs(b) < reach || (a > 0) != (b > 0);
        if (hit) first = std::min(first, t0);
    }
    return first;
}

// Where the plan would like to end: the nearest goal it can reach before it falls past, else the centre.
float PreferredX(float x0, float y0, float velocity) {
    float best = 0;
    float bestTime = std::numeric_limits<float>::infinity();
    for (int i = 0; i < goalCount; ++i) {
        const Falling& g = goals[i];
        const float t = (g.y - y0) / std::max(g.speed, 0.5f);
        if (t < 0 || t > HORIZON * 1.5f) continue;
        if (std::abs(g.x - x0) / velocity > t + 0.1f) continue;
        if (t < bestTime) {
            bestTime = t;
            best = g.x;
        }
    }
    return best;
}

int ChooseDirection(const Player& player, const Platform& platform) {
    const Vector3 box = player.GetTransform().Position();
    const float velocity = platform.moveSpeed * std::cos(glm::radians(Platform::TILT_ANGLE));
    const float halfBox = HalfExtent(player.GetGameObject()) * 0.75f;
    const float edge = CameraService::screenWidth - EDGE_KEEP_OUT;
    const float preferred = std::clamp(PreferredX(box.x, box.y, velocity), -edge + EDGE_COMFORT, edge - EDGE_COMFORT);

    Plan best{0, 0};
    float bestContact = -1;
    float bestCost = std::numeric_limits<float>::infinity();
    auto consider = [&](const Plan& plan) {
        const float contact = FirstContact(plan, box.x, box.y, velocity, halfBox, edge);
        const float end = XAt(box.x, velocity, plan, HORIZON);
        float cost = std::abs(end - preferred);
        // Changing direction costs a frame of standing while the finger moves.
        if (plan.direction != 0 && plan.direction != heldSide && heldSide != 0) cost += 0.3f;
        if (contact > bestContact + 1e-4f || (contact >= bestContact - 1e-4f && cost < bestCost)) {
            bestContact = contact;
            bestCost = cost;
            best = plan;
        }
    };
    consider({0, 0});
    for (int direction : {-1, 1})
        for (float duration : DURATIONS)
            consider({direction, duration});
    return best.direction;
}

Vector2 HalfPoint(int side) {
    const float x = side > 0 ? 0.78f : 0.22f;
    return {x * static_cast<float>(Screen::width), 0.42f * static_cast<float>(Screen::height)};
}

void Steer(int direction) {
    if (direction == heldSide) return;
    if (heldSide != 0) {
        // Lift first; a new finger goes down on the next frame.
        Input::QueuePointerUp(HalfPoint(heldSide));
        heldSide = 0;
        return;
    }
    Input::QueuePointerDown(HalfPoint(direction));
    heldSide = direction;
}

bool HomeMenuIsBack() {
    UIHome* home = UIHome::Instance.Get();
    if (!home || !home->playButton || !home->playButton->ActiveInHierarchy()) return false;
    const Vector3 at = home->playButton->transform.LocalPosition();
    return std::abs(at.x) < 0.5f && std::abs(at.y) < 0.5f;
}
} // namespace

void Autoplay::BeforeFrame(Engine& engine) {
    if (isTapping) {
        Input::QueuePointerUp(tapPoint);
        isTapping = false;
        return;
    }
    // At a first start the consent form covers the game; the bot answers it as a player would.
    if (GameObject* accept = ActiveConsentAccept(engine)) {
        tapPoint = UISystem::ScreenCentreOf(*accept);
        Input::QueuePointerDown(tapPoint);
        isTapping = true;
        return;
    }
    Player* player = Player::Instance.Get();
    Platform* platform = Platform::Instance.Get();
    if (GlobalData::IsPlaying() && player && platform && player->IsAlive()) {
        menuFrames = 0;
        Collect(engine);
        Steer(ChooseDirection(*player, *platform));
        return;
    }
    if (heldSide != 0) {
        Input::QueuePointerUp(HalfPoint(heldSide));
        heldSide = 0;
        return;
    }
    if (GlobalData::isInGamePlay || GlobalData::isInPause || !HomeMenuIsBack()) {
        menuFrames = 0;
        return;
    }
    if (runLimit > 0 && runsStarted >= runLimit) return;
    if (++menuFrames < MENU_SETTLE_FRAMES) return;
    menuFrames = 0;
    ++runsStarted;
    tapPoint = UISystem::ScreenCentreOf(*UIHome::Instance->playButton);
    Input::QueuePointerDown(tapPoint);
    isTapping = true;
}
