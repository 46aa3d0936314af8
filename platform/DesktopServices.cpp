/*
 * Fills the engine's service slots one by one from the options, each new object replacing what the
 * slot held. The clock lambdas hold the engine by reference and several services are built with
 * the engine or its dispatcher, so the engine must still exist whenever they use it.
 */
#include "platform/DesktopServices.h"

#include <memory>

#include "engine/render/RgbPicture.h"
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
#include "platform/LocalGameService.h"
#include "platform/Png.h"

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options) {
    OutsideServices& services = engine.Services();
    services.ads = std::make_unique<LocalAdNetwork>(engine, options.ads, options.adLoadSeconds);
    services.consent = std::make_unique<LocalConsent>(engine, options.consent);
    // Without a data folder the analytics slot stays as it was.
    if (!options.dataDir.empty())
        services.analytics =
            std::make_unique<JsonLinesAnalytics>(options.dataDir, "", [&engine] { return engine.Now(); });
    // The browser build has no libcurl: its check asks the browser instead.
    services.web = std::make_unique<InternetProbe>();
    services.probeAddress = options.probeAddress;

    auto now = [&engine] { return engine.Now(); };
    // Joining the file name to an empty folder would give a relative path in the working
    // directory, so the empty case is told apart first.
    const std::filesystem::path gameFile =
        options.dataDir.empty() ? std::filesystem::path(":memory:") : options.dataDir / LocalGameService::FILE_NAME;
    services.game = std::make_unique<LocalGameService>(gameFile, options.signInSucceeds, engine.Dispatch(), now);
    DesktopPlugin::Options plugin;
    plugin.permission = options.permission;
    // Left empty, sharesDir is what turns saving off.
    if (!options.dataDir.empty()) plugin.sharesDir = options.dataDir / DesktopPlugin::SHARES_FOLDER;
    plugin.setClipboard = options.setClipboard;
    plugin.now = now;
    services.native = std::make_unique<DesktopPlugin>(std::move(plugin), engine.Dispatch());
    services.encodePng = [](const RgbPicture& picture) { return Png::Encode(picture); };
}
