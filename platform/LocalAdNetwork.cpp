/*
 * Plays a pretend rewarded video from a load timer, a full-screen break with a countdown and a
 * queue of notifications, all driven by Tick through a ServiceTicker on an object kept across
 * scenes. Init starts the first load, ShowRewardedVideo uses up the loaded video and puts up the
 * break, and CloseBreak takes it down and starts the next load. Events are not raised inside those
 * calls: they go through Post into pending, and Tick delivers them. The scene objects are held as
 * Refs and tested before use, because they can be gone before the network is.
 */
#include "platform/LocalAdNetwork.h"

#include <cmath>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServiceTicker.h"

namespace {
const Color BREAK_BACKDROP = Color::FromHex(0x141B2D);
const Color CARD = Color::FromHex(0x24304F);
const Color TITLE = Color::FromHex(0xFFC93C);
const Color BODY = Color::FromHex(0xDCE6F5);
const Color DIAL = Color::FromHex(0x33426B);
const Color CLOSE = Color::FromHex(0x2FAF55);
constexpr Vector2 CARD_SIZE{600, 760};
constexpr float CARD_RADIUS = 48;
constexpr float DIAL_DIAMETER = 220;

const char* ModeName(LocalAdNetwork::Mode mode) {
    switch (mode) {
    case LocalAdNetwork::Mode::Ready:
        return "ready";
    case LocalAdNetwork::Mode::None:
        return "none";
    case LocalAdNetwork::Mode::FailShow:
        return "fail-show";
    }
    return "?";
}
} // namespace

LocalAdNetwork::LocalAdNetwork(Engine& engine, Mode startMode, float secondsToLoad)
    : mode(startMode), loadSeconds(secondsToLoad) {
    GameObject& host = engine.CreateObject("LocalAdNetwork");
    host.DontDestroyOnLoad();
    ServiceTicker& hook = host.AddComponent<ServiceTicker>();
    // The hook holds a bare this, which is why the destructor has to clear it.
    hook.tick = [this] { Tick(); };
    ticker = hook;
    BuildBreak(engine);
}

LocalAdNetwork::~LocalAdNetwork() {
    // The engine normally goes first; if the network is replaced while it runs, nothing may call back.
    if (ServiceTicker* hook = ticker.Get()) hook->tick = nullptr;
    // Gives back the hold on the back key that ShowBreak took, which would otherwise outlast the
    // break.
    if (isShowing) Input::ReleaseBack();
}

void LocalAdNetwork::BuildBreak(Engine& engine) {
    GameObject& layer = ServiceOverlay::Build(engine, "RewardedBreakCanvas", "UIRewardedBreak", BREAK_BACKDROP);
    canvas = &layer.transform.Parent()->GetGameObject();
    // Pressing the card is pressing the advertisement.
    GameObject& card =
        ServiceOverlay::Panel(engine, "breakCard", &layer.transform, {0, 60}, CARD_SIZE, CARD, CARD_RADIUS);
    card.AddComponent<Button>().onClick = [this] { Post([this] { onRewardedVideoClicked.Raise(); }); };
    ServiceOverlay::Label(engine, "breakTitle", &card.transform, {0, 290}, {580, 90}, "REWARDED BREAK", 52, TITLE);
    ServiceOverlay::Label(engine, "breakBody", &card.transform, {0, 160}, {520, 130},
                          "A sponsor's video would play here. Your reward is already yours.", 30, BODY, false);
    ServiceOverlay::Panel(engine, "breakDial", &card.transform, {0, -40}, {DIAL_DIAMETER, DIAL_DIAMETER}, DIAL,
                          DIAL_DIAMETER / 2);
    countdown = ServiceOverlay::Label(engine, "breakCountdown", &card.transform, {0, -40}, {200, 160}, "5", 110,
                                      Color::White());
    hint = ServiceOverlay::Label(engine, "breakHint", &card.transform, {0, -240}, {520, 60}, "", 28, BODY, false);
    GameObject& close = ServiceOverlay::Button(engine, "CloseBreak", &layer.transform, {0, -450}, {360, 110}, "CLOSE",
                                               CLOSE, [this] { CloseBreak(); });
    // Hidden until Tick sees the countdown reach zero.
    close.SetActive(false);
    closeButton = close;
}

void LocalAdNetwork::Post(std::function<void()> notification) {
    pending.push_back(std::move(notification));
}

void LocalAdNetwork::Init(std::string_view appKey) {
    // An empty key counts as the placeholder too.
    isUsingPlaceholderKey = appKey == PLACEHOLDER_APP_KEY || appKey.empty();
    if (isUsingPlaceholderKey && !hasWarnedAboutKey) {
        hasWarnedAboutKey = true;
        Debug::Log("Ads: started with the placeholder app key; the local stand-in runs, a release needs the "
                   "network's own key");
    }
    // A second start (the next scene's service) completes again and keeps the loaded video.
    Post([this] { onInitCompleted.Raise(); });
    if (isStarted) return;
    isStarted = true;
    StartLoading();
}

