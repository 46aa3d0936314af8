#pragma once
// The outside services the game reaches (ad network, consent, analytics, the web), filled in by
// the shell or a test; any of them may be absent. What the game did with them is tallied here for
// the report.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Function.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/ConsentService.h"
#include "engine/services/GameService.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/WebProbe.h"

struct RgbPicture;

struct ServiceStats {
    // The ad network reported its start-up complete.
    bool adsStarted = false;
    // "accepted", "declined" or "error"; empty while unknown.
    std::string consent;
    // Rewarded videos opened, and rewards granted.
    int adsShown = 0;
    int adsRewarded = 0;
    // Every pause (true) and resume (false) passed to the ad network, in order.
    std::vector<bool> adPauses;
    // Analytics events by name.
    std::map<std::string, long long, std::less<>> analytics;
    // Internet checks made, and the last answer.
    int internetChecks = 0;
    bool lastInternetAnswer = false;
};

struct OutsideServices {
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<WebProbe> web;
    // The platform's game service, and the bridge to the phone's own classes (the game's plug-in).
    std::unique_ptr<GameService> game;
    std::unique_ptr<NativeBridge> native;
    // PNG bytes of a picture; empty when encoding fails.
    std::function<std::vector<uint8_t>(const RgbPicture&)> encodePng;
    // The internet check's address; empty: the game's own.
    std::string probeAddress;
    ServiceStats stats;
};
