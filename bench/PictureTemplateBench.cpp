// Start-up cost of the picture catalogue: reading every template's manifest (what start-up does),
// and building every template's tree from its pixels (what showing each picture for the first
// time costs), at full size and as miniatures.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PictureManifest.h"
#include "game/content/PictureTemplateBuilder.h"
#include "game/painting/PictureGenerator.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// Times two stages of the picture catalogue apart: loading it through CatalogueLoader, and
// building trees from manifests already in memory. PictureGenerator::Finish takes part in both,
// handed to the loader as a callback in the first and called directly on each tree in the second.
// Services and an Engine are set up before each timed loop, so creating them is not measured.
std::shared_ptr<PictureConfigCollection> LoadPictures() {
    const auto assets = CatalogueLoader::AssetDirectory();
    return CatalogueLoader::LoadPictures(assets / "catalogues" / "pictures.json", assets / "pictures", PictureGenerator::Finish);
}

void BM_LoadAllCatalogues(benchmark::State& state) {
    Services services;
    Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(CatalogueLoader::LoadAll(PictureGenerator::Finish));
    // This extra load runs after the timed loop and only supplies the count.
    state.counters["pictures"] = static_cast<double>(LoadPictures()->Configs.size());
}
BENCHMARK(BM_LoadAllCatalogues)->Unit(benchmark::kMillisecond);

void BuildEveryTemplate(benchmark::State& state, PictureTemplate::Detail detail) {
    Services services;
    Engine engine;
    const auto pictures = LoadPictures();
    // Manifests are read up front to keep file access and parsing out of the build figure.
    std::vector<PictureManifest> manifests;
    for (const PictureConfig& config : pictures->Configs)
        manifests.push_back(PictureManifest::Read(CatalogueLoader::AssetDirectory() / "pictures" / (config.Source + ".json")));
    std::size_t regions = 0;
    for (auto _ : state) {
        // Starts again on each pass, so the counter holds one pass's total however many iterations
        // run.
        regions = 0;
        for (const PictureManifest& manifest : manifests) {
            auto tree = PictureTemplateBuilder::Build(manifest, detail, 1);
            PictureGenerator::Finish(*tree);
            // One child of each tree is not counted as a region: 13 children add 12.
            regions += tree->ChildCount() - 1;
            benchmark::DoNotOptimize(tree);
        }
        // Runs once per pass inside the timed loop, so this clean-up is part of the reported time.
        engine.Frame(Engine::kHeadlessStep);  // frees the generators removed from the trees
    }
    state.counters["pictures"] = static_cast<double>(manifests.size());
    state.counters["regions"] = static_cast<double>(regions);
}

void BM_BuildEveryTemplateFull(benchmark::State& state) { BuildEveryTemplate(state, PictureTemplate::Detail::Full); }
void BM_BuildEveryTemplateMiniature(benchmark::State& state) { BuildEveryTemplate(state, PictureTemplate::Detail::Miniature); }
BENCHMARK(BM_BuildEveryTemplateFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEveryTemplateMiniature)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
