/*
 * Runs the frame loop: Frame advances the clocks, then goes through the phases in a fixed order,
 * mixing system ticks with the Start, Update and LateUpdate hooks of components. Components come
 * in through QueueStart and Register and are dropped by Compact at the end of the frame. Destroyed
 * objects wait in the graveyard until the raw pointers to them are gone. The Time and Application
 * functions read and write the current engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace hueleaf {

namespace {
Engine* g_current = nullptr;
}

// Engines nest: the newest becomes current and its destructor restores the one before, so they
// must be destroyed in reverse order of creation.
Engine::Engine() : _previous(g_current) { g_current = this; }

// Systems shut down while the objects still exist and are freed only after them. `g_current` is
// restored last, because destroying an object goes through Engine::Current() to reach Reclaim.
Engine::~Engine() {
    for (auto& system : _systems) system->Shutdown();
    _scenes.DestroyAll();
    _graveyard.clear();
    _leaveWatchers.clear();
    _systems.clear();
    g_current = _previous;
}

Engine& Engine::Current() {
    if (g_current == nullptr) throw std::logic_error("Engine::Current: no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddSystem(std::unique_ptr<EngineSystem> system, std::type_index type) {
    _systemIndex[type] = system.get();
    if (system->WatchesComponentLeave()) _leaveWatchers.push_back(system.get());
    _systems.push_back(std::move(system));
}

void Engine::TickSystems(FramePhase phase) {
    // Index loop: a system may be created while another ticks.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->Tick(phase);
}

// Both deltas are fixed before the first phase, so a time scale set during a frame counts from the
// next one. With realDelta 0.02 and timeScale 0.5, deltaTime is 0.01 while `realtime` still grows
// by 0.02.
void Engine::Frame(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    realtime += realDelta;
    ++frameCount;

    TickSystems(FramePhase::Input);
    RunStarts();
    TickSystems(FramePhase::Start);
    RunUpdates(false);
    TickSystems(FramePhase::Update);
    TickSystems(FramePhase::Tasks);
    TickSystems(FramePhase::Tweens);
    TickSystems(FramePhase::DelayedCalls);
    _scenes.Step();
    TickSystems(FramePhase::SceneLoading);
    RunUpdates(true);
    TickSystems(FramePhase::LateUpdate);
    TickSystems(FramePhase::Render);
    TickSystems(FramePhase::EndOfFrame);
    TickSystems(FramePhase::Reclaim);
    // Must come before the clear below: `_running` holds raw pointers, and entries of destroyed
    // components have to go before their memory does.
    Compact();
    _graveyard.clear();
}

void Engine::QueueStart(Component& component) { _pendingStart.emplace_back(&component); }

void Engine::Register(Component& component) {
    // The flag keeps a component in `_running` only once, even when it leaves and returns within
    // one frame.
    if (component._registered || !component.UsesFrameCallbacks()) return;
    component._registered = true;
    _running.push_back(&component);
}

void Engine::RunStarts() {
    // Swapped out first, so components queued by a Start hook land in the emptied list and wait
    // for the next frame.
    std::vector<Ref<Component>> due;
    due.swap(_pendingStart);
    for (auto& ref : due) {
        Component* component = ref.Get();
        if (component == nullptr || component->_started || !component->IsActiveAndEnabled()) {
            // Kept only while its OnEnable stands: one that left is queued again by its next
            // OnEnable, so a large inactive tree (a list's hidden cells) costs nothing per frame.
            if (component != nullptr && !component->_started && component->_enableCalled) _pendingStart.push_back(ref);
            continue;
        }
        // Set before the call, so a second queued entry for this component is dropped.
        component->_started = true;
        component->Start();
    }
}

void Engine::RunUpdates(bool late) {
    // The count is taken up front: a component registered during the walk is first visited by the
    // next walk.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _running[i];
        if (component == nullptr || !component->_started || !component->_enableCalled) continue;
        if (!component->IsAlive()) continue;
        if (late)
            component->LateUpdate();
        else
            component->Update();
    }
}

void Engine::Compact() {
    std::erase_if(_running, [](Component* c) {
        if (c == nullptr) return true;
        if (c->IsAlive() && c->_enableCalled) return false;
        // Lets Register add the component again when it comes back.
        c->_registered = false;
        return true;
    });
    std::erase_if(_pendingStart, [](const Ref<Component>& r) { return !r; });
}

void Engine::Reclaim(std::unique_ptr<Object> object) {
    // Liveness is already false; freeing waits for the end of the frame so running code that
    // still holds a raw pointer from this frame stays safe.
    _graveyard.push_back(std::move(object));
}

void Engine::NotifyLeave(Component& component) {
    // Index loop: a system may be created while another is told.
    for (std::size_t i = 0; i < _leaveWatchers.size(); ++i) _leaveWatchers[i]->OnComponentLeave(component);
}

void Engine::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // Reaches only components in `_running`, so those whose UsesFrameCallbacks is false do not
    // hear it.
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::ApplicationQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

template <class Notify>
void Engine::ForEachRunning(Notify notify) {
    // Index loop over those running now: a listener may create components.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _running[i];
        if (component != nullptr && component->IsAlive() && component->_enableCalled) notify(*component);
    }
}

// Like the accessors below, throws std::logic_error through Engine::Current when no engine is
// current.
float Time::DeltaTime() { return Engine::Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().unscaledDeltaTime; }
double Time::TimeSinceStart() { return Engine::Current().time; }
double Time::RealtimeSinceStartup() { return Engine::Current().realtime; }
void Time::SetTimeScale(float scale) { Engine::Current().timeScale = scale; }
long Time::FrameCount() { return Engine::Current().frameCount; }
int Application::TargetFrameRate() { return Engine::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
int Application::VSyncCount() { return Engine::Current().vSyncCount; }
void Application::SetVSyncCount(int count) { Engine::Current().vSyncCount = count; }

}  // namespace hueleaf
