// Making copies of the largest picture: one copy placed as the colouring screen does, and 100
// copies at once with the heap they add. Copies share their sprites' pixels, so a copy costs its
// objects and components only.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/PictureConfigCollection.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureGenerator.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// The catalogue picture with the most regions, built at full size, in a running scene. The
// catalogue keeps only the last few full trees built, so the tree is asked for each time it is
// used (while nothing else is built it stays the same tree) and never kept as a pointer.
class LargestPicture {
public:
    LargestPicture() {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
        const auto assets = CatalogueLoader::AssetDirectory();
        pictures = CatalogueLoader::LoadPictures(assets / "catalogues" / "pictures.json", assets / "pictures", PictureGenerator::Finish);
        // Counted on the miniature trees, which have the same objects, so choosing builds no full tree.
        for (const PictureConfig& config : pictures->Configs) {
            const GameObject* miniature = config.Template.Miniature();
            if (miniature != nullptr && (largest == nullptr || miniature->ChildCount() > largest->Template.Miniature()->ChildCount()))
                largest = &config;
        }
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        container = GameObject::Create("Container", canvas)->GetRectTransform();
        container->SetSizeDelta({1000, 1000});
    }
    [[nodiscard]] const Picture& Largest() const { return *largest->Template.Get()->GetComponent<Picture>(); }
    [[nodiscard]] std::size_t Regions() const { return Largest().GetGameObject()->ChildCount() - 1; }
    // Pixel bytes of every sprite of a picture (each sprite once).
    static std::size_t SpriteBytes(const GameObject& root, std::set<const Sprite*>& seen) {
        std::size_t bytes = 0;
        for (const Image* image : root.GetComponentsInChildren<Image>(true))
            if (image->GetSprite() && seen.insert(image->GetSprite().get()).second) bytes += image->GetSprite()->ByteSize();
        return bytes;
    }

    Services services;
    Engine engine;
    std::shared_ptr<PictureConfigCollection> pictures;
    const PictureConfig* largest = nullptr;
    RectTransform* container = nullptr;
};

void BM_InstantiateLargestPicture(benchmark::State& state) {
    LargestPicture scene;
    for (auto _ : state) {
        Picture* copy = Instantiate(scene.Largest(), scene.container->GetGameObject());
        copy->Init(*scene.container, true);
        state.PauseTiming();
        Object::Destroy(copy->GetGameObject());
        scene.engine.Frame(Engine::kHeadlessStep);
        state.ResumeTiming();
    }
    state.counters["regions"] = static_cast<double>(scene.Regions());
}
BENCHMARK(BM_InstantiateLargestPicture)->Unit(benchmark::kMicrosecond);

void BM_HundredCopiesOfTheLargestPicture(benchmark::State& state) {
    constexpr int kCopies = 100;
    LargestPicture scene;
    std::set<const Sprite*> seen;
    const std::size_t templatePixels = LargestPicture::SpriteBytes(*scene.Largest().GetGameObject(), seen);
    std::size_t added = 0, copyPixels = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        std::vector<Picture*> copies;
        for (int i = 0; i < kCopies; ++i) {
            copies.push_back(Instantiate(scene.Largest(), scene.container->GetGameObject()));
            copies.back()->Init(*scene.container, false);
        }
        state.PauseTiming();
        added = HeapInUse() - before;
        // Pixels the copies hold that the template does not: zero when they share.
        copyPixels = 0;
        for (const Picture* copy : copies) copyPixels += LargestPicture::SpriteBytes(*copy->GetGameObject(), seen);
        for (Picture* copy : copies) Object::Destroy(copy->GetGameObject());
        scene.engine.Frame(Engine::kHeadlessStep);
        state.ResumeTiming();
    }
    state.counters["regions"] = static_cast<double>(scene.Regions());
    state.counters["template_pixel_MB"] = static_cast<double>(templatePixels) / 1e6;
    state.counters["added_heap_MB"] = static_cast<double>(added) / 1e6;
    state.counters["heap_per_copy_KB"] = static_cast<double>(added) / kCopies / 1e3;
    state.counters["unshared_pixel_bytes"] = static_cast<double>(copyPixels);
}
BENCHMARK(BM_HundredCopiesOfTheLargestPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
