/*
 * Runs the wait before a house ad can be closed, swapping the label for the close button when it
 * ends. Begin restarts it for each ad.
 */
#include "platform/house/HouseAdCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace hueleaf {

void HouseAdCountdown::Begin(double seconds, Text& label, GameObject& closeButton) {
    _remaining = seconds;
    _label = &label;
    _closeButton = &closeButton;
    // Applied at once, so a wait of 0 shows the close button without waiting for a frame.
    Refresh();
}

void HouseAdCountdown::Update() {
    if (_remaining <= 0.0) return;
    // Unscaled time keeps the wait running while the game's time is paused.
    _remaining = std::max(0.0, _remaining - static_cast<double>(Time::UnscaledDeltaTime()));
    Refresh();
}

void HouseAdCountdown::Refresh() {
    const bool open = _remaining <= 0.0;
    if (_closeButton) _closeButton->SetActive(open);
    if (!_label) return;
    _label->GetGameObject()->SetActive(!open);
    // Rounded up, so 4.2 seconds left reads "5" and the label never shows "0".
    if (!open) _label->SetText(std::to_string(static_cast<int>(std::ceil(_remaining))));
}

void HouseAdCountdown::DescribeState(StateWriter& writer) const { writer.Set("remaining", _remaining); }

}  // namespace hueleaf
