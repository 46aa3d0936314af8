#pragma once
// The whole game, headless, on a temporary data folder: process-wide state reset as in a fresh
// process, the content registered and scene 0 loaded. Game tests drive it through the same input
// path as a player and read state back through the helpers below.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <utility>

#include "content/Game.h"
#include "content/audio/MusicTrack.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/EnemyManager.h"
#include "game/screens/UIHome.h"
#include "platform/DesktopServices.h"
#include "tests/support/EngineHarness.h"

class GameHarness : public EngineHarness {
public:
    // The desktop stand-ins of the phone's services as tests use them unless they say otherwise: a
    // video ready at once, consent already given, analytics into the temporary folder.
    static DesktopServiceOptions TestServices() {
        DesktopServiceOptions options;
        options.consent = LocalConsent::Mode::Accepted;
        options.adLoadSeconds = 0;
        return options;
    }

    explicit GameHarness(DesktopServiceOptions serviceOptions = TestServices()) : services(std::move(serviceOptions)) {
        Install();
        Game::Start(*engine);
    }

    // A new process on the same data folder: process-wide state reset, engine rebuilt, services
    // installed as `services` says, game loaded.
    void NewProcess() {
        engine.reset();
        ResetProcessWide();
        engine = std::make_unique<Engine>(dir.Path());
        Install();
        Game::Start(*engine);
    }

    DesktopServiceOptions services;

    // The active object with this name, or nullptr.
    GameObject* Find(std::string_view name) const { return engine->Find(name, true); }
    bool IsActive(std::string_view name) const { return Find(name) != nullptr; }

    // Presses on the centre of the active interface object, steps a frame, releases, steps a frame.
    // Fails the test (and returns false) when no such object is active.
    bool Tap(std::string_view name) {
        GameObject* target = Find(name);
        if (!target) {
            ADD_FAILURE() << "Tap: no active object named " << name;
            return false;
        }
        Vector2 centre = UISystem::ScreenCentreOf(*target);
        Input::QueuePointerDown(centre);
        Step();
        Input::QueuePointerUp(centre);
        Step();
        return true;
    }

    // Presses and holds at a pixel point / releases there (pixels, origin bottom-left).
    void PressPixels(Vector2 point) { Input::QueuePointerDown(point); }
    void ReleasePixels(Vector2 point) { Input::QueuePointerUp(point); }

    // Steps the given number of seconds of real time in whole frames.
    void StepSeconds(float seconds, float delta = FRAME) {
        int frames = static_cast<int>(seconds / delta + 0.5f);
        Step(frames, delta);
    }

    // Starts a run through the run controller and steps until it is in play (the home menu's
    // slide-out takes about 0.4 s); returns whether play began.
    bool StartRun() {
        if (!GameManager::Instance) {
            ADD_FAILURE() << "StartRun: no GameManager in the scene";
            return false;
        }
        GameManager::Instance->DoPlay();
        return StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 120);
    }

    // After a game over: steps until the home menu has slid back in (about a second) and settled, so
    // that a tap on Play lands; returns whether it came back.
    bool StepUntilHomeMenuIsBack() {
        const bool isBack = StepUntil(
            [] {
                return UIHome::Instance && UIHome::Instance->playButton &&
                       std::abs(UIHome::Instance->playButton->transform.LocalPosition().x) < 1e-3f;
            },
            180);
        Step(30);
        return isBack;
    }

    // Stops the spawner and takes every falling object out of play, for tests of the box alone.
    void StopSpawning() {
        EnemyManager* spawner = EnemyManager::Instance.Get();
        if (!spawner) return;
        spawner->SetEnabled(false);
        for (const auto& object : spawner->enemyList)
            if (object) object->SetActive(false);
    }

    // The stand-ins installed in the running engine.
    LocalAdNetwork& Ads() const { return static_cast<LocalAdNetwork&>(*engine->Services().ads); }
    LocalConsent& Consent() const { return static_cast<LocalConsent&>(*engine->Services().consent); }

    long long Counter(std::string_view name) const {
        auto found = engine->counters.find(name);
        return found == engine->counters.end() ? 0 : found->second;
    }

private:
    void Install() {
        // Tests see the music source as a player does once the music is made (its late arrival has a test of its own).
        MusicTrack::Get();
        DesktopServiceOptions options = services;
        if (options.dataDir.empty()) options.dataDir = dir.Path();
        InstallDesktopServices(*engine, options);
    }
};
