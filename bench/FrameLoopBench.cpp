// Cost of one frame of the loop when the scene is full of objects that have nothing to do: the
// price every screen pays before any game logic runs. 10,000 objects is several times the busiest
// screen (a gallery of pictures with all their layers).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "platform/Services.h"

namespace hueleaf {
namespace {

constexpr int kObjects = 10000;
constexpr int kPerGroup = 100;

// A component with per-frame hooks that do nothing, so the loop still has to call them.
class IdleBehaviour final : public Component {
    HUELEAF_COMPONENT(IdleBehaviour)

protected:
    void Update() override {}
    void LateUpdate() override {}
};

// 100 groups of 100 objects, each object with the idle component or without.
void BuildScene(Engine& engine, bool withBehaviour) {
    engine.Scenes().Register("Bench", [withBehaviour](Scene&) {
        for (int g = 0; g < kObjects / kPerGroup; ++g) {
            GameObject* group = GameObject::Create("Group");
            for (int i = 0; i < kPerGroup; ++i) {
                GameObject* object = GameObject::Create("Item", group);
                if (withBehaviour) object->AddComponent<IdleBehaviour>();
            }
        }
    });
    engine.Scenes().OpenFirstScene("Bench");
    engine.Frame(Engine::kHeadlessStep);  // every Start has run
}

void RunFrames(benchmark::State& state, bool withBehaviour) {
    Screen::SetSize(1080, 1920);
    Services services;
    Engine engine;
    BuildScene(engine, withBehaviour);
    for (auto _ : state) engine.Frame(Engine::kHeadlessStep);
    state.counters["objects"] = kObjects;
}

void BM_FrameWithIdleObjects(benchmark::State& state) { RunFrames(state, false); }
void BM_FrameWithIdleBehaviours(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_FrameWithIdleObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
