/*
 * Copies a GameObject tree in two passes. The first gives each object and component of the source
 * a fresh life token; the second clones the nodes while that token map is in force, so Ref fields
 * pointing inside the tree come out pointing at the copy. Instantiate then hands the finished copy
 * to a parent or to a scene's roots.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeVersion.h"

namespace hueleaf {

namespace {

// The map must be complete before any node is cloned, since a component may hold a Ref to a
// sibling or child that is copied later.
void MapTokens(const GameObject& source, CloneContext::TokenMap& map) {
    map.emplace(source.Token().get(), std::make_shared<LifeToken>());
    for (const auto& component : source.Components())
        map.emplace(component->Token().get(), std::make_shared<LifeToken>());
    for (const auto& child : source.Children()) MapTokens(*child, map);
}

}  // namespace

std::unique_ptr<GameObject> Instantiator::CopyNode(const GameObject& source) {
    std::unique_ptr<GameObject> copy(new GameObject(source, GameObject::ShallowCopyTag{}));
    for (const auto& component : source.Components()) {
        if (!component->IsAlive()) continue;
        std::unique_ptr<Component> clone = component->Clone();
        clone->_gameObject = copy.get();
        if (auto* rect = dynamic_cast<RectTransform*>(clone.get()); rect && copy->_rect == nullptr) copy->_rect = rect;
        copy->_components.push_back(std::move(clone));
    }
    return copy;
}

std::unique_ptr<GameObject> Instantiator::CopyTree(const GameObject& source) {
    auto copy = CopyNode(source);
    for (const auto& child : source.Children()) {
        if (!child->IsAlive()) continue;
        auto childCopy = CopyTree(*child);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<GameObject> Instantiator::CloneTemplate(const GameObject& source) {
    CloneContext::TokenMap map;
    MapTokens(source, map);
    CloneContext context(std::move(map));
    // The context has to outlive this call: Ref's copy constructor asks CloneContext::Remap for
    // the new token while components are being cloned.
    return CopyTree(source);
}

GameObject* Instantiator::Instantiate(const GameObject& source, GameObject* parent) {
    std::unique_ptr<GameObject> copy = CloneTemplate(source);
    GameObject* raw = copy.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(copy));
        return raw;
    }
    Scene* scene = Engine::Current().Scenes().SceneForNewObjects();
    raw->SetSceneRecursive(scene);
    scene->_roots.push_back(std::move(copy));
    TreeVersion::Changed();
    // In a scene still being built nothing runs yet; Scene::Run activates its roots later.
    if (raw->IsRunning() && raw->ActiveSelf()) Lifecycle::Activate(*raw);
    return raw;
}

}  // namespace hueleaf
