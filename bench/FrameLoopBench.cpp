// Cost of one frame of the loop when the scene is full of objects that have nothing to do: the
// price every screen pays before any game logic runs. 10,000 objects is several times the busiest
// screen (a gallery of pictures with all their layers). Each case reports how many objects the
// frame really reached, so a loop that skips its objects cannot pass for a fast one.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

constexpr int kObjects = 10000;
constexpr int kPerGroup = 100;

// A component with per-frame hooks that only count their calls, so the loop has to call them.
class IdleBehaviour final : public Component {
    HUELEAF_COMPONENT(IdleBehaviour)
public:
    static inline std::size_t updates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override {}
};

enum class Filling { Behaviours, Images };

// 100 groups of 100 objects under a canvas, each object with the idle component or with a small
// image that never changes (the render walk visits it every frame and finds nothing to redraw).
void BuildScene(Engine& engine, Filling filling) {
    engine.Scenes().Register("Bench", [filling](Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (int g = 0; g < kObjects / kPerGroup; ++g) {
            GameObject* group = GameObject::Create("Group", canvas);
            for (int i = 0; i < kPerGroup; ++i) {
                GameObject* object = GameObject::Create("Item", group);
                if (filling == Filling::Behaviours) {
                    object->AddComponent<IdleBehaviour>();
                    continue;
                }
                object->AddComponent<Image>();
                object->GetRectTransform()->SetSizeDelta({4.0f, 4.0f});
                object->GetRectTransform()->SetAnchoredPosition({static_cast<float>(i * 8 - 400), static_cast<float>(g * 8 - 400)});
            }
        }
    });
    engine.Scenes().OpenFirstScene("Bench");
    engine.Frame(Engine::kHeadlessStep);  // every Start has run
}

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    Screen::SetSize(1080, 1920);
    Services services;
    Engine engine;
    BuildScene(engine, Filling::Behaviours);
    IdleBehaviour::updates = 0;
    for (auto _ : state) engine.Frame(Engine::kHeadlessStep);
    state.counters["objects"] = kObjects;
    state.counters["updated_per_frame"] = static_cast<double>(IdleBehaviour::updates) / static_cast<double>(state.iterations());
}

void BM_FrameWithUnchangedImages(benchmark::State& state) {
    Screen::SetSize(1080, 1920);
    Services services;
    Engine engine;
    RenderSystem& render = RenderSystem::Current();
    BuildScene(engine, Filling::Images);
    for (auto _ : state) engine.Frame(Engine::kHeadlessStep);
    state.counters["objects"] = kObjects;
    state.counters["walked_images_per_frame"] = static_cast<double>(render.LastDrawList().Size());
}

BENCHMARK(BM_FrameWithIdleBehaviours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithUnchangedImages)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
