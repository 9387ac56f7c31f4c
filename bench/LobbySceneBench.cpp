// The lobby as a returning player meets it: every catalogue picture in the gallery and 500 (or, a
// heavy player after a year, 5,000) saved works in my works. Measures building the lobby scene
// (every cell is made; a cell's picture copy only once it comes into view) with the resident
// memory the built lobby holds, each beside its goal; a full redraw of the shown gallery against
// one plain copy of a 1080 x 1920 frame timed in the same run (goal: at most 3 times the copy);
// one gallery frame while the grid scrolls; and a full gallery frame with the house ad network's
// bottom banner and native ad cards on screen against the same gallery without ads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AdNetworkSetup.h"
#include "bench/Yardstick.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Compositor.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MiniatureCache.h"
#include "game/lobby/MiniatureSnapshot.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/GameManager.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

constexpr int kSavedWorks = 500;
constexpr int kHeavyPlayerWorks = 5000;

double ResidentMiB() { return bench::ResidentKiB() / 1024.0; }

void RunUntil(Engine& engine, const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Frame(Engine::kHeadlessStep);
}

bool InLobby(Engine& engine) {
    Scene* scene = engine.Scenes().ActiveScene();
    return scene && scene->GetName() == GameManager::kLobbyScene && UIManager::Instance()->GetView<PictureSelectView>() &&
           !UIManager::Instance()->GetView<PictureSelectView>()->PictureUIItems().empty();
}

// The drawn miniatures are kept in a folder of their own, as beside the store in the game.
class MiniatureFolder {
public:
    MiniatureFolder() : _folder(std::filesystem::temp_directory_path() / ("hueleaf-bench-miniatures-" + std::to_string(::getpid()))) {
        MiniatureCache::SetDataFolder(_folder);
    }
    ~MiniatureFolder() {
        MiniatureCache::SetDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

// Starts the game headless and gives the player saved works, every layer painted.
void StartWithWorks(Engine& engine, int savedWorks = kSavedWorks) {
    Screen::SetSize(1080, 1920);
    GameScenes::RegisterAll(engine.Scenes());
    engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
    RunUntil(engine, [&] { return InLobby(engine); });
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    // A returning player: the tutorial is behind them, so the lists are not covered.
    DataManager::Instance()->GameData()->IsFirstOpen = true;
    auto& works = DataManager::Instance()->GetMyWorkDatas();
    const char* colours[] = {"F682B0", "FFC93C", "7CC79B", "8FD0FF", "C5A3F0"};
    for (int i = 0; i < savedWorks; ++i) {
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

// Arg: the saved works. Goals: 0.1 s with 500 works; 0.5 s and 300 MB resident with 5,000.
void BM_BuildLobby(benchmark::State& state) {
    const int works = static_cast<int>(state.range(0));
    MiniatureFolder miniatures;
    Services services;
    Engine engine;
    StartWithWorks(engine, works);
    const double before = ResidentMiB();
    double seconds = 0;
    for (auto _ : state) seconds += bench::SecondsOf([&] { LoadLobby(engine); });
    auto* view = UIManager::Instance()->GetView<PictureSelectView>();
    const double goalSeconds = works >= kHeavyPlayerWorks ? 0.5 : 0.1;
    state.counters["pictures"] = static_cast<double>(view->PictureUIItems().size());
    state.counters["works"] = static_cast<double>(view->MyWorkUIItems().size());
    state.counters["build_s"] = seconds / static_cast<double>(state.iterations());
    state.counters["goal_s"] = goalSeconds;
    state.counters["of_goal_time"] = state.counters["build_s"] / goalSeconds;
    state.counters["rss_MiB"] = ResidentMiB();
    state.counters["rss_growth_MiB"] = ResidentMiB() - before;
    if (works >= kHeavyPlayerWorks) {
        state.counters["goal_MB"] = 300;
        state.counters["of_goal_memory"] = ResidentMiB() * 1.048576 / 300.0;
    }
}

// The shown gallery redrawn whole (every cell seen once, so each draws its miniature), against a
// plain copy of one 1080 x 1920 RGBA frame.
void BM_GalleryFullRedrawAgainstFrameCopy(benchmark::State& state) {
    MiniatureFolder miniatures;
    Services services;
    Engine engine;
    StartWithWorks(engine);
    LoadLobby(engine);
    UIManager::Instance()->GetView<PictureSelectView>()->Show();
    for (int i = 0; i < 10; ++i) engine.Frame(Engine::kHeadlessStep);
    RenderSystem& render = RenderSystem::Current();
    const std::size_t frameBytes = std::size_t{1080} * 1920 * 4;
    std::vector<std::uint8_t> from(frameBytes, 0x5A), to(frameBytes);
    bench::RatioCounter ratio;
    for (auto _ : state) {
        const double copy = bench::SecondsOf([&] {
            std::memcpy(to.data(), from.data(), frameBytes);
            benchmark::ClobberMemory();
        });
        const double redraw = bench::SecondsOf([&] {
            render.GetCompositor().Invalidate();
            render.Render();
        });
        ratio.Add(redraw, copy);
    }
    ratio.Report(state, 3.0);
    state.counters["drawn"] = static_cast<double>(render.GetCompositor().LastDrawnCount());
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
    std::vector<double> frames;
    for (auto _ : state) {
        position += step;
        if (position < 0.0f || position > 1.0f) step = -step;
        frames.push_back(bench::SecondsOf([&] {
            scroll->SetNormalizedPosition({0.0f, position});
            engine.Frame(Engine::kHeadlessStep);
        }));
    }
    // Per-frame shares of the 1/61 s frame: the player sees the slow frames, not the mean.
    std::sort(frames.begin(), frames.end());
    const auto share = [&](double at) { return frames[static_cast<std::size_t>(at * static_cast<double>(frames.size() - 1))] * 61.0; };
    state.counters["p50_share"] = share(0.5);
    state.counters["p99_share"] = share(0.99);
    state.counters["max_share"] = share(1.0);
    state.counters["frames_over"] = static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double f) { return f * 61.0 > 1.0; }));
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["changed_rects"] = static_cast<double>(render.TakeChangedRects().size());
    int snapped = 0;
    for (const auto& item : view->PictureUIItems()) snapped += item->GetComponent<MiniatureSnapshot>()->IsTaken();
    state.counters["snapshots"] = snapped;
}

// The gallery as a player sees it after start-up, with or without the house ad network (every
// ad request filled) behind the ad services.
class GalleryWithAds {
public:
    explicit GalleryWithAds(bool withAds) {
        AppOptions options;
        options.Headless = true;
        options.Ads = withAds;
        options.AdFill = 1.0;
        network = AdNetworkSetup::Install(options, services, true);
        engine = std::make_unique<Engine>();
        AdNetworkSetup::Attach(*network, *engine);
        StartWithWorks(*engine);
        LoadLobby(*engine);
        auto* view = UIManager::Instance()->GetView<PictureSelectView>();
        view->Show();
        // Long enough for the app-open ad (closed at once), the banner and the cards to come in.
        for (int i = 0; i < 61 * 8; ++i) {
            if (network->Layer().IsFullScreenUp()) (void)network->Layer().Close();
            engine->Frame(Engine::kHeadlessStep);
        }
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        for (const auto& card : view->NativeList()) {
            const ItemNativeAds* ad = card.Get();
            if (ad == nullptr || !ad->hasAd || !ad->GetGameObject()->ActiveInHierarchy()) continue;
            const Rect bounds = ad->GetRectTransform()->WorldBounds();
            if (bounds.yMax() > screen.y && bounds.y < screen.yMax()) ++cardsOnScreen;
        }
    }
    // One frame of the loop with every pixel drawn.
    double FullFrame() {
        return bench::SecondsOf([&] {
            RenderSystem::Current().GetCompositor().Invalidate();
            engine->Frame(Engine::kHeadlessStep);
        });
    }

