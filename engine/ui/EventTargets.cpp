/*
 * Refuses input to components without a game object or under a blocking canvas group.
 */
#include "engine/ui/EventTargets.h"

#include "engine/ui/CanvasGroup.h"

namespace hueleaf {

bool EventTargets::AllowsInput(const Component& target) {
    return target.GetGameObject() != nullptr && CanvasGroup::AllowsInteraction(*target.GetGameObject());
}

}  // namespace hueleaf
