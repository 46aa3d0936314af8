// The SDL renderer drawing draw lists into an offscreen software target and reading them back: colours land where
// the list says (y up, letterboxed), alpha saturates, pictures re-upload on a new version, rounded corners are cut,
// text is drawn, aligned, and rebuilt only when it changes.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/RgbPicture.h"
#include "engine/ui/Text.h"
#include "platform/FontFiles.h"
#include "platform/OffscreenTarget.h"
#include "platform/SdlRenderer.h"
#include "tests/support/DrawQuad.h"

namespace {
constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;
const Color BLUE{0, 0, 1};
const Color RED{1, 0, 0};
const Color GREEN{0, 1, 0};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A white quad that draws the text.
DrawItem TextQuad(const Text& text, float x0, float y0, float x1, float y1) {
    DrawItem item = Quad(x0, y0, x1, y1, Color::White());
    item.kind = DrawItem::Kind::Text;
    item.text = &text;
    item.textKey = DrawItem::KeyOf(text);
    return item;
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(FontFiles::FindDejaVu(fonts, error)) << error;
        Start(WIDTH, HEIGHT);
        list.clearColor = BLUE;
    }
    void Start(int targetWidth, int targetHeight) {
        renderer.reset();
        target = std::make_unique<OffscreenTarget>(targetWidth, targetHeight);
        renderer = std::make_unique<SdlRenderer>(target->GetRenderer(), pictures, fonts);
        renderer->SetPlayArea(PlayArea::Fit(targetWidth, targetHeight));
    }
    // Draws the list and reads the whole play area back (rows from the top).
    RgbPicture Draw() {
        renderer->Render(list);
        RgbPicture picture;
        const PlayArea& area = renderer->GetPlayArea();
        EXPECT_TRUE(renderer->ReadPixels(0, 0, area.width, area.height, picture));
        return picture;
    }
    // A pixel of the play area in its own coordinates: x from the left, y up from the bottom.
    static Rgb At(const RgbPicture& picture, int x, int y) {
        const uint8_t* p = picture.At(x, picture.height - 1 - y);
        return {p[0], p[1], p[2]};
    }
    // Columns of the play area holding text-coloured (bright) pixels, as [first, last]; {-1, -1} if none.
    static std::pair<int, int> InkColumns(const RgbPicture& picture) {
        int first = -1, last = -1;
        for (int x = 0; x < picture.width; ++x)
            for (int y = 0; y < picture.height; ++y)
                if (picture.At(x, y)[0] > 128) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

    FontFiles fonts;
    Pictures pictures;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};
} // namespace

TEST_F(SdlRendererTest, AKnownFrameReadsBackWithItsColoursWhereTheListPutThem) {
    list.items = {Quad(0, 0, 45, 80, RED), Quad(45, 80, 90, 160, GREEN)};
    const RgbPicture frame = Draw();
    ASSERT_EQ(frame.width, WIDTH);
    ASSERT_EQ(frame.height, HEIGHT);
    // y is up: the red quad is the bottom-left quarter, the green one the top-right.
    EXPECT_EQ(At(frame, 10, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(frame, 80, 150), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(frame, 80, 10), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(frame, 10, 150), (Rgb{0, 0, 255}));

    // A rectangle of the frame, origin bottom-left.
    RgbPicture part;
    ASSERT_TRUE(renderer->ReadPixels(40, 70, 10, 20, part));
    ASSERT_EQ(part.width, 10);
    ASSERT_EQ(part.height, 20);
    EXPECT_EQ(At(part, 0, 0), (Rgb{255, 0, 0}));  // (40, 70)
    EXPECT_EQ(At(part, 9, 19), (Rgb{0, 255, 0})); // (49, 89)
    EXPECT_EQ(At(part, 9, 0), (Rgb{0, 0, 255}));  // (49, 70)
    EXPECT_FALSE(renderer->ReadPixels(WIDTH, 0, 10, 10, part));
}

TEST_F(SdlRendererTest, ThePlayAreaIsLetterboxedAndReadBackWithoutTheBars) {
    Start(200, 160);
    ASSERT_EQ(renderer->GetPlayArea(), (PlayArea{55, 0, 90, 160}));
    list.items = {Quad(0, 0, 10, 10, RED)};
    const RgbPicture frame = Draw();
    ASSERT_EQ(frame.width, 90);
    EXPECT_EQ(At(frame, 2, 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(frame, 50, 50), (Rgb{0, 0, 255}));
    SDL_RenderFlush(target->GetRenderer());
    const SDL_Surface* surface = target->GetSurface();
    auto pixel = [&](int x, int y) {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(10, 80), 0x000000u);
    EXPECT_EQ(pixel(190, 80), 0x000000u);
    EXPECT_EQ(pixel(100, 80), 0x0000FFu);
    EXPECT_EQ(pixel(57, 157), 0xFF0000u);
}

TEST_F(SdlRendererTest, ColourAndAlphaSaturateWhenDrawn) {
    list.items = {Quad(0, 0, 30, 160, Color(2, -1, 0, 3)), Quad(30, 0, 60, 160, Color(1, 0, 0, -2)),
                  Quad(60, 0, 90, 160, Color(1, 0, 0, 0.5f))};
    const RgbPicture frame = Draw();
    EXPECT_EQ(At(frame, 15, 80), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(frame, 45, 80), (Rgb{0, 0, 255}));
    const Rgb half = At(frame, 75, 80);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 127, 2);
}

TEST_F(SdlRendererTest, APictureIsUploadedAgainWhenItsVersionChanges) {
    Picture picture(4, 4);
    picture.Fill(RED);
    const int id = pictures.Add("swatch", picture);
    DrawItem item = Quad(0, 0, 90, 160, Color::White());
    item.picture = id;
    list.items = {item};
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{255, 0, 0}));
    picture.Fill(GREEN);
    EXPECT_EQ(pictures.Add("swatch", picture), id);
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{0, 255, 0}));
    // The item's colour tints the picture.
    list.items[0].color = Color(0, 0.5f, 0);
    EXPECT_NEAR(At(Draw(), 45, 80).g, 128, 2);
}