void LocalAdNetwork::ValidateIntegration() {
    Debug::Log(std::string("Ads: integration check: local stand-in, app key ") +
               (isUsingPlaceholderKey ? "placeholder" : "set") + ", started " + (isStarted ? "yes" : "no") +
               ", rewarded video " + ModeName(mode) + ", loads in " + std::to_string(loadSeconds).substr(0, 3) + " s");
}

void LocalAdNetwork::StartLoading() {
    isLoading = true;
    loadElapsed = 0;
    // Headless runs load at once, so what a test sees does not hang on frame timing.
    AdvanceLoading(0);
}

void LocalAdNetwork::AdvanceLoading(float delta) {
    if (!isLoading) return;
    loadElapsed += delta;
    // With loadSeconds at 0 the test 0 < 0 fails, so the load ends inside StartLoading itself;
    // with 1 it ends on the first tick that brings the sum to a full second.
    if (loadElapsed < loadSeconds) return;
    isLoading = false;
    if (mode == Mode::None) {
        Post([this] { onRewardedVideoLoadFailed.Raise("no fill"); });
    } else {
        isAvailable = true;
        Post([this] { onRewardedVideoAvailable.Raise(); });
    }
}

// Loading and the countdown move first and the queue is delivered last, so what this tick posts
// also goes out in it.
void LocalAdNetwork::Tick() {
    // Unscaled time keeps the load and the countdown running when the game has set its time scale
    // to zero.
    const float delta = Time::unscaledDeltaTime;
    AdvanceLoading(delta);
    if (isShowing) {
        // A video holds still while the application is away.
        if (!isAppPaused && breakLeft > 0) {
            // Clamping lands on exactly 0, which the equality tests below rely on. The breakLeft >
            // 0 guard then shuts this branch, so the reward is posted once per break.
            breakLeft = std::max(0.0f, breakLeft - delta);
            if (breakLeft == 0) {
                Post([this] { onRewardedVideoRewarded.Raise(); });
                if (closeButton) closeButton->SetActive(true);
            }
        }
        // Rounding up shows 5 for 4.2 s left and 1 for 0.1 s; 0 appears only when the break can be
        // closed. The texts are set only when the whole number changes.
        const int seconds = static_cast<int>(std::ceil(breakLeft));
        if (seconds != shownSeconds) {
            shownSeconds = seconds;
            if (countdown) countdown->text = seconds > 0 ? std::to_string(seconds) : "\xE2\x9C\x93";
            if (hint) hint->text = seconds > 0 ? "You can close this in " + std::to_string(seconds) + " s" : "Thanks!";
        }
        if (breakLeft == 0 && Input::GetKeyDown(Key::Escape)) CloseBreak();
    }
    if (pending.empty()) return;
    // Handlers may post more; those wait for the next frame.
    delivering.swap(pending);
    for (auto& notification : delivering)
        notification();
    // Emptied here because the next swap hands this vector to pending; leftovers would be
    // delivered a second time.
    delivering.clear();
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (isShowing) return;
    // Tested before availability, so a forced failure does not use up the loaded video.
    if (mode == Mode::FailShow) {
        Post([this] { onRewardedVideoShowFailed.Raise("the show failed (--ads fail-show)"); });
        return;
    }
    if (!isAvailable) {
        Post([this] { onRewardedVideoShowFailed.Raise("no video loaded"); });
        return;
    }
    // The video is spent as soon as it is shown; the next load starts in CloseBreak.
    isAvailable = false;
    breakLeft = BREAK_SECONDS;
    // No countdown value equals -1, so the next tick sets both texts afresh.
    shownSeconds = -1;
    ShowBreak(true);
    if (Engine::HasCurrent()) Engine::Current().Services().stats.adsShown++;
    // One notification raises both events, which fixes their order and lets no other queued
    // notification in between.
    Post([this] {
        onRewardedVideoUnavailable.Raise();
        onRewardedVideoOpened.Raise();
    });
}

void LocalAdNetwork::ShowBreak(bool isUp) {
    // The back key is taken or released only when the state changes, so each capture is matched by
    // one release.
    if (isUp != isShowing) isUp ? Input::CaptureBack() : Input::ReleaseBack();
    isShowing = isUp;
    if (closeButton) closeButton->SetActive(false);
    if (countdown) countdown->text = std::to_string(static_cast<int>(BREAK_SECONDS));
    if (hint) hint->text = "You can close this in " + std::to_string(static_cast<int>(BREAK_SECONDS)) + " s";
    if (canvas) canvas->SetActive(isUp);
}

void LocalAdNetwork::CloseBreak() {
    // Both the button and the back key end here, so this test alone keeps a break from closing
    // early or twice.
    if (!isShowing || breakLeft > 0) return;
    ShowBreak(false);
    Post([this] { onRewardedVideoClosed.Raise(); });
    // Started after the closed event is queued: with a load time of 0 the available event is
    // posted at once and must come behind it.
    StartLoading();
}

void LocalAdNetwork::OnApplicationPause(bool isPaused) {
    // Only the countdown heeds this flag; a load in progress goes on with every tick.
    isAppPaused = isPaused;
}
