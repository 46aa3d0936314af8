#pragma once
// Scene reloads and the device's back key. A reload either happens at once or behind a full-screen
// overlay that fades in before the load and out after it; a request during a load is dropped. The
// back key tries, in order: close the share card, leave the power-up page, resume a paused run,
// close an open pop-up without its callbacks, hand the press to the current panel, ask whether to
// quit, or pause the run in play. Sending the application away or bringing it back pauses a run.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;
class Image;

class Navigation : public Behaviour {
public:
    static inline ProcessWide<Ref<Navigation>> Instance;

    // The panel on screen; the panel controller stores every panel it opens here.
    Ref<GameObject> currentActivePanel;
    // The loading overlay, inactive except during loads.
    Ref<GameObject> canvas;
    // The overlay's full-screen image whose alpha is faded.
    Ref<Image> panel;
    float loadingTime = 0.6f;
    bool isLoading = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnSceneLoaded() override;

    // Loads scene level, behind the overlay when isToAnimate; ignored while a load is in progress.
    void LoadScene(int level, bool isToAnimate);
    // The back action (the back key calls it once per press).
    void Back();

    // Opens the exit question: "YES" quits, "NO" only closes the dialog.
    static void OpenExitConfirmation();

private:
    Task Loading(int level);
    Task AfterLoad();

    TaskHandle afterLoad;
    TaskHandle fadeOut;
};
