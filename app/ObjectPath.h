#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace hueleaf {

class SceneManager;

// Names objects the way driver scripts do: names from the root of the active scene (the objects
// that survive scene loads count as roots too), joined by '/'. "Name[k]" picks the k-th child of
// that name (from 0); "**" stands for any number of levels, none included.
class ObjectPath {
public:
    // Every object the pattern names, in hierarchy order (active scene, then persistent objects).
    [[nodiscard]] static std::vector<GameObject*> Resolve(const SceneManager& scenes, const std::string& pattern);
    // The roots searched, in hierarchy order.
    [[nodiscard]] static std::vector<GameObject*> Roots(const SceneManager& scenes);
    // Calls `visit` for every object under the roots, depth first, parents before children.
    // `visit` returns whether to go on into the object's children.
    template <class Visit>
    static void Walk(const std::vector<GameObject*>& roots, Visit&& visit);

private:
    struct Segment {
        std::string name;
        int index = -1;  // -1: every child of that name
        bool anyDepth = false;
    };
    [[nodiscard]] static std::vector<Segment> Split(const std::string& pattern);
    [[nodiscard]] static Segment ParseSegment(const std::string& text);
};

template <class Visit>
void ObjectPath::Walk(const std::vector<GameObject*>& roots, Visit&& visit) {
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (!visit(*object)) continue;
        const auto& children = object->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(child->get());
    }
}

}  // namespace hueleaf