    Services services;
    std::unique_ptr<HouseAdNetwork> network;
    std::unique_ptr<Engine> engine;
    int cardsOnScreen = 0;
};

void BM_GalleryFrameWithAdsAgainstWithout(benchmark::State& state) {
    MiniatureFolder miniatures;
    constexpr int kYardstickFrames = 120;
    double without = 0;
    {
        GalleryWithAds plain(false);
        for (int i = 0; i < kYardstickFrames; ++i) without += plain.FullFrame();
    }
    GalleryWithAds withAds(true);
    double with = 0;
    for (auto _ : state) with += withAds.FullFrame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["ratio"] = (with / frames) / (without / kYardstickFrames);
    state.counters["with_ads_ms"] = with / frames * 1e3;
    state.counters["without_ms"] = without / kYardstickFrames * 1e3;
    state.counters["banner"] = withAds.network->Layer().IsBannerOnScreen() ? 1 : 0;
    state.counters["cards_on_screen"] = withAds.cardsOnScreen;
}

BENCHMARK(BM_BuildLobby)->Unit(benchmark::kMillisecond)->ArgName("works")->Arg(kSavedWorks)->Arg(kHeavyPlayerWorks)->Iterations(5);
BENCHMARK(BM_GalleryFullRedrawAgainstFrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFrameWithAdsAgainstWithout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollGalleryFrame)->Unit(benchmark::kMillisecond)->ArgName("warm")->Arg(0)->Arg(1)->Iterations(500);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
