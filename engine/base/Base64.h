#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks) between bytes and text. Pictures cross to
// the share sheet as Base64 text, and the desktop stand-in turns that text back into a file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    // The Base64 text of the bytes.
    static std::string Encode(std::span<const uint8_t> bytes);
    // Decodes padded Base64 text into out, skipping line breaks; false (out emptied) on any other malformed text.
    static bool Decode(std::string_view text, std::vector<uint8_t>& out);
};
