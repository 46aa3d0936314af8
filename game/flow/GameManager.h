#pragma once
// Moves a run through its life: reset, play, pause, resume, game over and replay. It drives the
// panel controller, the score, the music and the power state in a fixed order, and owns the
// process-wide replay flag that makes a reloaded scene start a run at once.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/RunControl.h"

class GameManager : public Behaviour, public RunControl {
public:
    static inline ProcessWide<Ref<GameManager>> Instance;
    // Set by DoReplay before the reload; the next scene's reset consumes it and starts a run.
    static inline ProcessWide<bool> isToStartGame = false;

    void Awake() override;
    void Start() override;

    // Starts a run (after a reset when the previous run is over); play begins once the home menu is gone.
    void DoPlay() override;
    // Ends the run: music down, game-over menu back, best and last score settled.
    void DoGameOver() override;
    // Pauses a run in play (time scale 0, pause panel); does nothing in any other state.
    void DoPause() override;
    // Resumes: time scale 1, pause panel hidden, pause flag cleared; safe in any state.
    void DoResume() override;
    // Reloads the scene at once so that it starts a run without the home menu.
    void DoReplay() override;
    // Back to the start of a run: power state, flags and score reset, home menu shown (or a run
    // started when a replay asked for it).
    void DoReset();
};
