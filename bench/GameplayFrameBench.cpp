// The colouring screen at 1080 x 1920, drawn offscreen, on the catalogue picture with the most
// layers. Three paths, each against the frame budget of the game's 61 frames per second:
//   - a painting tap, from the pointer input to the frame that shows the new colour;
//   - a frame while a finger drags the shade slider (recolours the handle and the swatch);
//   - an idle frame, where nothing changed.
// And two costs of a session, each against its yardstick taken in the same run:
//   - resident memory after 200 taps (each followed by the praise it sets off) against resident
//     memory once the picture has opened;
//   - the wall time of the frames from choosing a picture until the colouring screen runs,
//     against the 1.0 s the loading overlay stays up.
// Each reports its ratio and, beside it, the goal it is held to.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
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
constexpr double kTapGoal = 0.15;            // of the frame budget
constexpr double kMemoryGoal = 1.2;          // times the resident memory on opening
constexpr double kPlayOverlaySeconds = 1.0;  // how long the overlay hides the scene change
constexpr double kSceneBuildGoal = 0.1;      // of the overlay's time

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
    [[nodiscard]] bool InScene(const char* name) { return engine.Scenes().ActiveScene()->GetName() == name; }

    Services services;
    Engine engine;
    std::int32_t pictureId = 0;
    GameplayController* screen = nullptr;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `body` once per iteration, timing only it, and reports its mean against the budget: wall
// time, and the thread's CPU time beside it (the same on an idle machine, steadier on a busy one).
void Measure(benchmark::State& state, const std::function<void()>& body) {
    double total = 0.0, cpu = 0.0;
    for (auto _ : state) {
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

// First, so the memory it reads is not left over from the other cases.
BENCHMARK(BM_ResidentMemoryAfter200Taps)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintingTapToRedrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplaySceneBuildAndActivation)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SliderDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
