/*
 * Raises onClick for a pointer click when the button is active and enabled, its own flag is set
 * and the groups checked by CanvasGroup allow interaction.
 */
#include "engine/ui/Button.h"

#include "engine/core/StateWriter.h"
#include "engine/ui/CanvasGroup.h"

namespace hueleaf {

bool Button::IsInteractable() const {
    return _interactable && GetGameObject() != nullptr && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::DescribeState(StateWriter& writer) const { writer.Set("interactable", _interactable); }

}  // namespace hueleaf
