#include "platform/DesktopServices.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#include "platform/JsonLinesAnalytics.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserWebProbe.h"
using InternetProbe = BrowserWebProbe;
#else
#include "platform/CurlWebProbe.h"
using InternetProbe = CurlWebProbe;
#endif

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options) {
    Services& services = engine.GetServices();
    services.ads = std::make_unique<LocalAdNetwork>(engine, options.ads, options.adLoadSeconds);
    services.consent = std::make_unique<LocalConsent>(engine, options.consent);
    if (!options.dataDir.empty())
        services.analytics =
            std::make_unique<JsonLinesAnalytics>(options.dataDir, "", [&engine] { return engine.Now(); });
    // The browser build has no libcurl: its check asks the browser instead.
    services.web = std::make_unique<InternetProbe>();
    services.probeAddress = options.probeAddress;
}
