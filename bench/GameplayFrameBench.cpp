// The colouring screen at 1080 x 1920, drawn offscreen, on the catalogue picture with the most
// layers. Three paths, each against the frame budget of the game's 61 frames per second:
//   - a painting tap, from the pointer input to the frame that shows the new colour;
//   - a frame while a finger drags the shade slider (recolours the handle and the swatch);
//   - an idle frame, where nothing changed.
// And the hint, against the same budget:
//   - the search alone, on the blank picture where every region is a candidate;
//   - a press with all it does (search, zoom and pan, the pulse) and the frame that shows it,
//     beside the zoom button's press to the same zoom, which redraws the same view.
// And two costs of a session, each against its yardstick taken in the same run:
//   - resident memory after 200 taps (each followed by the praise it sets off) against resident
//     memory once the picture has opened;
//   - the wall time of the frames from choosing a picture until the colouring screen runs,
//     against the 1.0 s the loading overlay stays up, on a re-opening and on the first opening
//     after the game starts (nothing of the colouring screen's art read yet).
// And the tap assistance, on the same screen:
//   - an assisted tap (one that misses every region and paints the nearest one within reach),
//     from the pointer input to the frame that shows the new colour, against the frame budget;
//   - the nearest-region search alone, on every spot of the picture area that no region covers,
//     its mean and its worst case (thread CPU time) against the frame budget.
// Each reports its ratio and, beside it, the goal it is held to.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PinchZoomView.h"
#include "engine/ui/Screen.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/painting/GameplayController.h"
#include "game/painting/HintSearch.h"
#include "game/painting/PictureHint.h"
#include "game/painting/PictureZoomController.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/PictureTapAssist.h"
#include "game/painting/PictureTapFinder.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/GameManager.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

constexpr double kFrameBudget = 1.0 / 61.0;
constexpr double kTapGoal = 0.15;            // of the frame budget
constexpr double kHintSearchGoal = 0.05;     // of the frame budget
constexpr double kHintPressGoal = 1.0;       // of the frame budget: no dropped frame
constexpr double kMemoryGoal = 1.2;          // times the resident memory on opening
constexpr double kPlayOverlaySeconds = 1.0;  // how long the overlay hides the scene change
constexpr double kSceneBuildGoal = 0.1;      // of the overlay's time
constexpr double kFirstOpenGoal = 0.05;      // of the overlay's time, the first opening of the run
constexpr double kAssistSearchGoal = 0.05;   // of the frame budget, for the worst spot

// Resident memory of this process, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0, resident = 0.0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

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

// The game started headless, in the lobby, tutorial done: a new engine, so a new sprite store.
class StartedGame {
public:
    StartedGame() {
        Log::SetPrintInfo(false);
        Screen::SetSize(1080, 1920);
        RenderSystem::Current();
        GameScenes::RegisterAll(engine.Scenes());
        engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
        RunUntil(engine, [&] { return InScene(GameManager::kLobbyScene); });
        DataManager::Instance()->GameData()->IsCompleteTutorial = true;
        pictureId = LargestPicture();
    }
    void Frame() { engine.Frame(Engine::kHeadlessStep); }
    [[nodiscard]] bool InScene(const char* name) { return engine.Scenes().ActiveScene()->GetName() == name; }

    Services services;
    Engine engine;
    std::int32_t pictureId = 0;
};

// The same with the largest picture open on the colouring screen.
class ColouringRig : public StartedGame {
public:
    ColouringRig() {
        GameManager::Instance()->PlayPaint(pictureId, false, nullptr);
        RunUntil(engine, [&] { return InScene(GameManager::kGameplayScene); });
        RunSeconds(engine, 2.0);  // the overlay lifts and the opening settles
        screen = GameplayController::Instance();
    }

