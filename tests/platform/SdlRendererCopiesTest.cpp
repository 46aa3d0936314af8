// A software window's drawing: upright quads go as rectangle copies, large scaled or tinted pictures from copies made
// at their drawn size. The frames must match the triangles' (headless) drawing of the same list, whether a copy is
// being made, reused or skipped, and a copy must follow its picture's new pixels and the item's new colour.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/RgbPicture.h"
#include "platform/FontFiles.h"
#include "platform/OffscreenTarget.h"
#include "platform/SdlRenderer.h"
#include "tests/support/DrawQuad.h"

namespace {
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

// A smooth picture, so that sampling it at slightly different points changes a pixel by little; alpha falls
// towards the right unless it is opaque.
Picture Gradient(int width, int height, bool isOpaque) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = picture.At(x, y);
            pixel[0] = static_cast<uint8_t>(255 * x / (width - 1));
            pixel[1] = static_cast<uint8_t>(255 * y / (height - 1));
            pixel[2] = 128;
            pixel[3] = static_cast<uint8_t>(isOpaque ? 255 : 255 - 127 * x / (width - 1));
        }
    }
    return picture;
}

// A channel differing by more than this is a pixel drawn differently, not the same one sampled a little apart.
constexpr int FAR_APART = 48;

struct Difference {
    double mean = 0;
    int largest = 0;
    // Pixels with a channel more than FAR_APART off.
    int farPixels = 0;
};

Difference Compare(const RgbPicture& a, const RgbPicture& b) {
    Difference difference;
    long long sum = 0;
    const std::size_t size = std::min(a.pixels.size(), b.pixels.size());
    for (std::size_t pixel = 0; pixel + RgbPicture::CHANNELS <= size; pixel += RgbPicture::CHANNELS) {
        int largest = 0;
        for (std::size_t i = pixel; i < pixel + RgbPicture::CHANNELS; ++i) {
            const int d = std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
            sum += d;
            largest = std::max(largest, d);
        }
        difference.largest = std::max(difference.largest, largest);
        difference.farPixels += largest > FAR_APART;
    }
    difference.mean = static_cast<double>(sum) / static_cast<double>(std::max<std::size_t>(size, 1));
    return difference;
}

class SdlRendererCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(FontFiles::FindDejaVu(fonts, error)) << error;
        list.clearColor = Color(0.2f, 0.3f, 0.4f);
    }
    std::unique_ptr<SdlRenderer> Make(OffscreenTarget& target, bool copiesRects) {
        auto renderer = std::make_unique<SdlRenderer>(target.GetRenderer(), pictures, fonts);
        renderer->SetPlayArea(PlayArea::Fit(WIDTH, HEIGHT));
        renderer->SetCopiesRects(copiesRects);
        return renderer;
    }
    static RgbPicture Draw(SdlRenderer& renderer, const DrawList& list) {
        renderer.Render(list);
        RgbPicture picture;
        EXPECT_TRUE(renderer.ReadPixels(0, 0, WIDTH, HEIGHT, picture));
        return picture;
    }
    // The pixel at x from the left, y up from the bottom.
    static const uint8_t* At(const RgbPicture& picture, int x, int y) { return picture.At(x, picture.height - 1 - y); }

    FontFiles fonts;
    Pictures pictures;
    DrawList list;
};
} // namespace

