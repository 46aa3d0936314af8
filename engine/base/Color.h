#pragma once
// A colour with straight (non-premultiplied) alpha, each component in 0..1. Sprites, interface images and the
// generated art all speak this one type. Components may be stored outside 0..1; they saturate when drawn.

#include <cstdint>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Opaque white.
    constexpr Color() = default;
    // The colour from its components, opaque unless alpha is given.
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    // Interpolates every component, alpha included: t = 0 gives from, t = 1 gives to.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // The colour written as 0xRRGGBB, with the given alpha.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    // This colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
};
