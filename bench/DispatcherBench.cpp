// The main-thread queue that ad results cross: the cost per action of enqueuing from a worker
// thread (the ad service's side), and of draining on the main thread, once per frame (the game's
// side: each action starts as a short routine and runs at once).
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "game/ads/MainThreadDispatcher.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

constexpr int kActionsPerFrame = 1000;

// A running scene with the dispatcher, and the actions it has run so far.
struct DispatcherRig {
    DispatcherRig() {
        Screen::SetSize(1080, 1920);
        engine.Scenes().Register("Bench", [](Scene&) { MainThreadDispatcher::AddTo(*GameObject::Create("MainThreadDispatcher")); });
        engine.Scenes().OpenFirstScene("Bench");
        engine.Frame(Engine::kHeadlessStep);
    }
    void EnqueueFromWorker() {
        MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
        std::thread worker([&] {
            for (int i = 0; i < kActionsPerFrame; ++i) dispatcher.Enqueue([this] { ++counter; });
        });
        worker.join();
    }
    void Drain() { engine.Frame(Engine::kHeadlessStep); }
    // Counts the actions and reports any that never ran.
    void Report(benchmark::State& state) const {
        state.SetItemsProcessed(state.iterations() * kActionsPerFrame);
        if (counter != static_cast<int>(state.iterations()) * kActionsPerFrame) state.SkipWithError("actions lost");
    }

    Services services;
    Engine engine;
    int counter = 0;
};

// Timed: a worker thread's enqueues (thread start included, as an SDK callback burst would pay
// for waking its thread). Untimed: the drain.
void BM_DispatcherEnqueueFromWorker(benchmark::State& state) {
    DispatcherRig rig;
    for (auto _ : state) {
        rig.EnqueueFromWorker();
        state.PauseTiming();
        rig.Drain();
        state.ResumeTiming();
    }
    rig.Report(state);
}

// Timed: the frame that drains the queue (an empty frame of this scene costs a few microseconds).
void BM_DispatcherDrainOnMainThread(benchmark::State& state) {
    DispatcherRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.EnqueueFromWorker();
        state.ResumeTiming();
        rig.Drain();
    }
    rig.Report(state);
}

BENCHMARK(BM_DispatcherEnqueueFromWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DispatcherDrainOnMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
