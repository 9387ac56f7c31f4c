#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace hueleaf {

class Component;
class GameObject;
class Object;

// The runtime: frame loop, clocks, scenes, the running components and the systems ticked each
// frame. One engine is current at a time (the app's, or a test's).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame whose real duration was `realDelta` seconds.
    void Frame(float realDelta);
    // The fixed step of headless runs: every run on the virtual clock is repeatable.
    static constexpr float kHeadlessStep = 1.0f / 61.0f;

    SceneManager& Scenes() { return _scenes; }

    // The system of type T, created and registered on first use.
    template <class T>
    T& Get() {
        auto found = _systemIndex.find(typeid(T));
        if (found != _systemIndex.end()) return *static_cast<T*>(found->second);
        auto system = std::make_unique<T>();
        T* raw = system.get();
        AddSystem(std::move(system), typeid(T));
        return *raw;
    }
    template <class T>
    [[nodiscard]] T* Find() const {
        auto found = _systemIndex.find(typeid(T));
        return found == _systemIndex.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    void Install(std::unique_ptr<T> system) { AddSystem(std::move(system), typeid(T)); }

    // Clock state (read through Time).
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    long frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    // Whether the app is paused (sent to components when it changes).
    void SetPaused(bool paused);
    // The app is about to end: running components hear it (OnApplicationQuit). The runners call it
    // once, when the window is closed or the run is asked to stop.
    void ApplicationQuit();

    // Internal: used by the life-cycle rules.
    void QueueStart(Component& component);
    void Register(Component& component);
    void Reclaim(std::unique_ptr<Object> object);
    void NotifyLeave(Component& component);

private:
    void AddSystem(std::unique_ptr<EngineSystem> system, std::type_index type);
    void TickSystems(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    template <class Notify>
    void ForEachRunning(Notify notify);
    void Compact();

    SceneManager _scenes;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    // The systems that watch components leave (a subset of _systems).
    std::vector<EngineSystem*> _leaveWatchers;
    std::unordered_map<std::type_index, EngineSystem*> _systemIndex;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Component*> _running;
    std::vector<std::unique_ptr<Object>> _graveyard;
    bool _paused = false;
    Engine* _previous = nullptr;
};

}  // namespace hueleaf