// A window's renderer keeps no second copy of what it uploaded: the texture goes on drawing without the pixels, and
// when the textures are lost (a device reset) the picture is made again from its recipe and the text rendered again.
TEST_F(SdlRendererTest, AnUploadedPictureLetsGoOfItsPixelsAndIsMadeAgainWhenTheTexturesAreLost) {
    int runs = 0;
    auto swatch = [&runs](Color color) {
        return [&runs, color] {
            runs++;
            Picture picture(4, 2);
            picture.Fill(color);
            return picture;
        };
    };
    Picture plain(4, 2);
    plain.Fill(GREEN);
    const int kept = pictures.Add("kept", plain);
    const int id = pictures.Add("swatch", swatch(RED));
    Text text;
    text.text = "Hi";
    text.fontSize = 30;
    const DrawItem label = TextQuad(text, 0, 0, 90, 40);
    DrawItem item = Quad(0, 60, 90, 160, Color::White());
    item.picture = id;
    list.items = {item, label};
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{255, 0, 0}));
    EXPECT_TRUE(pictures.IsDrawn(id)) << "kept unless asked";

    renderer->SetDropsUploadedPixels(true);
    pictures.Add("swatch", swatch(RED));
    const int version = pictures.Version(id);
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{255, 0, 0}));
    EXPECT_FALSE(pictures.IsDrawn(id));
    EXPECT_EQ(pictures.Version(id), version) << "dropping is no new version";
    list.clearColor = GREEN;
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{255, 0, 0})) << "the texture stays";
    EXPECT_EQ(runs, 2);

    const long long textBuilds = renderer->Texts().BuildCount();
    renderer->ForgetTextures();
    const RgbPicture again = Draw();
    EXPECT_EQ(At(again, 45, 80), (Rgb{255, 0, 0})) << "made again, not missing";
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(pictures.IsDrawn(id));
    EXPECT_EQ(renderer->Texts().BuildCount(), textBuilds + 1);
    int white = 0;
    for (int x = 0; x < WIDTH; ++x)
        for (int y = 0; y < 40; ++y)
            white += At(again, x, y) == Rgb{255, 255, 255};
    EXPECT_GT(white, 0) << "the text is drawn again";

    // Pixels added as they are cannot be made again: they stay.
    list.items[0].picture = kept;
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{0, 255, 0}));
    EXPECT_TRUE(pictures.IsDrawn(kept));
    renderer->ForgetTextures();
    EXPECT_EQ(At(Draw(), 45, 80), (Rgb{0, 255, 0}));
}

// A window's start draws the first frame's glyphs before the renderer exists: the renderer that takes the cache
// uploads them without drawing them again, alike to the pixel, and a text changed meanwhile is drawn anew.
TEST_F(SdlRendererTest, TextsPreparedBeforeTheRendererAreUploadedNotDrawnAgain) {
    list.clearColor = Color::Black();
    Text text;
    text.text = "Hi";
    text.fontSize = 30;
    list.items = {TextQuad(text, 0, 60, 90, 100)};
    const RgbPicture expected = Draw();
    auto takeOver = [&](std::unique_ptr<SdlTextCache> cache) {
        renderer.reset();
        renderer = std::make_unique<SdlRenderer>(target->GetRenderer(), pictures, std::move(cache));
        renderer->SetPlayArea(PlayArea::Fit(WIDTH, HEIGHT));
    };

    auto cache = std::make_unique<SdlTextCache>(nullptr, fonts);
    SdlRenderer::PrepareTexts(list, *cache);
    EXPECT_EQ(cache->BuildCount(), 1);
    takeOver(std::move(cache));
    EXPECT_TRUE(Draw().pixels == expected.pixels);
    EXPECT_EQ(renderer->Texts().BuildCount(), 1) << "uploaded, not drawn again";

    cache = std::make_unique<SdlTextCache>(nullptr, fonts);
    SdlRenderer::PrepareTexts(list, *cache);
    takeOver(std::move(cache));
    text.text = "Hi, you";
    const RgbPicture changed = Draw();
    EXPECT_EQ(renderer->Texts().BuildCount(), 2);
    EXPECT_GT(InkColumns(changed).second - InkColumns(changed).first,
              InkColumns(expected).second - InkColumns(expected).first);
}

