/*
 * Converts bytes to Base64 text and back, three bytes to four symbols of six bits each. Both
 * directions rest on one alphabet: encoding indexes it directly, while decoding looks symbols up
 * in a reverse table built from it at compile time. A text decodes as a whole or is refused with
 * no output left.
 */
#include "engine/base/Base64.h"

#include <array>

namespace {
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t INVALID = -1;

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    table.fill(INVALID);
    for (int i = 0; i < 64; ++i)
        table[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> REVERSE = MakeReverse();
} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Each started group of three bytes takes four characters, so 4 bytes reserve (4 + 2) / 3 * 4
    // = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += ALPHABET[(group >> 6) & 63];
        text += ALPHABET[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte 0x4D becomes "TQ==".
        const uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += rest == 2 ? ALPHABET[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& out) {
    // Cleared first, so that the early return on a bad length also leaves it empty.
    out.clear();
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text)
        if (c != '\n' && c != '\r') symbols += c;
    if (symbols.size() % 4 != 0) return false;
    out.reserve(symbols.size() / 4 * 3);
    for (size_t i = 0; i < symbols.size(); i += 4) {
        const bool isLast = i + 4 == symbols.size();
        // Only the last group may be padded, and only as "xx==" or "xxx=".
        const int padding = isLast ? (symbols[i + 3] == '=') + (symbols[i + 2] == '=') : 0;
        if (padding == 1 && symbols[i + 2] == '=') {
            out.clear();
            return false;
        }
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            // Padded places give zero bits without a lookup; a '=' anywhere else is not in the
            // alphabet, so it maps to INVALID.
            const int value = k >= 4 - padding ? 0 : REVERSE[static_cast<uint8_t>(symbols[i + k])];
            if (value == INVALID) {
                out.clear();
                return false;
            }
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return true;
}
