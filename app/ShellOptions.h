#pragma once
// What the command line asked the shell to do.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/LocalAdNetwork.h"
#include "platform/LocalConsent.h"

#include "platform/DesktopPlugin.h"
#include "platform/RendererChoice.h"

// The largest frame number of --frames and of script lines: about 580 years of play at 60 frames a
// second, and far from overflowing when a frame is added to.
constexpr long long MAX_FRAMES = 1LL << 40;

struct ShellOptions {
    int windowWidth = 540;
    int windowHeight = 960;
    // --window was given (otherwise the last size is used).
    bool hasWindowSize = false;
    // --write-icon: draw the icon at this size into this PNG file and exit.
    int iconSize = 0;
    std::filesystem::path iconFile;
    bool isFullscreen = false;
    bool isHeadless = false;
    // The window's renderer: auto picks SDL's software renderer where OpenGL would run on the CPU.
    RendererRequest renderer = RendererRequest::Auto;
    // Frames to run; none: until the window closes or the game quits (headless: see Shell).
    std::optional<long long> frames;
    // The fixed frame time of headless runs, in seconds.
    float frameTime = 1.0f / 60.0f;
    std::optional<uint32_t> seed;
    std::filesystem::path dataDir;
    // The cache of generated pictures and sounds: empty for the default folder (see CacheFolder).
    std::filesystem::path cacheDir;
    bool isCacheOff = false;
    std::filesystem::path script;
    std::filesystem::path screenshot;
    std::filesystem::path font;
    bool hasReport = false;
    bool isAutoplay = false;
    // Runs the bot starts before it leaves the menus alone; 0 plays on for ever.
    int autoplayRuns = 0;
    bool isDemo = false;
    // The desktop stand-ins of the phone's services.
    LocalAdNetwork::Mode ads = LocalAdNetwork::Mode::Ready;
    LocalConsent::Mode consent = LocalConsent::Mode::Ask;
    std::string probeUrl;
    // The local game service's sign-in answer, and the plug-in stand-in's permission answer.
    bool signInSucceeds = true;
    DesktopPlugin::Permission permission = DesktopPlugin::Permission::Granted;
};