TEST_F(SdlRendererTest, ARoundedRectangleCutsItsCornersOnly) {
    DrawItem item = Quad(0, 0, 90, 160, RED);
    item.cornerRadius = 30;
    list.items = {item};
    const RgbPicture frame = Draw();
    for (auto [x, y] : {std::pair{1, 1}, {88, 1}, {88, 158}, {1, 158}})
        EXPECT_EQ(At(frame, x, y), (Rgb{0, 0, 255}));
    for (auto [x, y] : {std::pair{45, 80}, {1, 80}, {88, 80}, {45, 1}, {45, 158}, {12, 12}})
        EXPECT_EQ(At(frame, x, y), (Rgb{255, 0, 0})) << x << ", " << y;
}

TEST_F(SdlRendererTest, ARotatedQuadIsDrawnTurned) {
    // A diamond: the square turned 45 degrees about the frame's centre.
    DrawItem item;
    item.corners[0] = {45, 40};
    item.corners[1] = {85, 80};
    item.corners[2] = {45, 120};
    item.corners[3] = {5, 80};
    item.color = RED;
    list.items = {item};
    const RgbPicture frame = Draw();
    EXPECT_EQ(At(frame, 45, 80), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(frame, 80, 80), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(frame, 12, 47), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(frame, 78, 113), (Rgb{0, 0, 255}));
}

TEST_F(SdlRendererTest, TextIsDrawnAlignedInItsRectangleAndRebuiltOnlyWhenItChanges) {
    list.clearColor = Color::Black();
    Text text;
    text.text = "Hi";
    text.fontSize = 30;
    text.align = TextAlign::Left;
    text.color = Color::White();
    list.items = {TextQuad(text, 0, 60, 90, 100)};

    auto [leftFirst, leftLast] = InkColumns(Draw());
    EXPECT_GE(leftFirst, 0);
    EXPECT_LE(leftFirst, 4);
    EXPECT_LT(leftLast, 45);
    text.align = TextAlign::Right;
    auto [rightFirst, rightLast] = InkColumns(Draw());
    EXPECT_GT(rightFirst, 45);
    EXPECT_GE(rightLast, 85);
    text.align = TextAlign::Center;
    auto [centreFirst, centreLast] = InkColumns(Draw());
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 45, 3);

    const long long builds = renderer->Texts().BuildCount();
    Draw();
    Draw();
    // A new colour or fade is applied per vertex, not by drawing the glyphs again.
    list.items[0].color = Color(1, 0, 0, 0.5f);
    const RgbPicture faded = Draw();
    EXPECT_EQ(renderer->Texts().BuildCount(), builds);
    int brightest = 0;
    for (int x = 0; x < faded.width; ++x)
        for (int y = 0; y < faded.height; ++y)
            brightest = std::max<int>(brightest, faded.At(x, y)[0]);
    EXPECT_NEAR(brightest, 128, 2);
    EXPECT_EQ(InkColumns(faded).first, -1);

    text.text = "Hi!";
    Draw();
    EXPECT_EQ(renderer->Texts().BuildCount(), builds + 1);
    // The pixel size is the font size times the item's scale.
    list.items[0].scale = 1.5f;
    Draw();
    EXPECT_EQ(renderer->Texts().BuildCount(), builds + 2);
}

TEST_F(SdlRendererTest, ALineLongerThanItsRectangleWrapsInsideIt) {
    Text text;
    text.fontSize = 20;
    text.text = "Short";
    const SdlTextCache::Glyphs line = renderer->Texts().Get(text, 20, 90);
    text.text = "A much longer line of words that cannot fit";
    const SdlTextCache::Glyphs wrapped = renderer->Texts().Get(text, 20, 90);
    ASSERT_TRUE(line.texture && wrapped.texture);
    EXPECT_LE(wrapped.width, 90);
    EXPECT_GE(wrapped.height, 3 * line.height);
}

TEST_F(SdlRendererTest, AnOpaqueItemCoversWhatIsUnderItWhateverItsAlpha) {
    DrawItem blended = Quad(0, 0, 45, 160, RED.WithAlpha(0.5f));
    DrawItem opaque = Quad(45, 0, 90, 160, RED.WithAlpha(0.5f));
    opaque.isOpaque = true;
    list.items = {blended, opaque};
    const RgbPicture frame = Draw();
    const Rgb mixed = At(frame, 10, 10);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);
    EXPECT_EQ(At(frame, 80, 10), (Rgb{255, 0, 0}));
    // The next frame blends again.
    list.items = {blended};
    EXPECT_NEAR(At(Draw(), 10, 10).b, 127, 2);
}
