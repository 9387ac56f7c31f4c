/*
 * Shows the start-up screen and drives its bar and percentage label with two tweens of equal
 * length. Either part may be unset, and the other still runs.
 */
#include "game/shell/InitView.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hueleaf {

void InitView::Show(float initTime) {
    UIView::Show();
    PlayLoadingBarAnimation(initTime);
}

std::string InitView::PercentText(int percent) { return "        " + std::to_string(percent) + "%"; }

void InitView::PlayLoadingBarAnimation(float animLength) {
    Image* bar = _loadingBar.Get();
    Text* label = _loadingPercentTMP.Get();
    if (bar != nullptr) {
        bar->SetFillAmount(0.0f);
        // Both tweens keep the library's default ease, so bar and number advance in step.
        Tweens::To(
            bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f, animLength);
    }
    if (label != nullptr) {
        label->SetText(PercentText(0));
        // The getter returns a constant 0, so the count starts there instead of being read back
        // from the label's text. Each step rewrites the whole text: 37 becomes eight spaces and
        // "37%".
        Tweens::To(
            label, [] { return 0; }, [label](int percent) { label->SetText(PercentText(percent)); }, 100, animLength);
    }
}

void InitView::SetLoadingBar(Image* loadingBar) { _loadingBar = loadingBar; }
void InitView::SetLoadingPercentTMP(Text* label) { _loadingPercentTMP = label; }

}  // namespace hueleaf
