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

// The contexts and everything under any of them, each once, in hierarchy order: one walk however
// many contexts there are, so a path of many "**" costs one walk per segment.
std::vector<GameObject*> AnyDepth(const std::vector<GameObject*>& contexts, const std::vector<GameObject*>& roots) {
    const std::unordered_set<GameObject*> from(contexts.begin(), contexts.end());
    const bool everything = from.count(nullptr) != 0;
    std::vector<GameObject*> reached;
    if (everything) reached.push_back(nullptr);
    std::vector<std::pair<GameObject*, bool>> stack;  // object, whether a context lies above it
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) stack.emplace_back(*root, everything);
    while (!stack.empty()) {
        const auto [object, below] = stack.back();
        stack.pop_back();
        const bool inside = below || from.count(object) != 0;
        if (inside) reached.push_back(object);
        const auto& children = object->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.emplace_back(child->get(), inside);
    }
    return reached;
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

    // Contexts stay distinct: children of distinct objects are distinct, and "**" reaches each
    // object once.
    std::vector<GameObject*> contexts{nullptr};
    for (const Segment& segment : segments) {
        if (segment.anyDepth) {
            contexts = AnyDepth(contexts, roots);
            continue;
        }
        std::vector<GameObject*> next;
        for (GameObject* context : contexts) {
            int seen = 0;
            for (GameObject* child : ChildrenOf(context, roots)) {
                if (child->GetName() != segment.name) continue;
                if (segment.index < 0 || seen == segment.index) next.push_back(child);
                ++seen;
            }
        }
        contexts = std::move(next);
    }

    // After "**" a parent's matches come before those of its children: report in hierarchy order.
    const std::unordered_set<GameObject*> matched(contexts.begin(), contexts.end());
    std::vector<GameObject*> ordered;
    Walk(roots, [&](GameObject& object) {
        if (matched.count(&object) != 0) ordered.push_back(&object);
        return true;
    });
    return ordered;
}

}  // namespace hueleaf
