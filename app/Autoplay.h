#pragma once
// A bot that plays through the same input path as a player: it presses and releases on the
// halves of the screen to dodge, and presses Play again when a run ends.

class Engine;

class Autoplay {
public:
    // After this many runs it starts no more (0: no limit).
    int runLimit = 0;

    // Looks at the field and queues this frame's input; call before each engine step.
    void BeforeFrame(Engine& engine);

private:
    int runsStarted = 0;
};
