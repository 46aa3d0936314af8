#pragma once
// A small scene made with the engine alone, to see and test the shell without the game: sprites turning in a ring,
// a rounded button that counts its taps (counter "demoClicks"), a few texts. The back key quits.

class Engine;

class DemoScene {
public:
    // The interface object a script can tap.
    static constexpr const char* BUTTON_NAME = "DemoButton";
    // The sky behind everything, as 0xRRGGBB: what a capture shows where nothing else is drawn.
    static constexpr unsigned SKY_RGB = 0x2B6CB0;

    // Generates the demo's pictures, registers the demo as scene 0 and loads it.
    static void Start(Engine& engine);
};
