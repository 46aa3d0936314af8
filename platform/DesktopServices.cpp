#include "platform/DesktopServices.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#ifndef __EMSCRIPTEN__
#include "platform/CurlWebProbe.h"
#endif
#include "platform/JsonLinesAnalytics.h"

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options) {
    Services& services = engine.GetServices();
    services.ads = std::make_unique<LocalAdNetwork>(engine, options.ads, options.adLoadSeconds);
    services.consent = std::make_unique<LocalConsent>(engine, options.consent);
    if (!options.dataDir.empty())
        services.analytics =
            std::make_unique<JsonLinesAnalytics>(options.dataDir, "", [&engine] { return engine.Now(); });
#ifndef __EMSCRIPTEN__
    // The browser has no libcurl; without a probe the internet check answers false.
    services.web = std::make_unique<CurlWebProbe>();
#endif
    services.probeAddress = options.probeAddress;
}
