#pragma once
// The root of an interface tree: a reference resolution scaled to the play area.

#include "engine/core/Component.h"

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 720;
    static constexpr float REFERENCE_HEIGHT = 1280;
    int sortingOrder = 0;

protected:
    // Registers with the world's interface system, so canvases are found without a scan.
    void OnAttach(World& world) override;
    void OnDetach(World& world) override;
};
