// The lobby as a returning player meets it: every catalogue picture in the gallery and 500 saved
// works in my works. Measures building the lobby scene (every cell makes its miniature copy and
// paints its saved colours), the resident memory the built lobby holds, and one gallery frame
// while the grid scrolls (miniatures are composited once, so a scrolling frame only moves them).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/lobby/MiniatureSnapshot.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/GameManager.h"
#include "platform/Services.h"

namespace hueleaf {
namespace {

constexpr int kSavedWorks = 500;

// Resident memory of this process in MiB, from the kernel's own accounting.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void RunUntil(Engine& engine, const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Frame(Engine::kHeadlessStep);
}

bool InLobby(Engine& engine) {
    Scene* scene = engine.Scenes().ActiveScene();
    return scene && scene->GetName() == GameManager::kLobbyScene && UIManager::Instance()->GetView<PictureSelectView>() &&
           !UIManager::Instance()->GetView<PictureSelectView>()->PictureUIItems().empty();
}

// Starts the game headless and gives the player 500 saved works, every layer painted.
void StartWithWorks(Engine& engine) {
    Screen::SetSize(1080, 1920);
    GameScenes::RegisterAll(engine.Scenes());
    engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
    RunUntil(engine, [&] { return InLobby(engine); });
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    // A returning player: the tutorial is behind them, so the lists are not covered.
    DataManager::Instance()->GameData()->IsFirstOpen = true;
    auto& works = DataManager::Instance()->GetMyWorkDatas();
    const char* colours[] = {"F682B0", "FFC93C", "7CC79B", "8FD0FF", "C5A3F0"};
    for (int i = 0; i < kSavedWorks; ++i) {
        auto work = std::make_shared<MyWorkData>();
        work->ID = "bench-" + std::to_string(i);
        work->ConfigID = catalogue->Configs[static_cast<std::size_t>(i) % catalogue->Configs.size()].ID;
        for (int layer = 0; layer < 60; ++layer) work->LayerDatas.push_back({layer, colours[layer % 5], {}, {}});
        works.push_back(std::move(work));
    }
}

void LoadLobby(Engine& engine) {
    auto operation = engine.Scenes().LoadSceneAsync(GameManager::kLobbyScene);
    RunUntil(engine, [&] { return operation->IsDone(); });
    RunUntil(engine, [&] { return InLobby(engine); });
}

void BM_BuildLobbyWith500Works(benchmark::State& state) {
    Services services;
    Engine engine;
    StartWithWorks(engine);
    const double before = ResidentMiB();
    for (auto _ : state) LoadLobby(engine);
    auto* view = UIManager::Instance()->GetView<PictureSelectView>();
    state.counters["pictures"] = static_cast<double>(view->PictureUIItems().size());
    state.counters["works"] = static_cast<double>(view->MyWorkUIItems().size());
    state.counters["rss_MiB"] = ResidentMiB();
    state.counters["rss_growth_MiB"] = ResidentMiB() - before;
}

void BM_ScrollGalleryFrame(benchmark::State& state) {
    Services services;
    Engine engine;
    StartWithWorks(engine);
    LoadLobby(engine);
    auto* view = UIManager::Instance()->GetView<PictureSelectView>();
    view->Show();
    auto* scroll = view->GetGameObject()->FindChild("GalleryPanel")->FindChild("PictureScroll")->GetComponent<ScrollRect>();
    RenderSystem& render = RenderSystem::Current();
    engine.Frame(Engine::kHeadlessStep);
    // Down and up again at a steady finger's pace, one step per frame. With `warm` the grid has
    // been scrolled through once, so every cell has been seen (the steady state of a visit).
    float position = 1.0f, step = -0.004f;
    if (state.range(0) != 0) {
        for (; position > 0.0f; position += step) {
            scroll->SetNormalizedPosition({0.0f, position});
            engine.Frame(Engine::kHeadlessStep);
        }
        step = -step;
    }
    for (auto _ : state) {
        position += step;
        if (position < 0.0f || position > 1.0f) step = -step;
        scroll->SetNormalizedPosition({0.0f, position});
        engine.Frame(Engine::kHeadlessStep);
    }
    state.counters["changed_rects"] = static_cast<double>(render.TakeChangedRects().size());
    int snapped = 0;
    for (const auto& item : view->PictureUIItems()) snapped += item->GetComponent<MiniatureSnapshot>()->IsTaken();
    state.counters["snapshots"] = snapped;
}

BENCHMARK(BM_BuildLobbyWith500Works)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScrollGalleryFrame)->Unit(benchmark::kMillisecond)->ArgName("warm")->Arg(0)->Arg(1);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
