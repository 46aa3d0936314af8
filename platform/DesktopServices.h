#pragma once
// Puts the desktop stand-ins of the phone's services into an engine: the local ad network and
// consent form, analytics to a JSON-lines file in the data folder, and the libcurl internet check.

#include <filesystem>
#include <string>

#include "platform/LocalAdNetwork.h"
#include "platform/LocalConsent.h"

class Engine;

struct DesktopServiceOptions {
    LocalAdNetwork::Mode ads = LocalAdNetwork::Mode::Ready;
    LocalConsent::Mode consent = LocalConsent::Mode::Ask;
    // Seconds until a video is loaded; headless runs use 0 so tests need not wait.
    float adLoadSeconds = LocalAdNetwork::WINDOWED_LOAD_SECONDS;
    // Where analytics.jsonl goes; empty: no analytics file.
    std::filesystem::path dataDir;
    // The internet check's address; empty: the game's own.
    std::string probeAddress;
};

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options);
