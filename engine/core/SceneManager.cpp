/*
 * Builds scenes through registered builders and keeps one active scene beside a persistent one. A
 * load request only queues an operation; Step builds the scene in one call and swaps it in on a
 * later one. While a builder runs, _underConstruction directs new root objects into its scene.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TreeVersion.h"

namespace hueleaf {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Running from the start, so objects moved here can receive hooks even before a first scene is
    // opened.
    _persistent->_running = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

Scene* SceneManager::SceneForNewObjects() const {
    if (_underConstruction != nullptr) return _underConstruction;
    return _active.get();
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto found = _builders.find(name);
    if (found == _builders.end()) throw std::runtime_error("SceneManager: no scene named \"" + name + "\"");
    auto scene = std::make_unique<Scene>(name);
    // Saved and restored, also when the builder throws, so that a builder may itself cause another
    // Build.
    Scene* previous = _underConstruction;
    _underConstruction = scene.get();
    try {
        found->second(*scene);
    } catch (...) {
        _underConstruction = previous;
        throw;
    }
    _underConstruction = previous;
    return scene;
}

void SceneManager::OpenFirstScene(const std::string& name) { Activate(Build(name)); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    // An unknown name fails at the request, not later inside Step.
    if (!HasScene(name)) throw std::runtime_error("SceneManager: no scene named \"" + name + "\"");
    auto operation = std::make_shared<AsyncOperation>();
    operation->_sceneName = name;
    _pending.push_back(operation);
    return operation;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    if (_active) {
        std::unique_ptr<Scene> old = std::move(_active);
        old->DestroyAll();
    }
    // Set before Run, so that root objects created by the new scene's hooks land in it. The old
    // scene has been destroyed by then.
    _active = std::move(scene);
    _active->Run();
}

void SceneManager::Step() {
    // Each pending load advances one stage per frame: build, then activate when allowed.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        // A shared copy, because hooks run below may queue another load and reallocate _pending.
        auto operation = _pending[i];
        if (!operation->_built) {
            operation->_built = Build(operation->_sceneName);
            operation->_progress = 0.9f;
            continue;
        }
        if (!operation->AllowSceneActivation) continue;
        Activate(std::move(operation->_built));
        operation->_progress = 1.0f;
        operation->_done = true;
    }
    std::erase_if(_pending, [](const auto& op) { return op->_done; });
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->GetParent() != nullptr) root = root->GetParent();
    if (root->GetScene() == _persistent.get() || root->GetScene() == nullptr) return;
    Scene* from = root->GetScene();
    // Read before the move: objects of a running scene have already had their hooks and must not
    // be activated a second time.
    const bool wasRunning = from->IsRunning();
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    owned->SetSceneRecursive(_persistent.get());
    _persistent->_roots.push_back(std::move(owned));
    TreeVersion::Changed();
    // An object marked while its scene is still being built starts running at once.
    if (!wasRunning && root->ActiveSelf()) Lifecycle::Activate(*root);
}

void SceneManager::DestroyAll() {
    // Dropped first, so scenes that were built but never activated are not swapped in by a later
    // Step.
    _pending.clear();
    if (_active) _active->DestroyAll();
    _persistent->DestroyAll();
    _active.reset();
}

}  // namespace hueleaf
