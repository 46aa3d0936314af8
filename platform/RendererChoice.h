#pragma once
// Which of SDL's renderers the window asks for. This 2D game draws little; where OpenGL would run on the CPU
// anyway (no GPU: Mesa's llvmpipe), SDL's own software renderer draws the same frames with far less memory
// (llvmpipe maps LLVM and starts a thread a core) and no shader compile before the first frame. The choice is made
// from what the system shows without loading any GL driver: the kernel's render nodes and Mesa's overrides.

#include <string>
#include <vector>

enum class RendererRequest { Auto, Gpu, Software };

// What the choice reads, gathered by ReadGraphicsFacts (the tests build their own).
struct GraphicsFacts {
    // Only Linux is read; elsewhere OpenGL or Direct3D run on a GPU as a rule.
    bool isLinux = false;
    // The user's own pick, SDL_RENDER_DRIVER; it wins over everything else.
    std::string sdlRenderDriver;
    // Mesa's switches for drawing in software.
    std::string libglAlwaysSoftware;
    std::string galliumDriver;
    // The kernel drivers behind /dev/dri/renderD*, one entry a node (empty when the driver is unknown).
    std::vector<std::string> renderNodeDrivers;
    // /dev/nvidiactl: NVIDIA's own driver, which may run without a render node.
    bool hasNvidiaDevice = false;
};

struct RendererDecision {
    // Ask SDL for its software renderer (else accelerated first, software as the fallback).
    bool isSoftware = false;
    // SDL_RENDER_DRIVER is set: SDL picks, and the window only reads what it picked.
    bool isLeftToSdl = false;
    // Why, in a few words for the log and the report.
    std::string reason;
};

class RendererChoice {
public:
    static RendererDecision Decide(RendererRequest request, const GraphicsFacts& facts);
    // Reads the facts of this process's system: a directory listing, a few links in /sys and the environment.
    static GraphicsFacts ReadGraphicsFacts();
    // "auto", "gpu" or "software".
    static const char* Name(RendererRequest request);
};
