// The lobby of a player with thousands of saved works, as the player meets it: an idle frame of
// my works (nothing moves; every cell exists), and opening my works from home (the largest frame
// of the switch and the frames after it), at 2,000, 20,000 and 50,000 works. Each reports its
// minimum and its 95th percentile beside the 1/61 s frame; the idle frame's goal is 0.5 ms at
// every count (flat). Also the resident memory the built lobby holds per saved work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/Yardstick.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Screen.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/lobby/PictureSelectView.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/GameManager.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

constexpr double kFrameSeconds = 1.0 / 61.0;

void RunUntil(Engine& engine, const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Frame(Engine::kHeadlessStep);
}

PictureSelectView* Lobby() { return UIManager::Instance()->GetView<PictureSelectView>(); }

bool InLobby(Engine& engine) {
    Scene* scene = engine.Scenes().ActiveScene();
    return scene && scene->GetName() == GameManager::kLobbyScene && Lobby() && !Lobby()->PictureUIItems().empty();
}

// Starts headless, gives the player `count` saved works (three painted layers each, as a
// document a heavy player keeps) and builds the lobby with them. Returns the resident KiB before
// the works were added.
double StartLobbyWithWorks(Engine& engine, int count) {
    Screen::SetSize(1080, 1920);
    GameScenes::RegisterAll(engine.Scenes());
    engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
    RunUntil(engine, [&] { return InLobby(engine); });
    DataManager::Instance()->GameData()->IsFirstOpen = true;
    const double before = bench::ResidentKiB();
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    auto& works = DataManager::Instance()->GetMyWorkDatas();
    const char* colours[] = {"F682B0", "FFC93C", "7CC79B"};
    for (int i = 0; i < count; ++i) {
        auto work = std::make_shared<MyWorkData>();
        work->ID = "work-" + std::to_string(i);
        work->ConfigID = catalogue->Configs[static_cast<std::size_t>(i) % catalogue->Configs.size()].ID;
        for (int layer = 0; layer < 3; ++layer) work->LayerDatas.push_back({layer + 1, colours[layer], {}, {}});
        works.push_back(std::move(work));
    }
    auto operation = engine.Scenes().LoadSceneAsync(GameManager::kLobbyScene);
    RunUntil(engine, [&] { return operation->IsDone(); });
    RunUntil(engine, [&] { return InLobby(engine); });
    return before;
}

void ReportFrames(benchmark::State& state, std::vector<double> frames) {
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) { return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1))]; };
    state.counters["min_ms"] = frames.front() * 1e3;
    state.counters["p50_ms"] = at(0.5) * 1e3;
    state.counters["p95_ms"] = at(0.95) * 1e3;
    state.counters["max_ms"] = frames.back() * 1e3;
    state.counters["max_share_of_frame"] = frames.back() / kFrameSeconds;
}

// Arg: saved works. My works shown and settled (every cell in view has its miniature); then idle
// frames: nothing moves, nothing is tapped.
void BM_IdleMyWorksFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Services services;
    Engine engine;
    const double before = StartLobbyWithWorks(engine, count);
    Lobby()->Show();
    Lobby()->SwitchToMyWork();
    for (int i = 0; i < 30; ++i) engine.Frame(Engine::kHeadlessStep);
    std::vector<double> frames;
    for (auto _ : state) frames.push_back(bench::SecondsOf([&] { engine.Frame(Engine::kHeadlessStep); }));
    ReportFrames(state, frames);
    state.counters["goal_ms"] = 0.5;
    state.counters["works"] = static_cast<double>(Lobby()->MyWorkUIItems().size());
    state.counters["KiB_per_work"] = (bench::ResidentKiB() - before) / count;
}

// Arg: saved works. From the gallery, my works is opened; the frames of the switch and the ten
// after it are timed. Repeated (back to the gallery between), the figures are over every opening.
void BM_OpenMyWorks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Services services;
    Engine engine;
    StartLobbyWithWorks(engine, count);
    Lobby()->Show();
    for (int i = 0; i < 10; ++i) engine.Frame(Engine::kHeadlessStep);
    std::vector<double> largest;
    double switching = 0, firstFrame = 0, back = 0;
    for (auto _ : state) {
        back += bench::SecondsOf([&] { Lobby()->SwitchToGallery(); });
        for (int i = 0; i < 5; ++i) engine.Frame(Engine::kHeadlessStep);
        const double opening = bench::SecondsOf([&] { Lobby()->SwitchToMyWork(); });
        const double first = bench::SecondsOf([&] { engine.Frame(Engine::kHeadlessStep); });
        switching += opening;
        firstFrame += first;
        double worst = opening + first;
        for (int i = 0; i < 10; ++i) worst = std::max(worst, bench::SecondsOf([&] { engine.Frame(Engine::kHeadlessStep); }));
        largest.push_back(worst);
    }
    ReportFrames(state, largest);
    // Where the opening frame goes: the switch itself (activating every cell) and the frame run
    // after it; and the switch back to the gallery (deactivating them).
    const double openings = static_cast<double>(state.iterations());
    state.counters["switch_ms"] = switching / openings * 1e3;
    state.counters["first_frame_ms"] = firstFrame / openings * 1e3;
    state.counters["back_to_gallery_ms"] = back / openings * 1e3;
    state.counters["goal_ms"] = kFrameSeconds * 1e3;
}

BENCHMARK(BM_IdleMyWorksFrame)->Unit(benchmark::kMillisecond)->ArgName("works")->Arg(2000)->Arg(20000)->Arg(50000)->Iterations(200);
BENCHMARK(BM_OpenMyWorks)->Unit(benchmark::kMillisecond)->ArgName("works")->Arg(2000)->Arg(20000)->Arg(50000)->Iterations(5);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
