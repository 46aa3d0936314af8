#include "platform/DesktopServices.h"

#include "engine/Engine.h"
#include "engine/RgbPicture.h"
#include "platform/LocalGameService.h"
#include "platform/Png.h"

void DesktopServices::Attach(Engine& engine, const std::filesystem::path& dataDir, DesktopServiceOptions options) {
    auto now = [&engine] { return engine.Now(); };
    engine.SetGameService(std::make_unique<LocalGameService>(dataDir / LocalGameService::FILE_NAME,
                                                             options.signInSucceeds, engine.Dispatch(), now));
    DesktopPlugin::Options plugin;
    plugin.permission = options.permission;
    plugin.sharesDir = dataDir / SHARES_FOLDER;
    plugin.setClipboard = std::move(options.setClipboard);
    plugin.now = now;
    engine.SetNativeBridge(std::make_unique<DesktopPlugin>(std::move(plugin), engine.Dispatch()));
    engine.encodePng = [](const RgbPicture& picture) { return Png::Encode(picture); };
}
