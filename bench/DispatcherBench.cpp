// The main-thread queue that ad results cross: the cost per action of enqueuing from a worker
// thread (the ad service's side), and of draining on the main thread, once per frame (the game's
// side: each action starts as a short routine and runs at once).
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "game/ads/MainThreadDispatcher.h"
#include "platform/Services.h"

namespace hueleaf {
namespace {

constexpr int kActionsPerFrame = 1000;

void OpenSceneWithDispatcher(Engine& engine) {
    Screen::SetSize(1080, 1920);
    engine.Scenes().Register("Bench", [](Scene&) { MainThreadDispatcher::AddTo(*GameObject::Create("MainThreadDispatcher")); });
    engine.Scenes().OpenFirstScene("Bench");
    engine.Frame(Engine::kHeadlessStep);
}

void EnqueueFromWorker(MainThreadDispatcher& dispatcher, int& counter) {
    std::thread worker([&] {
        for (int i = 0; i < kActionsPerFrame; ++i) dispatcher.Enqueue([&counter] { ++counter; });
    });
    worker.join();
}

// Timed: a worker thread's enqueues (thread start included, as an SDK callback burst would pay
// for waking its thread). Untimed: the drain.
void BM_DispatcherEnqueueFromWorker(benchmark::State& state) {
    Services services;
    Engine engine;
    OpenSceneWithDispatcher(engine);
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    int counter = 0;
    for (auto _ : state) {
        EnqueueFromWorker(dispatcher, counter);
        state.PauseTiming();
        engine.Frame(Engine::kHeadlessStep);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kActionsPerFrame);
}

// Timed: the frame that drains the queue (an empty frame of this scene costs a few microseconds).
void BM_DispatcherDrainOnMainThread(benchmark::State& state) {
    Services services;
    Engine engine;
    OpenSceneWithDispatcher(engine);
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    int counter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EnqueueFromWorker(dispatcher, counter);
        state.ResumeTiming();
        engine.Frame(Engine::kHeadlessStep);
    }
    state.SetItemsProcessed(state.iterations() * kActionsPerFrame);
    if (counter != static_cast<int>(state.iterations()) * kActionsPerFrame) state.SkipWithError("actions lost");
}

BENCHMARK(BM_DispatcherEnqueueFromWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DispatcherDrainOnMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
