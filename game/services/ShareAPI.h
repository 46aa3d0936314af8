#pragma once
// Hands a picture to the phone's share sheet through the game's plug-in: PNG, then Base64 text.

#include <string_view>

struct RgbPicture;

namespace Services::API {
class ShareAPI {
public:
    static constexpr const char* SHARE_CLASS = "tavirune.nativeactivity.NativeShare";

    // Encodes the picture and calls the plug-in's shareImage(title, message, Base64 PNG).
    static void ShareImage(std::string_view title, std::string_view message, const RgbPicture& texture);
};
} // namespace Services::API
