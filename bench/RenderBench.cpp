// The software-rendered cost of a 720 x 1280 frame with 200 turning sprites and 30 texts, drawn through SdlRenderer
// and, in the same run, by plain SDL calls for the same draw list (one SDL_RenderGeometry per item, textures made
// beforehand). The ratio of the two is what the renderer's caching and batching cost or save.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Art.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Text.h"
#include "platform/FontFiles.h"
#include "platform/OffscreenTarget.h"
#include "platform/SdlRenderer.h"

namespace {
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int SPRITES = 200;
constexpr int TEXTS = 30;
constexpr float SPRITE_SIDE = 64;
constexpr int PICTURE_SIDE = 128;
constexpr int FONT_SIZE = 32;

// The frame: sprites on a grid, each turned by its own angle plus the frame's, then a column of texts.
struct Scene {
    Pictures pictures;
    std::vector<std::unique_ptr<Text>> texts;
    DrawList list;

    Scene() {
        for (int kind = 0; kind < 2; ++kind) {
            Picture picture(PICTURE_SIDE, PICTURE_SIDE);
            const float side = static_cast<float>(PICTURE_SIDE);
            if (kind == 0)
                Art::FillRoundedRect(picture, {4, 4, side - 8, side - 8}, 20, Color::FromHex(0xF6AD55));
            else
                Art::FillCircle(picture, {side / 2, side / 2}, side / 2 - 4, Color::FromHex(0x68D391));
            pictures.Add("sprite" + std::to_string(kind), std::move(picture));
        }
        list.clearColor = Color::FromHex(0x2B6CB0);
        for (int i = 0; i < SPRITES; ++i) {
            DrawItem item;
            item.picture = i % 2;
            list.items.push_back(item);
        }
        for (int i = 0; i < TEXTS; ++i) {
            auto text = std::make_unique<Text>();
            text->text = "Score " + std::to_string(1000 + i * 37);
            text->fontSize = FONT_SIZE;
            text->bold = i % 2 == 0;
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.text = text.get();
            item.textKey = DrawItem::KeyOf(*text);
            const float y = static_cast<float>(HEIGHT - 40 - i * 40);
            item.corners[0] = {20, y - 20};
            item.corners[1] = {700, y - 20};
            item.corners[2] = {700, y + 20};
            item.corners[3] = {20, y + 20};
            list.items.push_back(item);
            texts.push_back(std::move(text));
        }
        Turn(0);
    }

    void Turn(float frameDegrees) {
        for (int i = 0; i < SPRITES; ++i) {
            const int column = i % 20, row = i / 20;
            const Vector2 centre{40.0f + static_cast<float>(column) * 34.0f, 60.0f + static_cast<float>(row) * 110.0f};
            const float degrees = frameDegrees + static_cast<float>(i) * 7.0f;
            const Vector2 x = Math::Rotate({SPRITE_SIDE / 2, 0}, degrees),
                          y = Math::Rotate({0, SPRITE_SIDE / 2}, degrees);
            DrawItem& item = list.items[static_cast<std::size_t>(i)];
            item.corners[0] = centre - x - y;
            item.corners[1] = centre + x - y;
            item.corners[2] = centre + x + y;
            item.corners[3] = centre - x + y;
        }
    }
};

FontFiles Fonts() {
    FontFiles fonts;
    std::string error;
    if (!FontFiles::FindDejaVu(fonts, error)) throw std::runtime_error(error);
    return fonts;
}

void SoftwareFrameThroughSdlRenderer(benchmark::State& state) {
    Scene scene;
    OffscreenTarget target(WIDTH, HEIGHT);
    SdlRenderer renderer(target.GetRenderer(), scene.pictures, Fonts());
    renderer.SetPlayArea({0, 0, WIDTH, HEIGHT});
    float degrees = 0;
    for (auto _ : state) {
        scene.Turn(degrees += 3);
        renderer.Render(scene.list);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.list.items.size()));
}
BENCHMARK(SoftwareFrameThroughSdlRenderer)->Unit(benchmark::kMicrosecond);

