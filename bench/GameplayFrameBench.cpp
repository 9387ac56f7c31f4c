// The colouring screen at 1080 x 1920, drawn offscreen, on the catalogue picture with the most
// layers. Three paths, each against the frame budget of the game's 61 frames per second:
//   - a painting tap, from the pointer input to the frame that shows the new colour;
//   - a frame while a finger drags the shade slider (recolours the handle and the swatch);
//   - an idle frame, where nothing changed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/painting/GameplayController.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/PictureTapFinder.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/GameManager.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace hueleaf {
namespace {

constexpr double kFrameBudget = 1.0 / 61.0;

void RunUntil(Engine& engine, const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Frame(Engine::kHeadlessStep);
}

void RunSeconds(Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += Engine::kHeadlessStep) engine.Frame(Engine::kHeadlessStep);
}

// The catalogue picture with the most layers (counted on the small trees, which have the same
// regions as the full ones).
std::int32_t LargestPicture() {
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    std::int32_t best = 0;
    std::size_t most = 0;
    for (const PictureConfig& config : catalogue->Configs) {
        const GameObject* miniature = config.Template.Miniature();
        if (miniature == nullptr) continue;
        const std::size_t layers = miniature->GetComponentsInChildren<PictureLayer>(true).size();
        if (layers > most) {
            most = layers;
            best = config.ID;
        }
    }
    return best;
}

// The game started headless and the largest picture open on the colouring screen, tutorial done.
class ColouringRig {
public:
    ColouringRig() {
        Log::SetPrintInfo(false);
        Screen::SetSize(1080, 1920);
        RenderSystem::Current();
        GameScenes::RegisterAll(engine.Scenes());
        engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
        RunUntil(engine, [&] { return engine.Scenes().ActiveScene()->GetName() == GameManager::kLobbyScene; });
        DataManager::Instance()->GameData()->IsCompleteTutorial = true;
        pictureId = LargestPicture();
        GameManager::Instance()->PlayPaint(pictureId, false, nullptr);
        RunUntil(engine, [&] { return engine.Scenes().ActiveScene()->GetName() == GameManager::kGameplayScene; });
        RunSeconds(engine, 2.0);  // the overlay lifts and the opening settles
        screen = GameplayController::Instance();
    }
    void Frame() { engine.Frame(Engine::kHeadlessStep); }

    Services services;
    Engine engine;
    std::int32_t pictureId = 0;
    GameplayController* screen = nullptr;
};

// Runs `body` once per iteration, timing only it, and reports its mean against the budget.
void Measure(benchmark::State& state, const std::function<void()>& body) {
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = mean * 1000.0;
    state.counters["share_of_budget"] = mean / kFrameBudget;
}

void BM_PaintingTapToRedrawnFrame(benchmark::State& state) {
    ColouringRig rig;
    Picture* picture = rig.screen->CurrentPicture();
    std::vector<Vector2> points;
    for (PictureLayer* layer : picture->Layers())
        if (auto point = PictureTapFinder::FindLayerPoint(*picture, layer->Id())) points.push_back(*point);
    std::size_t next = 0;
    float factor = 0.3f;
    EventSystem& events = EventSystem::Current();
    Measure(state, [&] {
        // Every layer in turn, the shade changing after each round, so every tap really paints.
        if (next == points.size()) {
            next = 0;
            factor = factor > 0.5f ? 0.3f : 0.7f;
            rig.screen->OnColorSliderValueChanged(factor);
        }
        events.PointerDown(0, points[next]);
        events.PointerUp(0, points[next]);
        ++next;
        rig.Frame();
    });
    state.counters["layers"] = static_cast<double>(points.size());
    state.counters["picture"] = rig.pictureId;
}

void BM_SliderDragFrame(benchmark::State& state) {
    ColouringRig rig;
    GameObject* slider = rig.screen->GetGameObject()->FindChild("ColorSlider");
    const Rect track = slider->GetRectTransform()->WorldBounds();
    const float y = track.y + track.height * 0.5f;
    EventSystem& events = EventSystem::Current();
    events.PointerDown(0, {track.x + track.width * 0.5f, y});
    rig.Frame();
    float share = 0.5f, step = 0.01f;
    Measure(state, [&] {
        share += step;
        if (share < 0.0f || share > 1.0f) step = -step;
        events.PointerMove(0, {track.x + track.width * share, y});
        rig.Frame();
    });
    events.PointerUp(0, {track.x + track.width * share, y});
}

void BM_IdleFrame(benchmark::State& state) {
    ColouringRig rig;
    RunSeconds(rig.engine, 1.0);
    Measure(state, [&] { rig.Frame(); });
}

BENCHMARK(BM_PaintingTapToRedrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
