#include "content/art/RunArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Art.h"
#include "engine/render/Picture.h"
#include "engine/render/Pictures.h"

namespace RunArt {
namespace {
// Stretched over the whole canvas; a smooth ramp needs few pixels.
constexpr int VIGNETTE_WIDTH = 180;
constexpr int VIGNETTE_HEIGHT = 320;
// The clear middle reaches this far (as a fraction of the half-size, measured on the ellipse) and the tint is full
// at the corners.
constexpr float CLEAR_RADIUS = 0.55f;
constexpr float FULL_RADIUS = 1.25f;

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// White with an alpha that rises from the middle outwards; the tint's colour and alpha multiply it.
Picture DrawVignette() {
    Picture vignette(VIGNETTE_WIDTH, VIGNETTE_HEIGHT);
    for (int y = 0; y < VIGNETTE_HEIGHT; ++y) {
        for (int x = 0; x < VIGNETTE_WIDTH; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / VIGNETTE_WIDTH * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / VIGNETTE_HEIGHT * 2 - 1;
            const float alpha = SmoothStep(CLEAR_RADIUS, FULL_RADIUS, std::sqrt(dx * dx + dy * dy));
            uint8_t* pixel = vignette.At(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return vignette;
}

// A four-pointed glint with a soft ring, white so the coin's or the pickup's colour can tint it.
Picture DrawSparkle() {
    constexpr int SIZE = 128;
    constexpr float MIDDLE = SIZE / 2.0f;
    Picture sparkle(SIZE, SIZE);
    Art::StrokeArc(sparkle, {MIDDLE, MIDDLE}, 52, 5, 0, 360, Color::FromHex(0xFFFFFF, 0.85f));
    Art::FillRadialGradient(sparkle, {MIDDLE, MIDDLE}, 30, Color::FromHex(0xFFFFFF, 0.9f), Color::FromHex(0xFFFFFF, 0));
    for (const auto& [from, to] : {std::pair{glm::vec2{MIDDLE, 10}, glm::vec2{MIDDLE, SIZE - 10.0f}},
                                   std::pair{glm::vec2{10, MIDDLE}, glm::vec2{SIZE - 10.0f, MIDDLE}}})
        Art::FillCapsule(sparkle, from, to, 3.5f, Color::FromHex(0xFFFFFF, 0.95f));
    for (const glm::vec2 at : {glm::vec2{30, 30}, glm::vec2{98, 30}, glm::vec2{30, 98}, glm::vec2{98, 98}})
        Art::FillCircle(sparkle, at, 5, Color::White());
    return sparkle;
}

// A jagged crack from the middle outwards, drawn over the shield's bubble once per absorbed hit (each turned).
Picture DrawCrack() {
    constexpr int SIZE = 128;
    Picture crack(SIZE, SIZE);
    const Color line = Color::FromHex(0xFFFFFF, 0.95f);
    const glm::vec2 points[] = {{64, 64}, {80, 52}, {86, 34}, {102, 24}, {112, 10}};
    for (size_t i = 0; i + 1 < std::size(points); ++i)
        Art::FillCapsule(crack, points[i], points[i + 1], 3.0f - 0.4f * static_cast<float>(i), line);
    Art::FillCapsule(crack, {86, 34}, {74, 18}, 2, line);
    Art::FillCapsule(crack, {80, 52}, {100, 58}, 2, line);
    return crack;
}

void AddOnce(Pictures& pictures, std::string_view name, Picture (*draw)()) {
    if (pictures.Find(name) == Pictures::NONE) pictures.Add(std::string(name), draw);
}
} // namespace

void Generate(Pictures& pictures) {
    AddOnce(pictures, VIGNETTE, DrawVignette);
    AddOnce(pictures, SPARKLE, DrawSparkle);
    AddOnce(pictures, CRACK, DrawCrack);
}
} // namespace RunArt
