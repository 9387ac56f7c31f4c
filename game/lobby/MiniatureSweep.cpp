/*
 * Runs the per-frame round over a scroll view's miniatures: LateUpdate gathers the cells the
 * layout places near the viewport, adds those still followed from the frame before, and lets them
 * look at themselves.
 */
#include "game/lobby/MiniatureSweep.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/lobby/MiniatureSnapshot.h"

namespace hueleaf {

// Children without a MiniatureSnapshot are passed over, and a scroll view without content gives an
// empty list.
std::vector<Ref<MiniatureSnapshot>> MiniatureSweep::NearCells(const ScrollRect& scroll) const {
    std::vector<Ref<MiniatureSnapshot>> cells;
    const RectTransform* content = scroll.Content();
    if (content == nullptr) return cells;
    const auto add = [&](const GameObject& cell) {
        if (auto* snapshot = cell.GetComponent<MiniatureSnapshot>()) cells.emplace_back(snapshot);
    };
    // Half a viewport more on every side: a cell is released once it is a cell's height away.
    std::span<const GameObject* const> near;
    if (scroll.ContentChildrenNearView(0.5f, near)) {
        for (const GameObject* cell : near) add(*cell);
    } else {
        for (const auto& cell : content->GetGameObject()->Children()) add(*cell);
    }
    return cells;
}

void MiniatureSweep::LateUpdate() {
    const auto* scroll = GetComponent<ScrollRect>();
    if (scroll == nullptr) return;
    std::vector<Ref<MiniatureSnapshot>> cells = NearCells(*scroll);
    for (const auto& followed : _followed)
        if (std::find(cells.begin(), cells.end(), followed) == cells.end()) cells.push_back(followed);
    // The list is rebuilt from the answers below. Its old entries are already in `cells`, so
    // nothing followed is lost, while cells that are gone or disabled drop out here.
    _followed.clear();
    for (const auto& cell : cells) {
        MiniatureSnapshot* snapshot = cell.Get();
        if (snapshot == nullptr || !snapshot->IsActiveAndEnabled()) continue;
        snapshot->Look();
        if (snapshot->NeedsFollowing()) _followed.push_back(cell);
    }
    _lastLookedAt = cells.size();
}

}  // namespace hueleaf
