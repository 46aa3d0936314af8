/*
 * Draws every icon of the Icons::All() table into small pictures and judges the result by its
 * pixels, mostly by alpha. The loops take the icons from the table, so a new entry is tested
 * without a change here. Each check starts from a fresh picture, which must begin fully
 * transparent for the stray and empty-rect checks to mean anything.
 */
#include "content/art/Icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
const Color RED = Color::FromHex(0xFF0000);
const Color BLUE = Color::FromHex(0x0000FF);

int AlphaAt(const Picture& picture, int x, int y) {
    return picture.At(x, y)[3];
}

bool HasPartialAlpha(const Picture& picture) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (AlphaAt(picture, x, y) > 0 && AlphaAt(picture, x, y) < 255) return true;
    return false;
}
} // namespace

TEST(IconsTest, EveryIconDrawsInsideItsRectAndNothingOutside) {
    const auto icons = Icons::All();
    ASSERT_GE(icons.size(), 28u);
    // A square, a wide rect and one with fractional edges, all well inside the 112x112 picture so
    // that strays have room to show.
    const Art::Rect rects[] = {{16, 16, 64, 64}, {10, 30, 90, 40}, {20.5f, 18.25f, 47.5f, 61.5f}};
    for (const auto& icon : icons) {
        for (const Art::Rect& rect : rects) {
            Picture picture(112, 112);
            icon.draw(picture, rect, RED);
            double inside = 0;
            int strays = 0;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const int alpha = AlphaAt(picture, x, y);
                    const float px = static_cast<float>(x), py = static_cast<float>(y);
                    // Pixel x covers x to x + 1 and counts as inside if it overlaps the rect at
                    // all. With the left edge at 20.5, pixel 20 is inside and 19 is not; the right
                    // edge is 68, so 67 is the last one inside.
                    const bool isInRect =
                        px + 1 > rect.x && px < rect.x + rect.width && py + 1 > rect.y && py < rect.y + rect.height;
                    if (isInRect)
                        inside += alpha / 255.0;
                    else if (alpha > 0)
                        ++strays;
                }
            }
            // The shorter side sets the minimum, so an icon may stay square in a wide rect: for
            // 90x40 it must cover more than 0.08 * 40 * 40 = 128 pixels' worth.
            const float side = std::min(rect.width, rect.height);
            EXPECT_GT(inside, 0.08 * side * side) << icon.name << " draws too little";
            EXPECT_EQ(strays, 0) << icon.name << " draws outside its rect";
            EXPECT_TRUE(HasPartialAlpha(picture)) << icon.name << " has anti-aliased edges";
        }
    }
}

TEST(IconsTest, IconsAreDistinctAndNamedOnce) {
    const auto icons = Icons::All();
    std::vector<std::vector<uint8_t>> seen;
    for (size_t i = 0; i < icons.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(std::string(icons[i].name), icons[j].name);
        // Rect and colour are the same for all icons, so pixels can differ only by shape.
        Picture picture(48, 48);
        icons[i].draw(picture, {0, 0, 48, 48}, RED);
        for (size_t j = 0; j < seen.size(); ++j)
            EXPECT_NE(picture.pixels, seen[j]) << icons[i].name << " looks like " << icons[j].name;
        seen.push_back(picture.pixels);
    }
}

TEST(IconsTest, IconsClipToThePictureAndIgnoreEmptyRects) {
    for (const auto& icon : Icons::All()) {
        Picture clipped(32, 32);
        // The first rect leaves only the icon's lower right part in the picture, the second only
        // its upper left.
        icon.draw(clipped, {-20, -20, 40, 40}, RED);
        icon.draw(clipped, {20, 20, 40, 40}, RED);
        EXPECT_TRUE(std::any_of(clipped.pixels.begin(), clipped.pixels.end(), [](uint8_t b) { return b != 0; }))
            << icon.name << " drew nothing of the part inside the picture";

        Picture empty(32, 32);
        icon.draw(empty, {5, 5, 0, 10}, BLUE);
        icon.draw(empty, {5, 5, 10, 0}, BLUE);
        icon.draw(empty, {5, 5, -10, -10}, BLUE);
        EXPECT_EQ(empty.pixels, std::vector<uint8_t>(empty.pixels.size(), 0))
            << icon.name << " drew into an empty rect";
    }
}

TEST(IconsTest, CoinIsShadedFromItsBaseColour) {
    Picture picture(100, 100);
    const Color gold = Color::FromHex(0xFFC83D);
    Icons::Coin(picture, {0, 0, 100, 100}, gold);
    // Both samples lie on the vertical centre line, 43 and 34 pixels below the middle. The face
    // should keep the base colour, whose red and green are 255 and 200.
    const uint8_t* rim = picture.At(50, 93);
    const uint8_t* face = picture.At(50, 84);
    EXPECT_EQ(rim[3], 255);
    EXPECT_EQ(face[3], 255);
    EXPECT_LT(rim[0] + rim[1] + rim[2], face[0] + face[1] + face[2]) << "the rim is darker than the face";
    EXPECT_NEAR(face[0], 255, 2);
    EXPECT_NEAR(face[1], 200, 2);
}
