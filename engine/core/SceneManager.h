#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace hueleaf {

class GameObject;

// Progress of one asynchronous scene load. With activation held back, progress stops at 0.9 once
// the scene is built; allowing activation swaps it in on the next loading step.
class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    bool AllowSceneActivation = true;

private:
    friend class SceneManager;
    std::string _sceneName;
    std::unique_ptr<Scene> _built;
    float _progress = 0.0f;
    bool _done = false;
};

// Builds scenes by registered builders and swaps them in. Objects moved to the persistent scene
// survive every load.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    [[nodiscard]] bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }
    // Builds and runs a scene at once (the first scene of the app).
    void OpenFirstScene(const std::string& name);
    // Starts an asynchronous single-scene load; the scene is built on the next loading step.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    [[nodiscard]] Scene* ActiveScene() const { return _active.get(); }
    [[nodiscard]] Scene* PersistentScene() const { return _persistent.get(); }
    // Where a new root object goes: the scene being built, else the active one.
    [[nodiscard]] Scene* SceneForNewObjects() const;
    // Moves a root object (or the root of its tree) into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // One loading step, run by the frame loop.
    void Step();
    // Destroys every scene (engine shutdown).
    void DestroyAll();

private:
    std::unique_ptr<Scene> Build(const std::string& name);
    void Activate(std::unique_ptr<Scene> scene);

    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    Scene* _underConstruction = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
};

}  // namespace hueleaf
