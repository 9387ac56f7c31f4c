/*
 * Compares the content's direct children with the hint's own active state each time LateUpdate
 * runs, and switches the hint only when the two disagree.
 */
#include "game/lobby/EmptyListHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace hueleaf {

void EmptyListHint::SetLayout(RectTransform* content, GameObject* hint) {
    _content = content;
    _hint = hint;
}

void EmptyListHint::LateUpdate() {
    const RectTransform* content = _content.Get();
    GameObject* hint = _hint.Get();
    if (content == nullptr || hint == nullptr) return;
    const auto& cells = content->GetGameObject()->Children();
    // Content without children also counts as empty, because none_of is true for an empty range.
    const bool empty = std::none_of(cells.begin(), cells.end(), [](const auto& cell) { return cell->ActiveSelf(); });
    if (hint->ActiveSelf() != empty) hint->SetActive(empty);
}

}  // namespace hueleaf
