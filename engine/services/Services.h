#pragma once
// The outside services the game reaches (ad network, consent, analytics, the web), filled in by
// the shell or a test; any of them may be absent. What the game did with them is tallied here for
// the report.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/ConsentService.h"
#include "engine/services/WebProbe.h"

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

struct Services {
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<WebProbe> web;
    // The internet check's address; empty: the game's own.
    std::string probeAddress;
    ServiceStats stats;
};
