#pragma once
// PNG encoding and decoding through libpng, in memory and to files. Screenshots and shared pictures leave the
// game this way; tests read them back. Every failure returns empty or false with one log line, never a crash.

#include "engine/render/Picture.h"
#include "engine/render/RgbPicture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

class Png {
public:
    // The PNG bytes of an RGBA picture (alpha kept); empty if the picture is invalid or encoding fails.
    static std::vector<uint8_t> Encode(const Picture& picture);
    // The PNG bytes of an RGB picture; empty if the picture is invalid or encoding fails.
    static std::vector<uint8_t> Encode(const RgbPicture& picture);

    // Decodes PNG bytes of any colour type into RGBA (opaque where the file has no alpha); false on bad data.
    static bool Decode(std::span<const uint8_t> bytes, Picture& out);
    // Decodes PNG bytes of any colour type into RGB, laying any alpha over black; false on bad data.
    static bool Decode(std::span<const uint8_t> bytes, RgbPicture& out);

    // Encodes the picture and writes it to the file, replacing it; false if either step fails.
    static bool WriteFile(const std::filesystem::path& path, const Picture& picture);
    // Encodes the picture and writes it to the file, replacing it; false if either step fails.
    static bool WriteFile(const std::filesystem::path& path, const RgbPicture& picture);
    // Reads and decodes a PNG file into RGBA; false if it cannot be read or is not a PNG.
    static bool ReadFile(const std::filesystem::path& path, Picture& out);
    // Reads and decodes a PNG file into RGB; false if it cannot be read or is not a PNG.
    static bool ReadFile(const std::filesystem::path& path, RgbPicture& out);
};
