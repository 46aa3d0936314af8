#pragma once
// One frame's drawing, in order, in pixels of the play area (origin bottom-left, y up). The
// engine builds it; the shell's backend (a Renderer) draws it.

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Object.h"
#include "engine/render/Pictures.h"

struct TextStyle;

struct DrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    // Corners in order: bottom-left, bottom-right, top-right, top-left.
    Vector2 corners[4];
    int picture = Pictures::NONE;
    Color color;
    // Rounded corners of a plain-colour quad, in pixels.
    float cornerRadius = 0;
    const TextStyle* text = nullptr;
    // Which element the text belongs to (its handle), so backends can keep its glyphs between frames.
    uint64_t textKey = 0;

    // The key of a text element: its handle, unique while it lives.
    static uint64_t KeyOf(const Object& element) {
        return (static_cast<uint64_t>(element.HandleIndex()) << 32) | element.HandleGeneration();
    }
    // Pixels per canvas unit, for text sizes.
    float scale = 1;
    // Covers what is under it instead of blending (a sprite whose material does not blend).
    bool isOpaque = false;
};

struct DrawList {
    Color clearColor = Color::Black();
    std::vector<DrawItem> items;
};
