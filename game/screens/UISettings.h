#pragma once
// The settings panel: its page zooms in over a dimming backdrop each time the panel becomes
// active, and zooms out while the backdrop clears when it closes.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;
class Image;

class UISettings : public Behaviour {
public:
    Ref<Image> settingBG;
    Ref<GameObject> settingPage;

    void OnEnable() override;

    // Handler of the panel's close button: starts the closing task.
    void Close();
    // Zooms the page out and clears the backdrop, then deactivates the panel.
    Task Closing();
};
