#include "game/toolkit/CNetwork.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"

bool CNetwork::HasInternet() {
    if (!Engine::HasCurrent()) return false;
    OutsideServices& services = Engine::Current().GetServices();
    const std::string_view address = services.probeAddress.empty() ? PROBE_ADDRESS : services.probeAddress;
    const bool isOnline = services.web && services.web->CanOpen(address);
    services.stats.internetChecks++;
    services.stats.lastInternetAnswer = isOnline;
    return isOnline;
}
