// The full-size export of the catalogue picture with the most regions, every region painted (a
// third flat, a third gradients, a third textured): reading the drawing from the objects (main
// thread) and drawing it into a 2048 x 2048 image (worker thread). Goal: both together under
// 0.2 s. Beside it: building the full template when it is not built yet (main thread, once) and
// the PNG encoding the album does afterwards (main thread).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/Yardstick.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Compositor.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/OverlaySpriteConfigCollection.h"
#include "game/content/PictureConfigCollection.h"
#include "game/lobby/FullSizePicture.h"
#include "game/painting/LayerOverlayHelper.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureGenerator.h"
#include "game/painting/PictureLayer.h"
#include "platform/services/Services.h"
#include "platform/system/PngFile.h"

namespace hueleaf {
namespace {

constexpr double kGoalSeconds = 0.2;
constexpr int kSize = FullSizePicture::kSize;

// The largest picture's full template and a copy of it with every region painted.
class PaintedLargest {
public:
    PaintedLargest() {
        const auto assets = CatalogueLoader::AssetDirectory();
        pictures = CatalogueLoader::LoadPictures(assets / "catalogues" / "pictures.json", assets / "pictures",
                                                 PictureGenerator::Finish);
        LayerOverlayHelper::OverlaySpriteConfigCollection =
            CatalogueLoader::LoadOverlays(assets / "catalogues" / "overlays.json", assets / "overlays");
        for (const PictureConfig& config : pictures->Configs) {
            const GameObject* miniature = config.Template.Miniature();
            if (miniature != nullptr && (largest == nullptr || miniature->ChildCount() > largest->Template.Miniature()->ChildCount()))
                largest = &config;
        }
        // The preview shows a miniature: its first full-size save builds the full tree first.
        templateSeconds = bench::SecondsOf([&] { static_cast<void>(largest->Template.Get()); });
        shown = Instantiator::CloneTemplate(*largest->Template.Get());
        int index = 0;
        for (PictureLayer* layer : shown->GetComponentsInChildren<PictureLayer>(true)) {
            const float hue = static_cast<float>(index % 7) / 7.0f;
            const Color color{0.3f + 0.7f * hue, 0.9f - 0.6f * hue, 0.5f, 1.0f};
            const auto type = static_cast<ColorType>(index % 3);
            layer->PaintColor(color, type, static_cast<OverlayType>(1 + index % 4));
            ++index;
        }
        regions = index;
    }
    [[nodiscard]] const GameObject& Template() const { return *largest->Template.Get(); }
    [[nodiscard]] const Picture& Shown() const { return *shown->GetComponent<Picture>(); }

    Services services;
    Engine engine;
    std::shared_ptr<PictureConfigCollection> pictures;
    const PictureConfig* largest = nullptr;
    std::unique_ptr<GameObject> shown;
    int regions = 0;
    double templateSeconds = 0;
};

void BM_FullSizeRenderOfTheLargestPicture(benchmark::State& state) {
    PaintedLargest picture;
    double drawSeconds = 0, compositeSeconds = 0;
    for (auto _ : state) {
        DrawList list;
        drawSeconds += bench::SecondsOf([&] { list = FullSizePicture::Draw(picture.Template(), picture.Shown(), kSize); });
        RgbImage image;
        compositeSeconds += bench::SecondsOf([&] {
            Compositor compositor;
            image = FullSizePicture::Composite(compositor, list, kSize);
        });
        benchmark::DoNotOptimize(image.Pixels.data());
    }
    const double iterations = static_cast<double>(state.iterations());
    const double total = (drawSeconds + compositeSeconds) / iterations;
    state.counters["regions"] = picture.regions;
    state.counters["main_thread_ms"] = drawSeconds / iterations * 1e3;
    state.counters["worker_ms"] = compositeSeconds / iterations * 1e3;
    state.counters["cold_template_ms"] = picture.templateSeconds * 1e3;
    state.counters["total_s"] = total;
    state.counters["goal_s"] = kGoalSeconds;
    state.counters["of_goal_s"] = total / kGoalSeconds;
    std::printf("full-size render of %d regions at %d x %d: %.3f s (goal under %.1f s): %s\n", picture.regions, kSize,
                kSize, total, kGoalSeconds, total < kGoalSeconds ? "within the goal" : "OVER THE GOAL");
}
BENCHMARK(BM_FullSizeRenderOfTheLargestPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FullSizePngOfTheLargestPicture(benchmark::State& state) {
    PaintedLargest picture;
    Compositor compositor;
    const RgbImage image =
        FullSizePicture::Composite(compositor, FullSizePicture::Draw(picture.Template(), picture.Shown(), kSize), kSize);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "hueleaf-full-size-bench.png";
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        std::filesystem::remove(file);
        std::string error;
        if (PngFile::WriteNew(file, image, error) != PngFile::Outcome::Written) state.SkipWithError(error.c_str());
        state.PauseTiming();
        bytes = std::filesystem::file_size(file);
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
    state.counters["png_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_FullSizePngOfTheLargestPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
