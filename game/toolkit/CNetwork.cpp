/*
 * Asks the registered web probe whether an address opens and notes each attempt and its answer in
 * the shared service statistics; with no current world it answers false and records nothing.
 */
#include "game/toolkit/CNetwork.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"

bool CNetwork::HasInternet() {
    if (!World::HasCurrent()) return false;
    OutsideServices& services = World::Current().Get<OutsideServices>();
    const std::string_view address = services.probeAddress.empty() ? PROBE_ADDRESS : services.probeAddress;
    const bool isOnline = services.web && services.web->CanOpen(address);
    services.stats.internetChecks++;
    services.stats.lastInternetAnswer = isOnline;
    return isOnline;
}