TEST_F(SdlRendererCopiesTest, RectangleCopiesDrawWhatTheTrianglesDrawWhileCopiesAreSkippedMadeAndReused) {
    const int sky = pictures.Add("sky", Gradient(36, 64, true));
    const int glass = pictures.Add("glass", Gradient(40, 40, false));
    const int badge = pictures.Add("badge", Gradient(24, 24, false));
    DrawItem card = Quad(40, 380, 320, 560, Color(1, 1, 1, 0.9f));
    card.cornerRadius = 24;
    DrawItem turned = Quad(0, 0, 0, 0, Color(1, 0.5f, 0.2f), badge);
    turned.corners[0] = {180, 60};
    turned.corners[1] = {240, 120};
    turned.corners[2] = {180, 180};
    turned.corners[3] = {120, 120};
    list.items = {
        Quad(-40, -30, 400, 670, Color::White(), sky),               // opaque, scaled past the edges: a plain copy
        Quad(20, 100, 340, 420, Color(1, 0.8f, 0.6f, 0.75f), glass), // scaled, tinted and blended
        card,                                                        // nine cells of a rounded rectangle
        Quad(60, 200, 300, 260, Color(0, 0, 0, 0.3f)),               // an untextured shade
        Quad(100, 440, 124, 464, Color::White(), badge),             // small and unscaled: drawn as it is
        turned,                                                      // turned: still triangles
    };
    OffscreenTarget triangleTarget(WIDTH, HEIGHT), copyTarget(WIDTH, HEIGHT);
    const auto triangles = Make(triangleTarget, false);
    const auto copies = Make(copyTarget, true);
    const RgbPicture expected = Draw(*triangles, list);
    // First frame: drawn straight from the pictures; second: the large ones' copies made; third: reused.
    const RgbPicture first = Draw(*copies, list), second = Draw(*copies, list), third = Draw(*copies, list);
    for (const RgbPicture* frame : {&first, &second, &third}) {
        const Difference difference = Compare(expected, *frame);
        EXPECT_LT(difference.mean, 1.5) << "frame " << (frame - &first) + 1;
        // Linear filtering against the triangles' nearest texel moves the rounded corners' soft edge by a pixel; a
        // missing, misplaced or wrongly tinted item differs in thousands.
        EXPECT_LT(difference.farPixels, 200) << "frame " << (frame - &first) + 1;
    }
    EXPECT_EQ(Compare(second, third).largest, 0) << "a reused copy draws the frame it was made for";
}

TEST_F(SdlRendererCopiesTest, ACopyFollowsItsPictureAndTheItemsColour) {
    Picture red(30, 40);
    red.Fill(Color(1, 0, 0));
    const int id = pictures.Add("swatch", red);
    list.items = {Quad(0, 0, WIDTH, HEIGHT, Color::White(), id)};
    OffscreenTarget target(WIDTH, HEIGHT);
    const auto renderer = Make(target, true);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(At(Draw(*renderer, list), 180, 320)[0], 255) << frame;
    Picture green(30, 40);
    green.Fill(Color(0, 1, 0));
    EXPECT_EQ(pictures.Add("swatch", green), id);
    for (int frame = 0; frame < 3; ++frame) {
        const RgbPicture shown = Draw(*renderer, list);
        EXPECT_EQ(At(shown, 180, 320)[0], 0) << "a new version's pixels, frame " << frame;
        EXPECT_EQ(At(shown, 180, 320)[1], 255) << frame;
    }
    // A colour that changes every frame (a fade) is drawn as it is each frame, never from the last frame's copy.
    for (int frame = 0; frame < 4; ++frame) {
        const float level = 0.9f - 0.2f * static_cast<float>(frame);
        list.items[0].color = Color(level, level, level);
        EXPECT_NEAR(At(Draw(*renderer, list), 180, 320)[1], 255 * level, 2) << frame;
    }
    // A colour that stays is drawn from a copy tinted once.
    list.items[0].color = Color(0.5f, 0.5f, 0.5f);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_NEAR(At(Draw(*renderer, list), 180, 320)[1], 128, 2) << frame;
}

