/*
 * Turns a picture into text that a static Java method can take. A missing encoder and one that
 * returns no bytes end alike: a log line and no Java call.
 */
#include "game/services/ShareAPI.h"

#include <string>

#include "engine/base/Base64.h"
#include "engine/base/Debug.h"
#include "engine/core/World.h"
#include "engine/render/RgbPicture.h"
#include "engine/runtime/JavaClass.h"
#include "engine/services/Services.h"

namespace Services::API {
void ShareAPI::ShareImage(std::string_view title, std::string_view message, const RgbPicture& texture) {
    // The encoder may be unset, so it is tested before use.
    const auto& encode = World::Current().Get<OutsideServices>().encodePng;
    const std::vector<uint8_t> png = encode ? encode(texture) : std::vector<uint8_t>();
    if (png.empty()) {
        Debug::Log("Share: the picture could not be encoded; nothing shared");
        return;
    }
    const std::string base64 = Base64::Encode(png);
    JavaClass share(SHARE_CLASS);
    share.CallStatic("shareImage", {title, message, base64});
}
} // namespace Services::API
