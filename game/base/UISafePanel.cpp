/*
 * Converts the safe area from pixels into anchors, which are fractions of the screen size,
 * whenever activation finds an area other than the stored one.
 */
#include "game/base/UISafePanel.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Screen.h"

namespace hueleaf {

void UISafePanel::Awake() { rectTransform = GetRectTransform(); }

void UISafePanel::OnEnable() {
    const Rect safeArea = Screen::SafeArea();
    if (safeArea == lastSafeArea) return;
    lastSafeArea = safeArea;
    Refresh();
}

void UISafePanel::Refresh() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Guards the divisions below. On a screen 1000 wide, an area from x 50 to 950 gives anchors
    // 0.05 and 0.95.
    if (!rectTransform || width <= 0.0f || height <= 0.0f) return;
    rectTransform->SetAnchorMin({lastSafeArea.x / width, lastSafeArea.y / height});
    rectTransform->SetAnchorMax({lastSafeArea.xMax() / width, lastSafeArea.yMax() / height});
}

}  // namespace hueleaf
