#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"

namespace hueleaf {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : _roots)
        if (root->IsAlive() && root->GetName() == name) return root.get();
    return nullptr;
}

void Scene::Run() {
    _running = true;
    // A root may move itself to the persistent scene while we walk: walk a snapshot.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.emplace_back(root.get());
    for (auto& ref : roots) {
        GameObject* root = ref.Get();
        if (root != nullptr && root->ActiveSelf()) Lifecycle::Activate(*root);
    }
}

void Scene::DestroyAll() {
    // Destroy from the back so that detaching never shifts the roots still to visit.
    while (!_roots.empty()) Object::Destroy(_roots.back().get());
    _running = false;
}

}  // namespace hueleaf
