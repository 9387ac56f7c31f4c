#include "engine/ui/BackKey.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Keyboard.h"

namespace hueleaf {

BackKey& BackKey::Current() { return Engine::Current().Get<BackKey>(); }

BackKey::BackKey() {
    // Made through Engine::Get, so the current engine's keyboard is the one to follow.
    Keyboard::Current().KeyPressed.AddListener([this](const std::string& key, bool ctrl) {
        if (!ctrl && key == "Escape") (void)Press();
    });
}

std::uint64_t BackKey::AddHandler(int order, Handler handler) {
    _handlers.push_back({++_nextId, order, std::move(handler)});
    return _nextId;
}

void BackKey::RemoveHandler(std::uint64_t id) {
    std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
}

bool BackKey::Press() {
    // A copy: a handler may add or remove handlers (a dialog closing, a scene starting to load).
    std::vector<Entry> asked = _handlers;
    // Topmost first; of equal orders the one registered last.
    std::reverse(asked.begin(), asked.end());
    std::stable_sort(asked.begin(), asked.end(), [](const Entry& a, const Entry& b) { return a.order > b.order; });
    for (const Entry& entry : asked)
        if (entry.handler && entry.handler()) return true;
    return false;
}

}  // namespace hueleaf
