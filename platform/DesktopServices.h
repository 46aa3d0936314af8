#pragma once
// Puts the desktop stand-ins of the phone's services into an engine: the local ad network and
// consent form, analytics to a JSON-lines file in the data folder, the libcurl internet check, the
// local game service, the game's plug-in (permissions and the share sheet) and PNG encoding.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/DesktopPlugin.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalConsent.h"

class Engine;

struct DesktopServiceOptions {
    LocalAdNetwork::Mode ads = LocalAdNetwork::Mode::Ready;
    LocalConsent::Mode consent = LocalConsent::Mode::Ask;
    // Seconds until a video is loaded; headless runs use 0 so tests need not wait.
    float adLoadSeconds = LocalAdNetwork::WINDOWED_LOAD_SECONDS;
    // Where analytics.jsonl, the game service's file and shared pictures go; empty: no analytics file,
    // the game service in memory, no shares saved.
    std::filesystem::path dataDir;
    // The internet check's address; empty: the game's own.
    std::string probeAddress;
    // The local game service's sign-in answer and the plug-in's permission answer.
    bool signInSucceeds = true;
    DesktopPlugin::Permission permission = DesktopPlugin::Permission::Granted;
    // Puts the share sheet's text on the clipboard; none in headless runs.
    std::function<void(const std::string&)> setClipboard;
};

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options);