// The same list with no renderer of ours in between: textures made once, one SDL call per item.
void SoftwareFrameThroughRawSdlCalls(benchmark::State& state) {
    Scene scene;
    OffscreenTarget target(WIDTH, HEIGHT);
    SDL_Renderer* sdl = target.GetRenderer();
    std::vector<SDL_Texture*> sprites;
    for (int id = 0; id < scene.pictures.Count(); ++id) {
        const Picture& picture = scene.pictures.Get(id);
        SDL_Texture* texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
        SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        sprites.push_back(texture);
    }
    // The text textures come from the renderer's cache before the clock starts; the timed loop only draws them.
    SdlTextCache cache(sdl, Fonts());
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FPoint> textSizes;
    for (const auto& text : scene.texts) {
        const SdlTextCache::Glyphs glyphs = cache.Get(*text, FONT_SIZE, 0);
        texts.push_back(glyphs.texture);
        textSizes.push_back({static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)});
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    float degrees = 0;
    for (auto _ : state) {
        scene.Turn(degrees += 3);
        SDL_SetRenderDrawColor(sdl, 0x2B, 0x6C, 0xB0, 255);
        SDL_RenderClear(sdl);
        std::size_t textIndex = 0;
        for (const DrawItem& item : scene.list.items) {
            SDL_Vertex vertices[4];
            SDL_Texture* texture = nullptr;
            if (item.kind == DrawItem::Kind::Text) {
                // Centred in its rectangle, as the renderer places it.
                const SDL_FPoint size = textSizes[textIndex];
                texture = texts[textIndex++];
                const float left = (item.corners[0].x + item.corners[1].x - size.x) / 2;
                const float bottom = (item.corners[0].y + item.corners[3].y - size.y) / 2;
                const Vector2 quad[4] = {
                    {left, bottom}, {left + size.x, bottom}, {left + size.x, bottom + size.y}, {left, bottom + size.y}};
                for (int i = 0; i < 4; ++i)
                    vertices[i] = {{quad[i].x, HEIGHT - quad[i].y}, {255, 255, 255, 255}, uv[i]};
            } else {
                texture = sprites[static_cast<std::size_t>(item.picture)];
                for (int i = 0; i < 4; ++i)
                    vertices[i] = {{item.corners[i].x, HEIGHT - item.corners[i].y}, {255, 255, 255, 255}, uv[i]};
            }
            SDL_RenderGeometry(sdl, texture, vertices, 4, indices, 6);
        }
        SDL_RenderFlush(sdl);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.list.items.size()));
    for (SDL_Texture* texture : sprites)
        SDL_DestroyTexture(texture);
}
BENCHMARK(SoftwareFrameThroughRawSdlCalls)->Unit(benchmark::kMicrosecond);
} // namespace

// A window-sized frame under the software window's drawing (rectangle copies): a small picture stretched over the
// whole area while its colour and alpha change every frame, as a backdrop fading in does.
void SoftwareFadeFrame(benchmark::State& state) {
    constexpr int AREA_WIDTH = 540, AREA_HEIGHT = 960;
    Pictures pictures;
    Picture backdrop(36, 64);
    Art::FillRoundedRect(backdrop, {0, 0, 36, 64}, 0, Color::FromHex(0x2B6CB0));
    const int id = pictures.Add("backdrop", std::move(backdrop));
    OffscreenTarget target(AREA_WIDTH, AREA_HEIGHT);
    SdlRenderer renderer(target.GetRenderer(), pictures, Fonts());
    renderer.SetPlayArea({0, 0, AREA_WIDTH, AREA_HEIGHT});
    renderer.SetCopiesRects(true);
    DrawList list;
    DrawItem item;
    item.picture = id;
    item.corners[0] = {0, 0};
    item.corners[1] = {AREA_WIDTH, 0};
    item.corners[2] = {AREA_WIDTH, AREA_HEIGHT};
    item.corners[3] = {0, AREA_HEIGHT};
    list.items.push_back(item);
    int frame = 0;
    for (auto _ : state) {
        list.items[0].color = Color(0.1f, 0.2f, 0.3f, static_cast<float>(frame++ % 50 + 10) / 100.0f);
        renderer.Render(list);
    }
}
BENCHMARK(SoftwareFadeFrame)->Unit(benchmark::kMicrosecond);
