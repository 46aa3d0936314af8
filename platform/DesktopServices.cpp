#include "platform/DesktopServices.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "platform/CurlWebProbe.h"
#include "platform/JsonLinesAnalytics.h"

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options) {
    Services& services = engine.GetServices();
    services.ads = std::make_unique<LocalAdNetwork>(engine, options.ads, options.adLoadSeconds);
    services.consent = std::make_unique<LocalConsent>(engine, options.consent);
    if (!options.dataDir.empty())
        services.analytics =
            std::make_unique<JsonLinesAnalytics>(options.dataDir, "", [&engine] { return engine.Now(); });
    services.web = std::make_unique<CurlWebProbe>();
    services.probeAddress = options.probeAddress;
}
