// Cost of drawing a busy 1080 x 1920 screen on the CPU: a full redraw of a background and 200
// sprites, and an idle frame where nothing changed, each beside a plain copy of one RGBA frame
// (the memory bound: no drawing can touch every pixel for less). The UI variants include
// walking the object tree into a draw list, as every frame of the game does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/DrawList.h"
#include "engine/render/Compositor.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace hueleaf {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 200;

std::shared_ptr<const Sprite> Shape(int size) {
    PixelBuffer pixels;
    pixels.width = pixels.height = pixels.stride = size;
    pixels.format = PixelFormat::Alpha8;
    pixels.bytes.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            pixels.bytes[y * size + x] = static_cast<std::uint8_t>(255.0f * std::clamp(size / 2.0f - d, 0.0f, 1.0f));
        }
    return Sprite::Make("shape", std::move(pixels));
}

std::shared_ptr<const Sprite> Picture(int size) {
    PixelBuffer pixels;
    pixels.width = pixels.height = size;
    pixels.stride = size * 4;
    pixels.format = PixelFormat::Argb32Premultiplied;
    pixels.bytes.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = 0xFF000000u | (static_cast<std::uint32_t>(x * 255 / size) << 16) |
                                    (static_cast<std::uint32_t>(y * 255 / size) << 8) | 0x80u;
            std::memcpy(&pixels.bytes[(static_cast<std::size_t>(y) * size + x) * 4], &p, 4);
        }
    return Sprite::Make("picture", std::move(pixels));
}

// Where sprite i sits: a 10 x 20 grid of 108 x 96 cells, each sprite a little smaller than its cell.
Rect Cell(int i) { return {static_cast<float>(i % 10) * 108.0f + 6.0f, static_cast<float>(i / 10) * 96.0f + 4.0f, 96.0f, 88.0f}; }

void BuildList(DrawList& list) {
    const auto shape = Shape(256);
    const auto picture = Picture(256);
    list.AddImage({}, {0, 0, kWidth, kHeight}, Picture(64), Color::White());
    for (int i = 0; i < kSprites; ++i) {
        const Color tint{0.3f + 0.003f * i, 0.6f, 0.9f - 0.003f * i, 1.0f};
        list.AddImage({}, Cell(i), i % 2 ? shape : picture, i % 2 ? tint : Color::White());
    }
}

void BM_PlainFrameCopy(benchmark::State& state) {
    std::vector<std::uint8_t> from(static_cast<std::size_t>(kWidth) * kHeight * 4, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * from.size()));
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMicrosecond);

// The 200-sprite list, composited once so that its rasters are made, as in the game.
struct SpriteGrid {
    FrameBuffer frame{kWidth, kHeight};
    Compositor compositor;
    DrawList list;
    SpriteGrid() {
        BuildList(list);
        compositor.Composite(list, frame);
    }
};

void BM_FullRedraw200Sprites(benchmark::State& state) {
    SpriteGrid grid;
    for (auto _ : state) {
        grid.compositor.Invalidate();
        benchmark::DoNotOptimize(grid.compositor.Composite(grid.list, grid.frame).size());
    }
}
BENCHMARK(BM_FullRedraw200Sprites)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame200Sprites(benchmark::State& state) {
    SpriteGrid grid;
    for (auto _ : state) benchmark::DoNotOptimize(grid.compositor.Composite(grid.list, grid.frame).size());
}
BENCHMARK(BM_IdleFrame200Sprites)->Unit(benchmark::kMicrosecond);

// A picture the size of the colouring screen: 64 region shapes of 240 x 240 screen pixels, each
// tinted, half of them carrying a textured overlay clipped to the region (the single-pass
// masked pattern), the other half a gradient.
void BM_FullRedrawPictureLayers(benchmark::State& state) {
    FrameBuffer frame(kWidth, kHeight);
    Compositor compositor;
    DrawList list;
    const auto shape = Shape(512);
    const auto texture = Picture(256);
    list.AddImage({}, {0, 0, kWidth, kHeight}, nullptr, Color::White());
    for (int i = 0; i < 64; ++i) {
        const Rect region{static_cast<float>(i % 8) * 130.0f + 20.0f, static_cast<float>(i / 8) * 130.0f + 400.0f, 240.0f,
                          240.0f};
        DrawCommand& fill = list.AddImage({}, region, shape, {0.9f, 0.5f, 0.6f, 1.0f});
        if (i % 2) {
            list.PushMask({}, region, shape);
            list.AddImage({}, region, texture, {1, 1, 1, 0.5f}).uv = {0, 0, region.width / 256.0f, region.height / 256.0f};
            list.Pop();
        } else {
            fill.gradient = {true, {0.9f, 0.5f, 0.6f, 1.0f}, {0.45f, 0.25f, 0.3f, 1.0f}, 45.0f};
        }
    }
    compositor.Composite(list, frame);
    for (auto _ : state) {
        compositor.Invalidate();
        benchmark::DoNotOptimize(compositor.Composite(list, frame).size());
    }
}
BENCHMARK(BM_FullRedrawPictureLayers)->Unit(benchmark::kMicrosecond);

// The same screen as UI objects: a canvas, a background, 200 images and a label.
class UiScreen {
public:
    UiScreen() {
        Screen::SetSize(kWidth, kHeight);
        _engine.Scenes().Register("Bench", [](Scene&) {
            GameObject* root = GameObject::Create("Canvas");
            root->AddComponent<Canvas>();
            const auto shape = Shape(256);
            const auto picture = Picture(256);
            auto place = [root](const char* name, Rect rect) {
                GameObject* object = GameObject::Create(name, root);
                object->GetRectTransform()->PlaceFromLowerLeft(rect);
                return object;
            };
            place("Background", {0, 0, kWidth, kHeight})->AddComponent<Image>()->SetSprite(Picture(64));
            for (int i = 0; i < kSprites; ++i) {
                auto* image = place("Sprite", Cell(i))->AddComponent<Image>();
                image->SetSprite(i % 2 ? shape : picture);
                if (i % 2) image->SetColor({0.3f + 0.003f * i, 0.6f, 0.9f - 0.003f * i, 1.0f});
            }
            place("Label", {0, 1800, kWidth, 100})->AddComponent<Text>()->SetText("        42%");
        });
        _engine.Scenes().OpenFirstScene("Bench");
        _engine.Frame(Engine::kHeadlessStep);
    }
    RenderSystem& Render() { return RenderSystem::Current(); }

private:
    Engine _engine;
};

void BM_UiFullRedraw200Sprites(benchmark::State& state) {
    UiScreen screen;
    for (auto _ : state) {
        screen.Render().GetCompositor().Invalidate();
        screen.Render().Render();
    }
}
BENCHMARK(BM_UiFullRedraw200Sprites)->Unit(benchmark::kMicrosecond);

void BM_UiIdleFrame200Sprites(benchmark::State& state) {
    UiScreen screen;
    for (auto _ : state) screen.Render().Render();
}
BENCHMARK(BM_UiIdleFrame200Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
