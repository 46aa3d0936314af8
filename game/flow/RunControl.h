#pragma once
// The run as the screens, the navigator and the player see it: the requests a button, the back key
// or a death makes. The run controller implements it and drives those screens in turn, so they ask
// through this and do not depend on the controller.

class RunControl {
public:
    // The scene's run controller, or nullptr when the scene has none.
    static RunControl* Current();

    virtual void DoPlay() = 0;
    virtual void DoGameOver() = 0;
    virtual void DoPause() = 0;
    virtual void DoResume() = 0;
    virtual void DoReplay() = 0;

protected:
    ~RunControl() = default;
};
