#include "app/ObjectPath.h"

#include <cctype>
#include <unordered_set>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hueleaf {

namespace {

// The children of a context; the null context stands for the virtual root above every scene root.
std::vector<GameObject*> ChildrenOf(GameObject* context, const std::vector<GameObject*>& roots) {
    if (context == nullptr) return roots;
    std::vector<GameObject*> children;
    for (const auto& child : context->Children()) children.push_back(child.get());
    return children;
}

void AddDescendants(GameObject* context, const std::vector<GameObject*>& roots, std::vector<GameObject*>& into) {
    for (GameObject* child : ChildrenOf(context, roots)) {
        into.push_back(child);
        AddDescendants(child, roots, into);
    }
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::vector<GameObject*> ObjectPath::Roots(const SceneManager& scenes) {
    std::vector<GameObject*> roots;
    for (Scene* scene : {scenes.ActiveScene(), scenes.PersistentScene()}) {
        if (scene == nullptr) continue;
        for (const auto& root : scene->Roots()) roots.push_back(root.get());
    }
    return roots;
}

ObjectPath::Segment ObjectPath::ParseSegment(const std::string& text) {
    if (text == "**") return {.name = {}, .index = -1, .anyDepth = true};
    // "Name[3]" picks by index; a name that merely contains brackets ("[@DataManager]") stays whole.
    const auto open = text.rfind('[');
    if (open != std::string::npos && open > 0 && text.back() == ']') {
        const std::string digits = text.substr(open + 1, text.size() - open - 2);
        if (AllDigits(digits) && digits.size() < 9) return {.name = text.substr(0, open), .index = std::stoi(digits)};
    }
    return {.name = text};
}

std::vector<ObjectPath::Segment> ObjectPath::Split(const std::string& pattern) {
    std::vector<Segment> segments;
    std::size_t start = 0;
    while (start <= pattern.size()) {
        const auto end = std::min(pattern.find('/', start), pattern.size());
        if (end > start) segments.push_back(ParseSegment(pattern.substr(start, end - start)));
        start = end + 1;
    }
    return segments;
}

std::vector<GameObject*> ObjectPath::Resolve(const SceneManager& scenes, const std::string& pattern) {
    const std::vector<GameObject*> roots = Roots(scenes);
    const std::vector<Segment> segments = Split(pattern);
    if (segments.empty()) return {};

    std::vector<GameObject*> contexts{nullptr};
    for (const Segment& segment : segments) {
        std::vector<GameObject*> next;
        for (GameObject* context : contexts) {
            if (segment.anyDepth) {
                next.push_back(context);
                AddDescendants(context, roots, next);
                continue;
            }
            int seen = 0;
            for (GameObject* child : ChildrenOf(context, roots)) {
                if (child->GetName() != segment.name) continue;
                if (segment.index < 0 || seen == segment.index) next.push_back(child);
                ++seen;
            }
        }
        contexts = std::move(next);
    }

    // Several contexts can reach one object through "**": report each once, in hierarchy order.
    const std::unordered_set<GameObject*> matched(contexts.begin(), contexts.end());
    std::vector<GameObject*> ordered;
    Walk(roots, [&](GameObject& object) {
        if (matched.count(&object) != 0) ordered.push_back(&object);
        return true;
    });
    return ordered;
}

}  // namespace hueleaf
