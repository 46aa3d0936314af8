#pragma once
// Puts the desktop stand-ins for the phone's services into an engine: the local game service, the plug-in's
// desktop side and PNG encoding. The shell calls this once per engine; tests call it on theirs.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/DesktopPlugin.h"

class Engine;

struct DesktopServiceOptions {
    bool signInSucceeds = true;
    DesktopPlugin::Permission permission = DesktopPlugin::Permission::Granted;
    // Puts text on the clipboard; none in headless runs.
    std::function<void(const std::string&)> setClipboard;
};

class DesktopServices {
public:
    // The folder of shared pictures inside the data folder.
    static constexpr const char* SHARES_FOLDER = "shares";

    static void Attach(Engine& engine, const std::filesystem::path& dataDir, DesktopServiceOptions options);
};