TEST_F(SdlRendererCopiesTest, ACopyPreparedAheadIsTheFirstFramesUnlessItsPictureChangedSince) {
    const int sky = pictures.Add("sky", Gradient(36, 64, true));
    list.items = {Quad(0, 0, WIDTH, HEIGHT, Color::White(), sky)};
    std::vector<SdlScaledCopies::Prepared> copies = SdlRenderer::PrepareCopies(list, pictures, HEIGHT);
    ASSERT_EQ(copies.size(), 1u);
    const std::vector<uint32_t> prepared = copies[0].pixels;
    OffscreenTarget target(WIDTH, HEIGHT);
    const auto renderer = Make(target, true);
    renderer->AdoptPreparedCopies(std::move(copies));
    // The opaque copy lands unblended: the frame is the prepared pixels exactly.
    const RgbPicture first = Draw(*renderer, list);
    int mismatches = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const uint32_t argb = prepared[static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)];
            const uint8_t* pixel = first.At(x, y);
            mismatches +=
                pixel[0] != ((argb >> 16) & 0xFF) || pixel[1] != ((argb >> 8) & 0xFF) || pixel[2] != (argb & 0xFF);
        }
    }
    EXPECT_EQ(mismatches, 0);

    std::vector<SdlScaledCopies::Prepared> stale = SdlRenderer::PrepareCopies(list, pictures, HEIGHT);
    Picture red(36, 64);
    red.Fill(Color(1, 0, 0));
    EXPECT_EQ(pictures.Add("sky", red), sky);
    OffscreenTarget otherTarget(WIDTH, HEIGHT);
    const auto other = Make(otherTarget, true);
    other->AdoptPreparedCopies(std::move(stale));
    const RgbPicture shown = Draw(*other, list);
    EXPECT_EQ(At(shown, 180, 320)[0], 255);
    EXPECT_EQ(At(shown, 180, 320)[1], 0) << "not the gradient the stale copy was drawn from";
}

TEST_F(SdlRendererCopiesTest, QuadsThatMeetAtAFractionOfAPixelLeaveNoGap) {
    list.clearColor = Color(0, 0, 1);
    Picture white(8, 8);
    white.Fill(Color::White());
    const int id = pictures.Add("white", white);
    DrawItem card = Quad(20.4f, 300.3f, 339.7f, 420.6f, Color(1, 0, 0));
    card.cornerRadius = 16.6f;
    list.items = {
        Quad(10.6f, 100, 27.1f, 120, Color(1, 0, 0)),
        Quad(27.1f, 100, 47.8f, 120, Color(1, 0, 0)),
        Quad(60.3f, 100, 80.55f, 120, Color(1, 0, 0), id),
        Quad(80.55f, 100, 101.2f, 120, Color(1, 0, 0), id),
        card,
    };
    OffscreenTarget target(WIDTH, HEIGHT);
    const auto renderer = Make(target, true);
    const RgbPicture frame = Draw(*renderer, list);
    auto isRed = [&](int x, int y) { return At(frame, x, y)[0] > 200 && At(frame, x, y)[2] < 60; };
    for (int x = 12; x <= 46; ++x)
        EXPECT_TRUE(isRed(x, 110)) << "untextured, column " << x;
    for (int x = 62; x <= 100; ++x)
        EXPECT_TRUE(isRed(x, 110)) << "textured, column " << x;
    for (int x = 22; x <= 338; ++x)
        EXPECT_TRUE(isRed(x, 360)) << "rounded rectangle, column " << x;
    for (int y = 302; y <= 419; ++y)
        EXPECT_TRUE(isRed(180, y)) << "rounded rectangle, row " << y;
}

TEST_F(SdlRendererCopiesTest, AFadingScaledPictureIsTintedAsTheTrianglesTintItEveryFrame) {
    const int sky = pictures.Add("sky", Gradient(36, 64, true));
    const int glass = pictures.Add("glass", Gradient(40, 40, false));
    OffscreenTarget triangleTarget(WIDTH, HEIGHT), copyTarget(WIDTH, HEIGHT);
    const auto triangles = Make(triangleTarget, false);
    const auto copies = Make(copyTarget, true);
    // An opaque picture fading in over the whole area in a colour of its own (its alpha alone changes: a copy tinted
    // once), a blended one fading out over it while its colour changes too (an untinted copy): from the second frame
    // on both are drawn from copies tinted as they are drawn.
    for (int frame = 0; frame < 6; ++frame) {
        const float t = static_cast<float>(frame) / 5.0f;
        list.items = {
            Quad(0, 0, WIDTH, HEIGHT, Color(0.9f, 0.6f, 0.3f, 0.1f + 0.15f * t), sky),
            Quad(20, 100, 340, 420, Color(1, 0.8f - 0.3f * t, 0.3f + 0.5f * t, 1 - 0.15f * t), glass),
        };
        const Difference difference = Compare(Draw(*triangles, list), Draw(*copies, list));
        EXPECT_LT(difference.mean, 1.5) << "frame " << frame;
        EXPECT_LT(difference.farPixels, 200) << "frame " << frame;
    }
}
