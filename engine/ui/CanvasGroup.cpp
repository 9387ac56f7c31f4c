/*
 * Answers whether an object may take input or block raycasts by combining the flags of the active,
 * enabled groups on it and its ancestors. One false flag is enough to refuse, and a group nearer
 * the object can't override it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

namespace {
// The walk starts at the object itself, so its own groups count too.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    for (const GameObject* node = &object; node != nullptr; node = node->GetParent())
        UIKinds::ForEach<const CanvasGroup>(*node, UIKinds::kCanvasGroup, [&](const CanvasGroup* group) {
            if (group->IsActiveAndEnabled()) visit(*group);
        });
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // Starts true, so an object with no group on its path is allowed.
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { allowed = allowed && group._interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { allowed = allowed && group._blocksRaycasts; });
    return allowed;
}

void CanvasGroup::DescribeState(StateWriter& writer) const {
    writer.Set("alpha", _alpha);
    writer.Set("interactable", _interactable);
}

}  // namespace hueleaf