    GameplayController* screen = nullptr;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `body` once per iteration, timing only it, and reports its mean against the budget: wall
// time, and the thread's CPU time beside it (the same on an idle machine, steadier on a busy one).
// `prepare`, when given, runs untimed before each body.
void Measure(benchmark::State& state, const std::function<void()>& body, const std::function<void()>& prepare = {}) {
    double total = 0.0, cpu = 0.0;
    for (auto _ : state) {
        if (prepare) prepare();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        body();
        cpu += ThreadCpuSeconds() - cpuStart;
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = mean * 1000.0;
    state.counters["share_of_budget"] = mean / kFrameBudget;
    state.counters["cpu_share_of_budget"] = cpu / static_cast<double>(state.iterations()) / kFrameBudget;
}

// Taps every layer of the open picture in turn, the shade changing after each round, so every
// tap really paints.
class LayerTapper {
public:
    explicit LayerTapper(ColouringRig& rig) : _rig(rig) {
        Picture* picture = rig.screen->CurrentPicture();
        for (PictureLayer* layer : picture->Layers())
            if (auto point = PictureTapFinder::FindLayerPoint(*picture, layer->Id())) _points.push_back(*point);
        (void)RenderSystem::Current().TakeChangedRects();  // only the taps' frames are counted
    }
    // The next tap and the frame that shows it.
    void TapAndFrame() {
        if (_next == _points.size()) {
            _next = 0;
            _factor = _factor > 0.5f ? 0.3f : 0.7f;
            _rig.screen->OnColorSliderValueChanged(_factor);
        }
        EventSystem& events = EventSystem::Current();
        events.PointerDown(0, _points[_next]);
        events.PointerUp(0, _points[_next]);
        ++_next;
        _rig.Frame();
        for (const PixelRect& rect : RenderSystem::Current().TakeChangedRects())
            _redrawnPixels += static_cast<double>(rect.width) * rect.height;
        ++_frames;
    }
    [[nodiscard]] std::size_t Layers() const { return _points.size(); }
    // Share of the frame's pixels redrawn per tap frame, on average.
    [[nodiscard]] double RedrawnShare() const {
        const double framePixels = static_cast<double>(Screen::Width()) * Screen::Height();
        return _frames == 0 ? 0.0 : _redrawnPixels / _frames / framePixels;
    }

private:
    ColouringRig& _rig;
    std::vector<Vector2> _points;
    std::size_t _next = 0;
    float _factor = 0.3f;
    double _redrawnPixels = 0.0;
    long long _frames = 0;
};

void BM_PaintingTapToRedrawnFrame(benchmark::State& state) {
    ColouringRig rig;
    LayerTapper tapper(rig);
    Measure(state, [&] { tapper.TapAndFrame(); });
    state.counters["goal_share_of_budget"] = kTapGoal;
    state.counters["redrawn_share_of_frame"] = tapper.RedrawnShare();
    state.counters["layers"] = static_cast<double>(tapper.Layers());
    state.counters["picture"] = rig.pictureId;
}

void BM_ResidentMemoryAfter200Taps(benchmark::State& state) {
    constexpr int kTaps = 200;
    constexpr double kSecondsBetweenTaps = 0.1;  // a quick player: the praise is still playing
    for (auto _ : state) {
        state.PauseTiming();
        ColouringRig rig;
        LayerTapper tapper(rig);
        const double opening = ResidentBytes();
        state.ResumeTiming();
        for (int i = 0; i < kTaps; ++i) {
            tapper.TapAndFrame();
            RunSeconds(rig.engine, kSecondsBetweenTaps);
        }
        state.PauseTiming();
        const double after = ResidentBytes();
        state.counters["opening_MiB"] = opening / (1 << 20);
        state.counters["after_taps_MiB"] = after / (1 << 20);
        state.counters["x_opening"] = after / opening;
        state.counters["goal_x_opening"] = kMemoryGoal;
        state.ResumeTiming();
    }
}

void BM_GameplaySceneBuildAndActivation(benchmark::State& state) {
    ColouringRig rig;
    GameManager::Instance()->BackToLobby();
    RunUntil(rig.engine, [&] { return rig.InScene(GameManager::kLobbyScene); });
    RunSeconds(rig.engine, 1.0);
    double total = 0.0, cpu = 0.0;
    for (auto _ : state) {
        // From the choice of a picture until the colouring screen has run its first frame.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        GameManager::Instance()->PlayPaint(rig.pictureId, false, nullptr);
        RunUntil(rig.engine, [&] { return rig.InScene(GameManager::kGameplayScene); });
        rig.Frame();
        cpu += ThreadCpuSeconds() - cpuStart;
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        RunSeconds(rig.engine, 1.0);
        GameManager::Instance()->BackToLobby();
        RunUntil(rig.engine, [&] { return rig.InScene(GameManager::kLobbyScene); });
        RunSeconds(rig.engine, 1.0);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["seconds"] = total / iterations;
    state.counters["share_of_overlay"] = total / iterations / kPlayOverlaySeconds;
    // The thread's CPU time beside it: the same on an idle machine, steadier on a busy one.
    state.counters["cpu_share_of_overlay"] = cpu / iterations / kPlayOverlaySeconds;
    state.counters["goal_share_of_overlay"] = kSceneBuildGoal;
}

// The first opening of a picture after the game starts: a new game each time, the lobby left idle
// for a second of frames and of wall time as a player looks at it, then the largest picture chosen. Times every frame from
// the choice until the colouring screen has run its first one, and the longest of them.
void BM_FirstSceneBuildAndActivation(benchmark::State& state) {
    double total = 0.0, cpu = 0.0, longest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto lobbyShown = std::chrono::steady_clock::now();
        auto game = std::make_unique<StartedGame>();
        RunSeconds(game->engine, 1.0);
        std::this_thread::sleep_until(lobbyShown + std::chrono::seconds(1));
        state.ResumeTiming();
        const double cpuStart = ThreadCpuSeconds();
        const auto timedFrame = [&] {
            const auto start = std::chrono::steady_clock::now();
            game->Frame();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += seconds;
            longest = std::max(longest, seconds);
        };
        const auto start = std::chrono::steady_clock::now();
        GameManager::Instance()->PlayPaint(game->pictureId, false, nullptr);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (int i = 0; i < 3000 && !game->InScene(GameManager::kGameplayScene); ++i) timedFrame();
        timedFrame();
        cpu += ThreadCpuSeconds() - cpuStart;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["seconds"] = total / iterations;
    state.counters["share_of_overlay"] = total / iterations / kPlayOverlaySeconds;
    state.counters["cpu_share_of_overlay"] = cpu / iterations / kPlayOverlaySeconds;
    state.counters["longest_frame_ms"] = longest * 1000.0;
    state.counters["goal_share_of_overlay"] = kFirstOpenGoal;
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

// Spots of the picture area, on a grid, where a tap reaches no region (the area itself takes it):
// those from which the assistance reaches a region, and those from which it reaches none.
struct MissedSpots {
    std::vector<Vector2> reached;
    std::vector<Vector2> unreached;
};

MissedSpots FindMissedSpots(const ColouringRig& rig) {
    constexpr float kStep = 6.0f;
    const GameObject* area = rig.screen->GetGameObject()->FindChild("PictureScrollView");
    const Picture& picture = *rig.screen->CurrentPicture();
    const Rect bounds = area->GetRectTransform()->WorldBounds();
    MissedSpots spots;
    for (float y = bounds.y + kStep / 2; y < bounds.yMax(); y += kStep)
        for (float x = bounds.x + kStep / 2; x < bounds.xMax(); x += kStep) {
            const auto hits = EventSystem::Current().RaycastAll({x, y});
            if (hits.empty() || hits.front().gameObject != area) continue;
            const bool reached = PictureTapAssist::FindNearestLayer(picture, {x, y}, PictureTapAssist::RadiusPixels()) != nullptr;
            (reached ? spots.reached : spots.unreached).push_back({x, y});
        }
    return spots;
}

void BM_AssistedTapToRedrawnFrame(benchmark::State& state) {
    ColouringRig rig;
    const std::vector<Vector2> spots = FindMissedSpots(rig).reached;
    if (spots.empty()) {
        state.SkipWithError("no spot of the picture is left to the assistance");
        return;
    }
    (void)RenderSystem::Current().TakeChangedRects();
    std::size_t next = 0, painted = 0, taps = 0;
    const float factors[] = {0.3f, 0.5f, 0.7f};
    Measure(state, [&] {
        // A new shade for every tap, none the same as the two before it, so that the tap filter
        // lets every tap paint, also where several spots lead to the same region.
        rig.screen->OnColorSliderValueChanged(factors[taps % 3]);
        const std::size_t entries = rig.screen->History().size();
        EventSystem& events = EventSystem::Current();
        events.PointerDown(0, spots[next]);
        events.PointerUp(0, spots[next]);
        next = (next + 1) % spots.size();
        rig.Frame();
        (void)RenderSystem::Current().TakeChangedRects();
        painted += rig.screen->History().size() > entries;
        ++taps;
    });
    state.counters["goal_share_of_budget"] = kTapGoal;
    state.counters["spots"] = static_cast<double>(spots.size());
    state.counters["painted_share_of_taps"] = static_cast<double>(painted) / static_cast<double>(taps);
    state.counters["picture"] = rig.pictureId;
}

void BM_AssistSearchOverEveryMissedSpot(benchmark::State& state) {
    ColouringRig rig;
    const MissedSpots spots = FindMissedSpots(rig);
    std::vector<Vector2> all = spots.reached;
    all.insert(all.end(), spots.unreached.begin(), spots.unreached.end());
    const Picture& picture = *rig.screen->CurrentPicture();
    const float radius = PictureTapAssist::RadiusPixels();
    // The thread's CPU time: on a busy machine a wall-clock worst case is mostly the scheduler's.
    double total = 0.0, worst = 0.0;
    long long searches = 0;
    for (auto _ : state) {
        for (const Vector2 spot : all) {
            const double start = ThreadCpuSeconds();
            benchmark::DoNotOptimize(PictureTapAssist::FindNearestLayer(picture, spot, radius));
            const double seconds = ThreadCpuSeconds() - start;
            total += seconds;
            worst = std::max(worst, seconds);
            ++searches;
        }
    }
    const double mean = searches == 0 ? 0.0 : total / static_cast<double>(searches);
    state.counters["mean_us"] = mean * 1e6;
    state.counters["worst_us"] = worst * 1e6;
    state.counters["worst_share_of_budget"] = worst / kFrameBudget;
    state.counters["goal_worst_share_of_budget"] = kAssistSearchGoal;
    state.counters["spots_reaching_a_region"] = static_cast<double>(spots.reached.size());
    state.counters["spots_reaching_none"] = static_cast<double>(spots.unreached.size());
}

void BM_HintSearchLargestPicture(benchmark::State& state) {
    ColouringRig rig;
    const Picture& picture = *rig.screen->CurrentPicture();
    const Rect view = rig.screen->GetGameObject()->FindChild("PictureScrollView")->GetRectTransform()->WorldBounds();
    std::size_t candidates = 0;
    Measure(state, [&] {
        const std::vector<HintSearch::Candidate> uncoloured = HintSearch::Uncoloured(picture);
        candidates = uncoloured.size();
        benchmark::DoNotOptimize(HintSearch::Pick(uncoloured, view));
    });
    state.counters["goal_share_of_budget"] = kHintSearchGoal;
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["picture"] = rig.pictureId;
}

void BM_HintPressToFrame(benchmark::State& state) {
    ColouringRig rig;
    GameObject* screen = rig.screen->GetGameObject();
    auto* hint = screen->FindChild("HintButton")->GetComponent<PictureHint>();
    auto* view = screen->FindChild("PictureScrollView")->GetComponent<PinchZoomView>();
    const Rect frame = view->GetRectTransform()->WorldBounds();
    // Each press starts from the whole picture, as the first press of a session does: it zooms in
    // to the region and pans there, so the frame that shows it redraws the whole view.
    Measure(
        state,
        [&] {
            hint->OnHintButtonClick();
            rig.Frame();
        },
        [&] {
            view->ZoomTo(1.0f, {frame.x + frame.width * 0.5f, frame.y + frame.height * 0.5f});
            RunSeconds(rig.engine, 1.5);  // the earlier pulse ends
        });
    state.counters["goal_share_of_budget"] = kHintPressGoal;
    state.counters["scale"] = view->Scale();
    state.counters["layers"] = static_cast<double>(rig.screen->CurrentPicture()->Layers().size());
}

// Beside the hint press: the zoom button's press from the whole picture to its zoom, the same
// redraw of the whole view at the same zoom, with no search.
void BM_ZoomButtonPressToFrame(benchmark::State& state) {
    ColouringRig rig;
    auto* zoom = rig.screen->GetGameObject()->FindChild("ZoomButton")->GetComponent<PictureZoomController>();
    Measure(
        state,
        [&] {
            zoom->OnZoomButtonClick();
            rig.Frame();
        },
        [&] {
            if (zoom->IsZoom()) zoom->OnZoomButtonClick();
            rig.Frame();
        });
    state.counters["scale"] = PictureZoomController::kZoomedScale;
}

// First, so the memory it reads is not left over from the other cases.
BENCHMARK(BM_ResidentMemoryAfter200Taps)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintingTapToRedrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplaySceneBuildAndActivation)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstSceneBuildAndActivation)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SliderDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistedTapToRedrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistSearchOverEveryMissedSpot)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HintSearchLargestPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintPressToFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomButtonPressToFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
